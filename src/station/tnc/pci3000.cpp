/*
 * Drives a modem card through 8-bit I/O ports counted from a base address: received bytes come
 * from the base itself, commands and text both go out through base + 1, and bit 0 of base + 2
 * tells that a byte is waiting. The constructor must find the card first, since every later access
 * uses base_. Commands pass through Command, which paces them and waits for a busy card, while
 * text goes character by character through SendKey, which waits for the card's echo. Esc during
 * that wait sets stop_sending_, by which SendString knows to drop the rest of the text.
 */
#include "station/tnc/pci3000.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/failures.h"
#include "host/text.h"
#include "station/tnc/setupmenus.h"

namespace zebu {
namespace {

// Tried once each, in this order, when neither the configured nor the default address answers.
constexpr uint16_t kCandidates[] = {
    0x210, 0x218, 0x240, 0x248, 0x250, 0x258, 0x260, 0x268, 0x270, 0x280, 0x288, 0x290, 0x298, 0x2A0, 0x2A8,
    0x2B0, 0x2B8, 0x2C0, 0x2C8, 0x2D0, 0x2D8, 0x2E0, 0x2E8, 0x300, 0x308, 0x310, 0x318, 0x330, 0x338, 0x340,
    0x348, 0x350, 0x358, 0x360, 0x368, 0x370, 0x380, 0x388, 0x390, 0x398, 0x3A0, 0x3A8, 0x3E8};
constexpr uint16_t kDefaultBase = 0x260;
constexpr uint8_t kReceive = 0x85;
// The position in this list is the number that the card is sent: 74 baud is 3.
constexpr int kSpeeds[] = {45, 50, 57, 74, 100, 110};
// How long a busy card is waited for: the card is either ready within milliseconds or hung.
constexpr Duration kBusyLimit = 1s;
// With 110 ms before each poll, a character that is not echoed holds the program for about 28
// seconds at most, unless Esc is pressed.
constexpr int kEchoPolls = 255;

// The characters that the card can send: space, punctuation, digits, "?" and the letters.
bool Sendable(char ch) {
  // The unsigned cast keeps codes above 127 from turning negative. Lower-case letters fail the
  // test, so the caller has to convert them first; "<" and ">" fail too and are handled before it.
  const int code = static_cast<uint8_t>(ch);
  return (code >= 32 && code <= 35) || (code >= 38 && code <= 41) || (code >= 43 && code <= 59) ||
         code == 63 || (code >= 65 && code <= 90);
}

std::vector<std::string> Names(std::initializer_list<const char*> names) {
  return {names.begin(), names.end()};
}

}  // namespace

TPci3000::TPci3000(const TncEnvironment& environment)
    : TTnc(environment, TncKind::Pci3000),
      extra_delay_(Ticks(env_.settings.GetLong("ExtraDelay", "TNC1", 2))),
      char_delay_ms_(env_.settings.GetWord("CharDelay", "TNC1", 2)),
      command_delay_ms_(env_.settings.GetWord("CommandDelay", "TNC1", 4)) {
  // Has to come before the settings, because each Command writes to base_ + 1.
  Find();
  SetMode(GetMode());
  SetUsos(GetUsos());
  SetNormal(GetNormal());
  SetBaudRate(45);
  TTnc::SetSquelchEnabled(GetSquelchEnabled());
  SetSquelchLevel(GetSquelchLevel());
  if (!env_.no_setup) Configure();
  for (int time = 0; time < 3; ++time) {
    Pause(extra_delay_ + Ticks(9));
    Abort();
  }
}

// The card is unkeyed while base_ is still in use, before the closing read and the half-second
// pause.
TPci3000::~TPci3000() {
  UnkeyForExit();
  env_.io_ports.In8(base_ + 4);
  Pause(500ms);
}

bool TPci3000::Probe(uint16_t base) {
  // Only the first refusal is kept and shown, so a search through many addresses does not repeat
  // the message; Find adds it to the final error.
  if (const std::optional<std::string> refused = env_.io_ports.Claim(base, 5); refused && refusal_.empty()) {
    refusal_ = *refused;
    Note(fmt::format("\rNo access to the ports at ${:04X}: {}", base, *refused));
  }
  env_.io_ports.In8(base + 4);
  Pause(extra_delay_ + Ticks(9));
  // A card is recognised by the byte 0xDF at its base, which may take several reads to appear: up
  // to 50 are made.
  for (int read = 0; read < 50; ++read)
    if (env_.io_ports.In8(base) == 0xDF) return true;
  return false;
}

// Searches in three stages: the configured address up to five times, the default up to five times,
// then the list. A configured 0 skips the first stage. No card ends the program, and so does Esc
// before one is found.
void TPci3000::Find() {
  Note("\rInitializing PCI-3000");
  const auto configured = static_cast<uint16_t>(env_.settings.GetWord("BaseAddress", "TNC1", kDefaultBase));
  std::optional<uint16_t> found;
  // The search takes half a second a place: the operator sees it go on, and Esc leaves it.
  bool cancelled = false;
  const auto go_on = [&] {
    env_.ui.GetScreen().Present();
    // Once Esc has been seen the flag stays set, so all the remaining stages end without another
    // probe.
    cancelled = cancelled || env_.ui.Cancelled();
    return !cancelled;
  };
  const auto probe_five_times = [&](uint16_t base) {
    for (int time = 0; time < 5 && !found && go_on(); ++time) {
      if (Probe(base))
        found = base;
      else
        Note(".");
    }
  };
  if (configured > 0) probe_five_times(configured);
  if (!found) probe_five_times(kDefaultBase);
  if (!found) {
    Note("\rSearching");
    for (size_t at = 0; at < std::size(kCandidates) && !found && go_on(); ++at) {
      if (at % 2 == 0) Note(".");
      if (Probe(kCandidates[at])) found = kCandidates[at];
    }
  }
  if (!found) {
    const std::string text = "Searched for PCI-3000 but did not find it!";
    Note("\r" + text);
    throw ProgramExit(kExitFailure, refusal_.empty() ? text : text + " No access to its ports: " + refusal_);
  }
  base_ = *found;
  // However the program ends, the card is told to stop transmitting.
  env_.io_ports.SetCrashWrites({{.port = static_cast<uint16_t>(base_ + 1), .value = 0x8B}});
  const std::string address = fmt::format("${:04X}", base_);
  Note("\rPCI-3000 installation found at address: " + address);
  // Stored under the key that the search reads first, so the next start begins at this address.
  env_.settings.SetString("BaseAddress", "TNC1", address);
}

// Returns after a second even when the card is still busy, and the caller then writes all the
// same; a hung card slows the program but does not stop it.
void TPci3000::WaitNotBusy() {
  const Instant deadline = env_.timer.Now() + kBusyLimit;
  while (Busy() && env_.timer.Now() < deadline) env_.timer.Sleep(5ms);
}

// The pause comes first, then the wait, so the busy state is checked right before the write.
void TPci3000::Command(uint8_t byte) {
  Pause(std::chrono::milliseconds(command_delay_ms_));
  WaitNotBusy();
  env_.io_ports.Out8(base_ + 1, byte);
}

// Handles three kinds of character. A carriage return goes out as command 13 and is shown at once;
// "<" and ">" are sent but not shown; other sendable characters are shown when their echo comes
// back. The rest are dropped without a message.
void TPci3000::SendKey(char ch) {
  const auto char_delay = std::chrono::milliseconds(char_delay_ms_);
  Pause(char_delay);
  ch = Upper(ch);
  if (ch == '\r') {
    Command(13);
    env_.notices.PutChar('\r');
    Pause(char_delay);
    return;
  }
  if (ch == '<' || ch == '>') {
    Command(static_cast<uint8_t>(ch));
    Pause(char_delay);
    return;
  }
  if (!Sendable(ch)) return;
  WaitNotBusy();
  env_.io_ports.Out8(base_ + 1, static_cast<uint8_t>(ch));
  Handed(1);
  std::optional<char> echo;
  // The echo is compared with the upper-case character that was sent. Other bytes that arrive
  // meanwhile are overwritten by the next poll, and only the result of the last poll is shown
  // below.
  for (int poll = 0; poll < kEchoPolls && echo != ch; ++poll) {
    Pause(110ms);
    echo = GetChar();
    // Esc leaves a card that does not echo, and the text with it.
    if (echo != ch && env_.ui.Cancelled()) {
      // SendKey cannot return a result, so this flag tells SendString that the operator gave up.
      stop_sending_ = true;
      break;
    }
  }
  if (echo) env_.notices.PutChar(*echo);
}

// The flag is cleared at both ends, so an Esc from an earlier text does not stop this one. Keys
// typed while the text was going out are thrown away at the end.
void TPci3000::SendString(std::string_view text) {
  stop_sending_ = false;
  for (char ch : text) {
    SendChar(ch);
    if (!stop_sending_ && env_.ui.Cancelled()) stop_sending_ = true;  // Esc, or the program is to end
    // Reached by either way of stopping: Esc during an echo wait, or the check on the line above
    // after a character has gone through.
    if (stop_sending_) {
      // The card has taken the operator's Esc, so it stops the automatic CQ as the console's Esc would.
      if (env_.stop_auto_cq) env_.stop_auto_cq();
      break;
    }
  }
  while (env_.ui.KeyWaiting()) env_.ui.PollKey();
  stop_sending_ = false;
}

// Skips zero bytes, but makes no more than 64 reads, so a card that keeps delivering zeros cannot
// hold the caller here.
std::optional<char> TPci3000::GetChar() {
  for (int read = 0; read < 64; ++read) {
    if ((env_.io_ports.In8(base_ + 2) & 0x01) == 0) return std::nullopt;
    const auto byte = static_cast<char>(env_.io_ports.In8(base_));
    if (byte != 0) return byte;
  }
  return std::nullopt;
}

void TPci3000::Key(bool on) {
  if (on) return Command(0x8A);
  // Unkeying waits before the command, keying does not. The receive command after 0x8B puts the
  // card back into the mode that SetMode chose for RTTY.
  Pause(extra_delay_ + Ticks(1));
  Command(0x8B);
  Command(kReceive);
}

void TPci3000::SetUsos(bool on) {
  TTnc::SetUsos(on);
  Command(on ? 0x96 : 0x97);
}

void TPci3000::SetDiddles(bool on) {
  TTnc::SetDiddles(on);
  Command(on ? 0x90 : 0x91);
}

// Sends the on or off command and then the level: 40 with the squelch on goes as 0xB1, 0xB0, 0x28.
// With it off the card gets 0xB2, 0xB0, 0, while the stored level stays 40.
void TPci3000::SetSquelchLevel(int n) {
  TTnc::SetSquelchLevel(n);
  if (GetSquelchEnabled()) {
    Command(0xB1);
  } else {
    Command(0xB2);
    n = 0;
  }
  Command(0xB0);
  Command(static_cast<uint8_t>(n));
}

// Other modes are stored, but no command goes to the card.
void TPci3000::SetMode(std::string_view mode) {
  TTnc::SetMode(mode);
  if (EqualsIgnoringCase(mode, "RTTY")) Command(kReceive);
}

void TPci3000::SetNormal(bool on) {
  Command(on ? 0x98 : 0x99);
  TTnc::SetNormal(on);
}

void TPci3000::SetBaudRate(int baud) {
  // 100 baud is found at position 4 and goes as 0xAA, 4; 60 baud is not in the list and goes as
  // 0xAA, 0.
  const auto speed = std::find(std::begin(kSpeeds), std::end(kSpeeds), baud);
  // A speed the card does not know gets its first, so that the command always has its parameter.
  const int index = speed == std::end(kSpeeds) ? 0 : static_cast<int>(speed - std::begin(kSpeeds));
  Command(0xAA);
  Command(static_cast<uint8_t>(index));
}

void TPci3000::Configure() {
  int usos = GetUsos(), levels = GetNormal(), squelch = GetSquelchEnabled(), level = GetSquelchLevel();
  // The menu offers five speeds, so the index is held to 0..4; the 110 baud at position 5 of
  // kSpeeds cannot be chosen there.
  int diddles = GetDiddles(), speed = std::clamp(speed_index_, 0, 4);
  int char_delay = std::clamp(char_delay_ms_, 1, 999), command_delay = std::clamp(command_delay_ms_, 1, 999);
  level = std::clamp(level, 0, 127);
  // Declared outside the block, so the result outlives the menu, which is destroyed before any
  // command is sent.
  bool accepted = false;
  {
    SetupMenu menu(env_, {2, 2, 40, 13}, "PCI-3000 Setup Menu");
    menu.AddChoice(2, "UnShift On Space", usos, Names({"Off", "On "}));
    menu.AddChoice(3, "Levels", levels, Names({"Reverse", "Normal"}));
    menu.AddChoice(4, "Speed", speed, Names({" 45", " 50", " 57", " 74", "100"}));
    menu.AddChoice(5, "Print Squelch", squelch, Names({"Off", "On "}));
    menu.AddNumber(6, "Print Squelch Level", level, 0, 127);
    menu.AddChoice(7, "Diddles", diddles, Names({"Off", "On "}));
    menu.AddNumber(8, "Character Delay (ms)", char_delay, 1, 999);
    menu.AddNumber(9, "Command Delay (ms)", command_delay, 1, 999);
    accepted = menu.Run();
  }
  talk_ = false;
  if (!accepted) return;
  // The new delays are put in force first, so the commands below are already paced by them.
  speed_index_ = speed;
  char_delay_ms_ = char_delay;
  command_delay_ms_ = command_delay;
  SetUsos(usos != 0);
  SetNormal(levels != 0);
  SetBaudRate(kSpeeds[speed_index_]);
  SetSquelchLevel(level);
  TTnc::SetSquelchEnabled(squelch != 0);
  SetDiddles(diddles != 0);
}

}  // namespace zebu
