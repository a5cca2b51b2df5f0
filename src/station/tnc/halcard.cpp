/*
 * Runs modem cards through I/O ports: words go out at base_, replies come in at base_ + 2, and
 * status bits tell when each may happen. The constructor's order matters, since Find sets the base
 * that every later step uses and the firmware is loaded before the version, mode and settings
 * commands. Waits have limits, so a silent card slows the program but does not hang it. Reply
 * words with the top bit set are codes, the others received characters.
 */
#include "station/tnc/halcard.h"

#include <fmt/core.h>

#include "core/failures.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr HalModel kP38{.kind = TncKind::P38,
                        .name = "P38",
                        .default_path = "C:\\P38",
                        .report_file = "P38.RPT",
                        .menu_title = "P38 Setup Menu",
                        .outer_level_divisor = 6};
constexpr HalModel kPci4000{.kind = TncKind::Pci4000,
                            .name = "PCI-4000",
                            .default_path = "C:\\PCC",
                            .report_file = "PCI-4000.RPT",
                            .menu_title = "PCI-4000 Setup Menu",
                            .beeps_three_times = true};

constexpr uint16_t kCandidates[] = {0x210, 0x240, 0x250, 0x260, 0x280, 0x290, 0x2A0, 0x2B0, 0x2C0, 0x2D0,
                                    0x300, 0x310, 0x330, 0x340, 0x350, 0x360, 0x380, 0x390, 0x3A0};
constexpr int kPortCount = 10;
constexpr uint16_t kAccepts = 0x0004;
constexpr uint16_t kReplyWaiting = 0x0100;
// The most words one call of GetChar takes: a card whose ports read all ones always seems to have one.
constexpr int kMostWordsPerCall = 64;
// How long Versions waits for the card to echo a query.
constexpr Duration kEchoTime = 2s;

bool IsP38(const HalModel& model) { return model.kind == TncKind::P38; }

}  // namespace

THalCardTnc::THalCardTnc(const TncEnvironment& environment, const HalModel& model)
    : THalTnc(environment, model), extra_delay_(Ticks(env_.settings.GetLong("ExtraDelay", "TNC1", 2))) {
  Find();
  LoadFirmware();
  Versions();
  SetMode("RTTY");
  SendStoredSettings();
  // The order counts, and kParameter is sent twice, after kStartC and again after kStartD.
  for (uint16_t word : {hal::kStartA, hal::kStartC, hal::kParameter, hal::kStartD, hal::kParameter})
    SendWord(word);
  ReportsOn(GetDisplay() != 0);
  if (!env_.no_setup) Configure();
  ClearCounts();
}

THalCardTnc::~THalCardTnc() { ShutDown(); }

// Find calls this for each address it tries, so only the first refusal is shown and kept for the
// final error text. The crash write is set anew each time and follows the base now in use.
void THalCardTnc::UseBase(uint16_t base) {
  base_ = base;
  const std::optional<std::string> refused = env_.io_ports.Claim(base, kPortCount);
  if (refused && refusal_.empty()) {
    refusal_ = *refused;
    Note(fmt::format("\rNo access to the ports at ${:04X}: {}", base, *refused));
  }
  // However the program ends, the card is told to stop transmitting.
  env_.io_ports.SetCrashWrites({{.port = base, .value = hal::kTransmitOff, .wide = true}});
}

// The bit is tested before the deadline, so a bit already set succeeds whatever the limit; false
// means time ran out.
bool THalCardTnc::WaitStatus(uint16_t bit, Duration limit) {
  const Instant deadline = env_.timer.Now() + limit;
  while ((Status() & bit) == 0) {
    if (env_.timer.Now() >= deadline) return false;
    env_.timer.Sleep(1ms);
  }
  return true;
}

void THalCardTnc::SendWord(uint16_t word) {
  Pause(extra_delay_);
  // The result is not used: after 36 ticks the word goes out even if the card never signalled.
  WaitStatus(kAccepts, Ticks(36));
  env_.io_ports.Out16(base_, word);
}

uint16_t THalCardTnc::ReadReply() {
  WaitStatus(kReplyWaiting, Ticks(18));
  // Keeps the top flag and the low byte, so 0x8F7A reads as 0x807A. After a timeout it still
  // returns whatever the port holds, and callers compare it with what they expect.
  return env_.io_ports.In16(base_ + 2) & 0x80FF;
}

// 0 means no word was waiting, but a word of 0 looks the same.
uint16_t THalCardTnc::ReplyIfReady() {
  if ((Status() & kReplyWaiting) == 0) return 0;
  return env_.io_ports.In16(base_ + 2) & 0x80FF;
}

bool THalCardTnc::Probe(uint16_t base) {
  UseBase(base);
  // The value is dropped; what counts is whether the announcement is waiting after the two pauses.
  env_.io_ports.In16(base + 8);
  Pause(extra_delay_ + Ticks(9));
  Status();
  Pause(extra_delay_ + Ticks(9));
  return ReplyIfReady() == hal::kAnnounce;
}

void THalCardTnc::Find() {
  const std::string name(Model().name);
  const int configured = env_.settings.GetInt("BaseAddress", "TNC1", 0x360);
  const auto base = static_cast<uint16_t>(configured);
  // The configured address gets a second try before the wider search begins.
  if (Probe(base) || Probe(base)) {
    Note(fmt::format("\r{} installed at addresss ${:04X}", name, base));
    return;
  }
  // All candidates are read first and share one wait, instead of a full probe's pauses for each of
  // the 19.
  for (uint16_t candidate : kCandidates) {
    UseBase(candidate);
    env_.io_ports.In16(candidate + 8);
  }
  Pause(extra_delay_ + Ticks(18));
  uint16_t word = 0;
  for (uint16_t candidate : kCandidates) {
    UseBase(candidate);
    if (Status() & kReplyWaiting) word = env_.io_ports.In16(candidate + 2) & 0x80FF;
    Pause(extra_delay_ + Ticks(9));
    // On a match UseBase has just run for this candidate, so base_ already holds it. Saving it
    // lets the next start succeed at the first probe.
    if (word != hal::kAnnounce) continue;
    Note(fmt::format("\r{} installation found at address: ${:04X}", name, candidate));
    env_.settings.SetString("BaseAddress", "TNC1", fmt::format("${:04X}", candidate));
    Note(fmt::format("\r{} base address saved in ZEBU.INI", name));
    return;
  }
  const std::string text = fmt::format("Searched for {} but did not find it!", name);
  Note("\r" + text);
  // The receive window goes with the program: the reason why the ports could not be read goes along.
  throw ProgramExit(kExitFailure, refusal_.empty() ? text : text + " No access to its ports: " + refusal_);
}

void THalCardTnc::LoadFirmware() {
  const bool p38 = IsP38(Model());
  s28_name_ = p38 ? "P38FSK.S28" : "PCCFSK.S28";
  const std::string preferred = p38 ? "P38FSK.LOD" : "PCCFSK.LOD";
  // The FSK file is preferred, with the plain one as fallback; if that is absent too, the check
  // below fails.
  lod_name_ = env_.files.Exists(FirmwarePath() + preferred) ? preferred : (p38 ? "P38.LOD" : "PCC.LOD");
  if (!env_.files.Exists(FirmwarePath() + s28_name_) || !env_.files.Exists(FirmwarePath() + lod_name_)) {
    Note(
        fmt::format("\r{} Support files not found in the {} directory"
                    "\rEdit the ZEBU.INI file to identify the proper location of the files",
                    Model().name, PathForText()));
    // CreateTnc catches this and falls back to NONE, whereas a file that is present but fails to
    // load ends the program through ProgramExit.
    throw TncUnavailable(fmt::format("The {} has no firmware to load.", Model().name));
  }
  // The LOD file goes first, then the S28 file.
  for (const auto& [file, start] :
       {std::pair{lod_name_, hal::kLodDownload}, std::pair{s28_name_, hal::kS28Download}}) {
    if (!LoadFile(file, start)) throw ProgramExit(kExitFailure, "Unable to load " + FirmwarePath() + file);
    Note("\r" + FirmwarePath() + file + " loaded.");
  }
}

// The card must echo the start word before any data is sent, then answer the closing handshake
// with two words in order. False covers an unreadable file as well as a wrong reply.
bool THalCardTnc::LoadFile(const std::string& name, uint16_t start) {
  std::string bytes;
  try {
    bytes = env_.files.Read(FirmwarePath() + name);
  } catch (const IoError&) {
    return false;
  }
  SendWord(start);
  if (ReadReply() != start) return false;
  for (char byte : bytes) {
    // Written without SendWord, whose extra delay would apply to every byte: at the default 2
    // ticks, 10,000 bytes would add 20,000 ticks. The cast to uint8_t keeps a byte like 0xFF from
    // being sign-extended to 0xFFFF.
    WaitStatus(kAccepts, Ticks(36));
    env_.io_ports.Out16(base_, static_cast<uint8_t>(byte));
  }
  if (start == hal::kLodDownload) WaitStatus(kAccepts, Ticks(36));
  SendWord(hal::kHandshake);
  return ReadReply() == hal::kHandshake && ReadReply() == hal::kDownloadOk;
}

// On the P38 a major above 8 loses 8, except for the LOD: 9 and 1 give "1.1". On the other card
// bit 0x80 adds an "a": 0x83 and 2 give "3.2a".
std::string THalCardTnc::VersionText(uint16_t query, int major, int minor) const {
  if (IsP38(Model())) {
    if (query != hal::kLodVersion && major > 8) major -= 8;
    return fmt::format("{}.{}", major, minor);
  }
  if (major & 0x80) return fmt::format("{}.{}a", major & 0x7F, minor);
  return fmt::format("{}.{}", major, minor);
}

void THalCardTnc::Versions() {
  const std::pair<uint16_t, std::string> queries[] = {
      {hal::kLodVersion, lod_name_ + " Version"},
      {hal::kS28Version, s28_name_ + " Version"},
      {hal::kRomVersion, "Card ROM Version"},
  };
  for (const auto& [query, label] : queries) {
    SendWord(query);
    const Instant deadline = env_.timer.Now() + kEchoTime;
    bool echoed = false;
    while (!echoed && env_.timer.Now() < deadline) {
      // Other words that arrive before the echo are read and dropped.
      echoed = ReplyIfReady() == query;
      if (!echoed) env_.timer.Sleep(1ms);
    }
    if (!echoed) {
      Note(VersionLine(label, "no answer"));
      continue;
    }
    // Major is read before minor; the card sends them in that order.
    const int major = ReadReply() & 0xFF, minor = ReadReply() & 0xFF;
    Note(VersionLine(label, VersionText(query, major, minor)));
  }
}

void THalCardTnc::SetMode(std::string_view mode) {
  TTnc::SetMode(mode);
  if (!EqualsIgnoringCase(mode, "RTTY")) return;
  SendWord(hal::kRttyMode);
  if (!IsP38(Model())) Pause(Ticks(9));
  // One reply is dropped before the three that are compared. A mismatch only leaves out the note;
  // the mode stays stored.
  ReplyIfReady();
  if (ReplyIfReady() == 0x807A && ReplyIfReady() == 0x8007 && ReplyIfReady() == 0x8030)
    Note("\rRTTY mode enabled.");
}

void THalCardTnc::SendKey(char ch) {
  const auto put = [this](uint16_t word) {
    WaitStatus(kAccepts, Ticks(36));
    env_.io_ports.Out16(base_, word);
    Handed(1);
  };
  // A return goes out as CR and LF and counts as two characters handed over.
  if (ch == '\r') {
    put(13);
    put(10);
  } else {
    put(static_cast<uint8_t>(ch));
  }
}

void THalCardTnc::SendString(std::string_view text) {
  for (char ch : text) SendChar(ch);
}

// Zero words are skipped and code words go to ShowState, so neither reaches the caller. An empty
// result means nothing is waiting or 64 words were used up; in the second case the next call
// carries on.
std::optional<char> THalCardTnc::GetChar() {
  for (int words = 0; words < kMostWordsPerCall; ++words) {
    if ((Status() & kReplyWaiting) == 0) return std::nullopt;
    const uint16_t word = env_.io_ports.In16(base_ + 2) & 0x80FF;
    if ((word & 0x8000) == 0) {
      if (word != 0) return static_cast<char>(word & 0xFF);
      continue;
    }
    // A card reports only these; any other word is not meant as a receive code.
    const int code = word & 0xFF;
    if (code == hal::kReceiving || code == hal::kTransmitting || code == hal::kLevelReport ||
        code == hal::kOffsetReport)
      ShowState(code);
  }
  return std::nullopt;
}

// The buffer is emptied before unkeying, and the card gets 2 ticks before the abort word.
void THalCardTnc::Abort() {
  ClearBuffer();
  SetTransmit(false);
  Pause(Ticks(2));
  SendWord(hal::kCardAbort);
}

void THalCardTnc::Configure() {
  THalTnc::Configure();
  // Cleared after the base version has run, so whatever it left in these flags does not last.
  talk_ = false;
  if (IsP38(Model())) transmitting_ = false;
}

TP38::TP38(const TncEnvironment& environment) : THalCardTnc(environment, kP38) {}

TPci4000::TPci4000(const TncEnvironment& environment) : THalCardTnc(environment, kPci4000) {}

}  // namespace zebu
