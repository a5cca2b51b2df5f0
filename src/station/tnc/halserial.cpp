/*
 * Runs a modem over a serial port on which commands, replies, reports and received text share one
 * stream. The constructor opens the port, brings the unit up through Init, sends the stored
 * settings and offers the menu; after that GetChar is the reading end, passing text to the caller
 * and handing code pairs to ShowState or Restart. Replies are matched by reading words in order,
 * so a method that sends a query has to read its whole answer before anything else reads the port.
 * Init also serves a unit that reports a restart later on.
 */
#include "station/tnc/halserial.h"

#include <fmt/core.h>

#include "core/failures.h"
#include "host/text.h"

namespace zebu {
namespace {

// Since display_setting is false, SetDisplay sends nothing for this kind, and the constructor
// turns the reports on itself.
constexpr HalModel kDxp38{.kind = TncKind::Dxp38,
                          .name = "DXP38",
                          .default_path = "C:\\DXP38",
                          .report_file = "DXP38.RPT",
                          .menu_title = "DXP38 Setup Menu",
                          .display_setting = false};
constexpr HalModel kDsp4100{.kind = TncKind::Dsp4100,
                            .name = "DSP4100",
                            .default_path = "C:\\DSP41\\FIRMWARE",
                            .report_file = "DSP4100.RPT",
                            .menu_title = "DSP4100 Setup Menu"};

// How long a unit that is expected to answer at once is given. Nothing in start-up waits longer than
// the handshake's 30 seconds, and Esc leaves any of them.
constexpr Duration kEchoTime = 2s;
constexpr Duration kHandshakeTime = 30s;
constexpr Duration kRetryKeyTime = 60s;
// The highest count at which WaitReady lets the next firmware byte go. It is a limit, while
// hal::kBusyCount is the query word that asks for the count.
constexpr int kBusyCount = 500;

// Splits a word in sending order, high byte first: 0x800E becomes 0x80, 0x0E.
std::string Bytes(uint16_t word) { return {static_cast<char>(word >> 8), static_cast<char>(word & 0xFF)}; }

}  // namespace

// Commands can be sent from here on but not from the THalTnc constructor, where SendWord is still
// pure virtual. A throw from this body means that the destructor, and with it ShutDown, does not
// run.
THalSerialTnc::THalSerialTnc(const TncEnvironment& environment, const HalModel& model)
    : THalTnc(environment, model) {
  // Whatever happens to the program, the unit is told to stop transmitting.
  OpenPort(Bytes(hal::kTransmitOff));
  LineSettings line = Port().Line();
  line.flow = FlowControl::RtsCts;
  Port().SetLine(line);
  SendWord(hal::kAnnounce);
  if (Model().kind == TncKind::Dsp4100) Pause(100ms);
  if (!Init()) {
    Note(fmt::format("\rUnable to initialize {}.", Model().name));
    throw TncUnavailable(fmt::format("The {} did not answer.", Model().name));
  }
  Note(fmt::format("\r{} initialization complete.", Model().name));
  SetMode("RTTY");
  SendStoredSettings();
  // SendStoredSettings has not touched the DXP38's reports, so they are switched on whatever
  // display is chosen; the other kind follows its display setting, where 0 means off.
  if (Model().kind == TncKind::Dxp38)
    ReportsOn(true);
  else
    ReportsOn(GetDisplay() != 0);
  if (!env_.no_setup) Configure();
  // Counting starts from zero once start-up and the menu are over.
  ClearCounts();
}

// ShutDown has to be called here and not in ~THalTnc: it sends words, and by then this class's
// SendWord would be gone.
THalSerialTnc::~THalSerialTnc() { ShutDown(); }

// Waits until a whole word is there or the limit has passed, then tries to read in either case. An
// empty result is what the callers take as no answer.
std::optional<uint16_t> THalSerialTnc::WaitWord(Duration limit) {
  Port().WaitFor(limit, [&] { return Port().Raw().Waiting().size() >= 2; });
  return Port().ReadWord();
}

// The mask keeps the top bit and the low byte, so 0x817A and 0x807A read alike. A timeout gives 0,
// which matches none of the command words that callers compare with.
uint16_t THalSerialTnc::ReadReply() { return WaitWord(Ticks(18)).value_or(0) & 0x80FF; }

// Words that are not the echo are read and dropped on the way, so this must not be called while a
// reply that is still needed is waiting ahead of it.
bool THalSerialTnc::AwaitEcho(uint16_t word, Duration limit) {
  return Port().WaitFor(limit, [&] {
    const std::optional<uint16_t> reply = Port().ReadWord();
    return reply && (*reply & 0x80FF) == word;
  });
}

// Sends the handshake again in each round until it comes back, Esc is pressed or 30 seconds are
// over. A silent round shows a dot.
bool THalSerialTnc::StartHandshake() {
  const Instant deadline = env_.timer.Now() + kHandshakeTime;
  Port().Reset();
  while (env_.timer.Now() < deadline && !Port().Cancelled()) {
    SendWord(hal::kHandshake);
    std::optional<uint16_t> word = WaitWord(Ticks(6));
    if (!word) {
      Note(".");
      continue;
    }
    // Read one byte late, a stream of 80 02 80 02 gives 0x0280, and 80 0A followed by 80 gives
    // 0x0A80. After 02 80 has been read, the next byte is 02; dropping it leaves 80 02, which is
    // the handshake again.
    if (*word == 0x0280 || *word == 0x0A80) {
      // Out of step by a byte: drop bytes up to the next text byte, so that words line up again.
      Port().WaitFor(Ticks(18), [&] {
        const std::optional<char> ch = Port().TakeChar();
        if (!ch) return false;
        const auto byte = static_cast<uint8_t>(*ch);
        if (byte == 0x80 || byte == 0x81) return Port().TakeChar(), false;
        return true;
      });
    }
    if (word == hal::kHandshake) return true;
    // After a realignment `word` still holds the crooked value, so the test above fails and the
    // lined-up word is read here.
    word = WaitWord(Ticks(6));
    if (word == hal::kHandshake) return true;
  }
  return false;
}

// Gives the unit two handshakes, the second only if the operator presses a key within a minute.
// False means that it did not answer or did not echo a start word; the constructor turns that into
// an exception, Restart only into a message.
bool THalSerialTnc::Init() {
  Note(fmt::format("\rInitializing {}", Model().name));
  if (!StartHandshake()) {
    // Esc has already said that the operator does not want to wait for this unit.
    if (Port().Cancelled()) return false;
    Note(
        fmt::format("\rDifficulty establishing communication with {}"
                    "\rPower Off & On, then press <enter> to try again",
                    Model().name));
    Port().Resume();
    if (!env_.ui.WaitKeyUntil(env_.timer.Now() + kRetryKeyTime)) return false;
    if (!StartHandshake()) return false;
  }
  // The word after the handshake tells the state of the firmware. It has to be read before the
  // port is reset; any other word, or none, lets start-up go on without a reload.
  const std::optional<uint16_t> state = WaitWord(kEchoTime);
  Port().Reset();
  if (state == hal::kDownloadOk) Note("\rSoftware download OK");
  if (state == hal::kChecksumFailed) Reload();
  Versions();
  for (uint16_t word : {hal::kStartB, hal::kStartA}) {
    SendWord(word);
    if (!AwaitEcho(word, kEchoTime)) return false;
  }
  // These two commands take a value, so a parameter word of 0 follows before the echo is awaited.
  // The echo is that of the command, not of the parameter.
  for (uint16_t word : {hal::kStartC, hal::kStartD}) {
    SendWord(word);
    SendWord(hal::kParameter);
    if (!AwaitEcho(word, kEchoTime)) return false;
  }
  return true;
}

// Both files are looked for before either is sent, so a missing one ends the reload before any
// download begins. The .LOD file goes first, then the .S28 file.
void THalSerialTnc::Reload() {
  const std::string name(Model().name);
  Note(fmt::format("\r{} Checksum failed, reloading firmware...", name));
  SendWord(hal::kPrepareReload);
  AwaitEcho(hal::kPrepareReload, Ticks(15));
  const std::string lod = name + ".LOD", s28 = name + ".S28";
  if (!env_.files.Exists(FirmwarePath() + s28) || !env_.files.Exists(FirmwarePath() + lod)) {
    Note(
        fmt::format("\r{} Support files not found in the {} directory"
                    "\rEdit the ZEBU.INI file to identify the proper location of the files",
                    Model().kind == TncKind::Dxp38 ? "DXP-38" : "DSP-4100", PathForText()));
    return;
  }
  for (const auto& [file, start] : {std::pair{lod, hal::kLodDownload}, std::pair{s28, hal::kS28Download}}) {
    if (!LoadFile(file, start)) {
      // The unit holds no working firmware now: it cannot be used, and the logger must not pretend it can.
      throw ProgramExit(kExitFailure, "Unable to load " + FirmwarePath() + file);
    }
    Note("\r" + FirmwarePath() + file + " loaded.");
  }
}

void THalSerialTnc::WaitReady() {
  Port().WaitFor(Ticks(36), [&] {
    SendWord(hal::kBusyCount);
    // The count comes as two replies, high byte first, and the declaration reads them in that
    // order: 0x8001 and 0x80F4 make 256 + 244 = 500, which is just low enough.
    const int high = ReadReply() & 0xFF, low = ReadReply() & 0xFF;
    return high * 256 + low <= kBusyCount;
  });
}

// Sends the file one byte to a word, waiting for the unit before each. False covers an unreadable
// file, a start word that is not echoed, Esc and a wrong ending.
bool THalSerialTnc::LoadFile(const std::string& name, uint16_t start) {
  std::string bytes;
  try {
    bytes = env_.files.Read(FirmwarePath() + name);
  } catch (const IoError&) {
    return false;
  }
  SendWord(start);
  if (ReadReply() != start) return false;
  for (char byte : bytes) {
    if (Port().Cancelled()) return false;
    WaitReady();
    // Without the cast a byte such as 0x9C could be sign-extended and go out as 0xFF9C.
    SendWord(static_cast<uint8_t>(byte));
  }
  // The unit closes with two words, and && reads them in that order.
  return ReadReply() == hal::kHandshake && ReadReply() == hal::kDownloadOk;
}

void THalSerialTnc::Versions() {
  const std::string name(Model().name);
  const std::pair<uint16_t, std::string> queries[] = {
      {hal::kLodVersion, name + ".LOD Version"},
      {hal::kS28Version, name + ".S28 Version"},
      {hal::kRomVersion, "Boot ROM Version"},
  };
  for (const auto& [query, label] : queries) {
    SendWord(query);
    if (!AwaitEcho(query, kEchoTime)) {
      Note(VersionLine(label, "no answer"));
      continue;
    }
    // Major and minor must both be read here, or the next query would find the rest of this
    // answer.
    const int major = ReadReply() & 0xFF, minor = ReadReply() & 0xFF;
    Note(VersionLine(label, fmt::format("{}.{}", major, minor)));
  }
}

void THalSerialTnc::SetMode(std::string_view mode) {
  TTnc::SetMode(mode);
  if (!EqualsIgnoringCase(mode, "RTTY")) return;
  SendWord(hal::kRttyMode);
  AwaitEcho(hal::kRttyMode, Ticks(23));
  // The expected answer is a state report, 0x807A with 0x8007, and then the receiving code 0x30.
  // Reading stops at the first word that differs.
  if (ReadReply() == 0x807A && ReadReply() == 0x8007 && ReadReply() == 0x8030)
    Note("\rRTTY mode enabled.");
  else
    env_.trace.TraceLine(fmt::format("Warning: No echo of RTTY mode for {}", Model().name));
}

void THalSerialTnc::SendKey(char ch) {
  if (ch == '\r')
    Put("\r\n");
  else
    Put(std::string_view(&ch, 1));
}

void THalSerialTnc::SendString(std::string_view text) {
  for (char ch : text) SendChar(ch);
}

std::optional<char> THalSerialTnc::GetChar() {
  // A text byte is taken only when a second byte is there, so that a code pair is never split.
  while (Port().Raw().Waiting().size() >= 2) {
    // The loop condition guarantees two bytes, so both TakeChar results can be used unchecked.
    const auto byte = static_cast<uint8_t>(*Port().TakeChar());
    if (byte == 0x80 || byte == 0x81) {
      // ShowState may read on from the same stream: the pair 80 70 makes ReadLevels take eight
      // more words before this loop continues.
      const int code = static_cast<uint8_t>(*Port().TakeChar());
      if (code == hal::kRestarted)
        Restart();
      else
        ShowState(code);
      continue;
    }
    // Zero bytes are skipped and never reach the caller as text.
    if (byte != 0) return static_cast<char>(byte);
  }
  return std::nullopt;
}

void THalSerialTnc::Restart() {
  // A unit that restarts while it is being started again is left to the next report.
  if (restarting_) return;
  restarting_ = true;
  if (!Init()) Note(fmt::format("\rUnable to initialize {}.", Model().name));
  Port().Resume();
  restarting_ = false;
}

// Waiting output is thrown away first, so that it cannot follow once DTR is raised again.
void THalSerialTnc::Abort() {
  ClearBuffer();
  Port().Raw().SetDtr(false);
  Pause(600ms);
  Port().Raw().SetDtr(true);
  SetTransmit(false);
}

TDxp38::TDxp38(const TncEnvironment& environment) : THalSerialTnc(environment, kDxp38) {}

TDsp4100::TDsp4100(const TncEnvironment& environment) : THalSerialTnc(environment, kDsp4100) {}

}  // namespace zebu
