/*
 * Drives RTTY terminal units over a port with short texts and control characters. TCommandSetTnc
 * does the shared work from a CommandSet table, which it holds by reference, so a table must
 * outlive the unit built on it; the constants here do. Each constructor opens the port through
 * that class first and then sends its unit's start-up commands and stored settings. The setters
 * mostly pair a store in TTnc with a command to the unit, and the tables decide which of the two
 * happens. Destructors unkey before sending any closing commands.
 */
#include "station/tnc/commandset.h"

#include <fmt/core.h>

#include "core/helpers.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr std::string_view kEsc = "\x1b";
constexpr std::string_view kCtrlC = "\x03";

// Literals are split after the escape because \x takes every hex digit that follows: "\x1bB45R"
// would read 1bB45 as one number. The first entry is also the fallback for a speed not listed, so
// 45 has to stay in front. 74 goes out as 75 here.
constexpr SpeedCommand kAmtSpeeds[] = {
    {45,
     "\x1b"
     "B45R"},
    {50,
     "\x1b"
     "B50R"},
    {57,
     "\x1b"
     "B57R"},
    {74,
     "\x1b"
     "B75R"},
    {100,
     "\x1b"
     "B00R"},
};
// The split matters even where joining would compile: "\x031" is the single character 0x31, the
// digit 1, and not 0x03 followed by 1.
constexpr SpeedCommand kKamSpeeds[] = {
    {45,
     "\x03"
     "1"},
    {50,
     "\x03"
     "2"},
    {57,
     "\x03"
     "3"},
    {74,
     "\x03"
     "4"},
    {100,
     "\x03"
     "5"},
    {110,
     "\x03"
     "6"},
};
constexpr SpeedCommand kMfjSpeeds[] = {
    {45, "\x03MODE HB,45\r"}, {50, "\x03MODE HB,50\r"},   {57, "\x03MODE HB,57\r"},
    {74, "\x03MODE HB,74\r"}, {100, "\x03MODE HB,100\r"}, {110, "\x03MODE HB,110\r"},
};
constexpr SpeedCommand kUtuSpeeds[] = {
    {45, "RB 45\r"}, {50, "RB 50\r"}, {57, "RB 57\r"}, {74, "RB 75\r"}, {100, "RB 100\r"}, {110, "RB 110\r"},
};

// In the AMT, KAM, MFJ-1278 and UTU tables `crash` is `clear` and `key_off` joined in the order
// `abort_order` gives: 0x18 then 0x04 here, unkey before 0x18 for the UTU. A change to one of
// these strings has to be made in `crash` too.
const CommandSet kAmt = {.kind = TncKind::Amt,
                         .key_on = "\x01",
                         .key_off = "\x04",
                         .letters = "\x7f",
                         .clear = "\x18",
                         .rtty_mode = "\x1bR",
                         .one_by_one = true,
                         .speeds = kAmtSpeeds,
                         .crash = "\x18\x04"};

const CommandSet kKamCommands = {.kind = TncKind::Kam,
                                 .key_on = "\x03T",
                                 .key_off =
                                     "\x03"
                                     "E",
                                 .letters = "\x0c",
                                 .figures = "\x0e",
                                 .clear = "\x18",
                                 .usos_on = "\x03USO ON\r",
                                 .usos_off = "\x03USO OFF\r",
                                 .rtty_mode = "RTTY\r",
                                 .mode_rule = ModeRule::OnlyRtty,
                                 .speeds = kKamSpeeds,
                                 .crash =
                                     "\x18\x03"
                                     "E"};

// `rtty_mode` has no CR of its own, because WritesThenReturn makes SetMode send one after it.
const CommandSet kMfj = {.kind = TncKind::Mfj1278,
                         .key_on = "\x14",
                         .key_off = "\x12",
                         .clear = "\x18",
                         .usos_on = "UNSHIFT ON\r",
                         .usos_off = "UNSHIFT OFF\r",
                         .rtty_mode = "\x03MODE HB,45",
                         .mode_rule = ModeRule::WritesThenReturn,
                         .speeds = kMfjSpeeds,
                         .crash = "\x18\x12"};

// `speeds` stays empty, which makes SetBaudRate build a BAU command from the number instead of
// looking one up.
const CommandSet kPtc2 = {.kind = TncKind::Ptc2,
                          .key_on = "\x19",
                          .key_off = "\x04",
                          .letters = "\x02",
                          .clear =
                              "\x1b"
                              "CLR\r",
                          .speed_writes = true,
                          .crash =
                              "\x1b"
                              "DD\r"};

// The PTC-I speaks as the PTC-II does.
const CommandSet kPtc1 = [] {
  // Copies kPtc2, which therefore has to be defined above; a command changed there changes for
  // both models.
  CommandSet set = kPtc2;
  set.kind = TncKind::Ptc1;
  return set;
}();

const CommandSet kUtu = {.kind = TncKind::Utu,
                         .key_on = "\x03T",
                         .key_off =
                             "\x03"
                             "E",
                         .letters = "\x03L",
                         .clear = "\x18",
                         .usos_on = "USOS ON\r",
                         .usos_off = "USOS OFF\r",
                         .rtty_mode = "RTTY\r",
                         .mode_rule = ModeRule::Sends,
                         .abort_order = AbortOrder::UnkeyThenClear,
                         .one_by_one = true,
                         .speeds = kUtuSpeeds,
                         .crash =
                             "\x03"
                             "E\x18"};

// Its keying strings live in the settings; the crash bytes are set when the port opens.
const CommandSet kUserDef = {.kind = TncKind::UserDef, .abort_order = AbortOrder::UnkeyThenClear};

}  // namespace

TCommandSetTnc::TCommandSetTnc(const TncEnvironment& environment, const CommandSet& commands)
    : TTnc(environment, commands.kind), commands_(commands) {
  OpenPort(commands.crash);
}

void TCommandSetTnc::SendString(std::string_view text) {
  // Units without one_by_one hand the whole text over at once, so a cancel is not looked for here.
  if (!commands_.one_by_one) return TTnc::SendString(text);
  for (char ch : text) {
    SendChar(ch);
    // Tested after sending, so the character before the cancel has already gone out, and a text of
    // one character is always sent.
    if (env_.ui.Cancelled()) break;  // Esc, or the program is to end
  }
  // Takes and drops the keys typed while the text went out, so that they are not acted on
  // afterwards.
  while (env_.ui.PollKey()) {
  }
}

// ClearBuffer is virtual, so USER-DEF clears with its own string through this same path.
void TCommandSetTnc::Abort() {
  if (commands_.abort_order == AbortOrder::ClearThenUnkey) {
    ClearBuffer();
    SetTransmit(false);
  } else {
    SetTransmit(false);
    ClearBuffer();
  }
}

void TCommandSetTnc::SetUsos(bool on) {
  TTnc::SetUsos(on);
  Put(on ? commands_.usos_on : commands_.usos_off);
}

// Storing and sending are decided apart. For "AMTOR" the KAM neither stores nor sends, the AMT
// only stores, and the MFJ-1278 stores and sends a lone CR. For "RTTY" the UTU sends its command
// but leaves the stored mode alone.
void TCommandSetTnc::SetMode(std::string_view mode) {
  const bool rtty = Upper(mode) == "RTTY";
  switch (commands_.mode_rule) {
    case ModeRule::Writes:
    case ModeRule::WritesThenReturn: TTnc::SetMode(mode); break;
    case ModeRule::OnlyRtty:
      if (rtty) TTnc::SetMode(mode);
      break;
    case ModeRule::Sends: break;
  }
  if (rtty) Put(commands_.rtty_mode);
  if (commands_.mode_rule == ModeRule::WritesThenReturn) SendChar('\r');
}

// On the AMT, 57 sends ESC B57R, while 110 is not in its table and sends the first entry, ESC
// B45R. The stored speed changes only with speed_writes.
void TCommandSetTnc::SetBaudRate(int baud) {
  if (commands_.speed_writes) TTnc::SetBaudRate(baud);
  if (commands_.speeds.empty())
    return Put(
        fmt::format("\x1b"
                    "BAU {}\r",
                    baud));
  const SpeedCommand* chosen = &commands_.speeds.front();
  for (const SpeedCommand& speed : commands_.speeds)
    if (speed.baud == baud) chosen = &speed;
  Put(chosen->text);
}

// AMT

TAmtTnc::TAmtTnc(const TncEnvironment& environment) : TCommandSetTnc(environment, kAmt) {
  SetMode(GetMode());
}

TAmtTnc::~TAmtTnc() { UnkeyForExit(); }

// KAM

TKam::TKam(const TncEnvironment& environment) : TCommandSetTnc(environment, kKamCommands) {
  Put("\r");
  Put("\xc0\x51\xc0");
  std::string reply;
  // The sign-on may come in pieces, so the lines are joined before the search; either text ends
  // the wait. The result is not looked at, and the set-up goes on after a silent 36 ticks as well.
  Port().WaitFor(Ticks(36), [&] {
    reply += Port().ReadLine(80);
    return reply.find("KANTRONICS") != std::string::npos || reply.find("cmd:") != std::string::npos;
  });
  constexpr auto kGap = 100ms;
  // Each command gets 100 ms before the next one is sent.
  for (std::string_view command : {"\r", "FLOW OFF\r", "XMITECHO ON\r", "ECHO ON\r"}) Step(command, kGap);
  SetUsos(GetUsos());
  Pause(kGap);
  TTnc::SetNormal(GetNormal());
  Pause(kGap);
  Step("\r", kGap);
  SetMode(GetMode());
  Pause(kGap);
  Port().Resume();
}

TKam::~TKam() {
  // Unkeying comes first, while the unit still takes its keying command; the pause follows before
  // the base destructors run.
  UnkeyForExit();
  Put(std::string(kCtrlC) + "X");
  Pause(300ms);
}

// With talk_ false this sends Ctrl-C X and sets talk_; the next call goes back through the RTTY
// command.
void TKam::Configure() {
  if (talk_)
    SetMode("RTTY");
  else
    Put(std::string(kCtrlC) + "X");
  talk_ = !talk_;
}

// MFJ-1278

TMfj1278::TMfj1278(const TncEnvironment& environment) : TCommandSetTnc(environment, kMfj) {
  // Ten returns, each after 400 ms, make this start take at least four seconds.
  for (int i = 0; i < 10; ++i) {
    Pause(400ms);
    SendChar('\r');
  }
  SetMode(GetMode());
  SetUsos(GetUsos());
  Put("\x03\rK\r");
  Port().Resume();
}

TMfj1278::~TMfj1278() {
  UnkeyForExit();
  Put(kCtrlC);
  Pause(100ms);
  Put("\r");
  Pause(100ms);
}

// Replaces the table's abort altogether: a break, a second's wait and a port reset come before any
// text. SetTransmit is not called on this path, hence MarkUnkeyed.
void TMfj1278::Abort() {
  Port().SendBreak();
  Pause(1000ms);
  Port().Reset();
  Put("\r");
  Pause(100ms);
  Put("K\r");
  MarkUnkeyed();
}

// The command needs Ctrl-C and a return ahead of it and K after it, the same K that ends the
// constructor and talk mode. Normal polarity is RXINVERT OFF.
void TMfj1278::SetNormal(bool on) {
  Step(kCtrlC, 50ms);
  Step("\r", 50ms);
  Step(on ? "RXINVERT OFF\r" : "RXINVERT ON\r", 50ms);
  Put("K\r");
  TTnc::SetNormal(on);
}

void TMfj1278::Configure() {
  Put(talk_ ? "K\r" : kCtrlC);
  talk_ = !talk_;
}

// PTC-I and PTC-II

TPtcTnc::~TPtcTnc() {
  UnkeyForExit();
  Put(std::string(kEsc) + "DD\r");
  Pause(400ms);
  Put(std::string(kEsc) + "PT\r");
  Pause(500ms);
  // Discarded after the last pause, so that replies to both commands go too.
  Port().Raw().DiscardInput();
}

void TPtcTnc::SetNormal(bool on) {
  TTnc::SetNormal(on);
  // The receive side counts 1 and the transmit side 2 when reversed: both normal gives 0, only
  // receive reversed 1, only transmit reversed 2, both reversed 3.
  const int code = (GetTxNormal() ? 0 : 2) + (on ? 0 : 1);
  Put(fmt::format("\x1bTR {}\r", code));
}

void TPtcTnc::DiscardReplies(int count, Ticks limit) {
  // Each read has its own limit, so a silent unit can cost the sum: 7 reads of 3 ticks come to 21.
  for (int i = 0; i < count; ++i) Port().ReadUntil(255, limit);
}

TPtc2::TPtc2(const TncEnvironment& environment) : TPtcTnc(environment, kPtc2) {
  Note("Initializing PTC-II.");
  Step("\r", 100ms);
  Put("\x1b"
      "DD\r");
  Note(".");
  Put("TERM 1\r");
  Note(".");
  Put("AM\r");
  Note(".");
  Put("QRTCH 04\r");
  Put("TONES 2\r");
  Note(".");
  // These send the stored values back through the setters, so the unit starts with the program's
  // settings.
  SetNormal(GetNormal());
  SetSquelchLevel(GetSquelchLevel());
  SetMarkFreq(GetMarkFreq());
  SetSpaceFreq(GetSpaceFreq());
  Put("\x1b"
      "BAU\r");
  Note(".OK");
}

void TPtc2::Abort() {
  Put("\x1b"
      "DD\r");
  Put("\x1b"
      "BAU\r");
  MarkUnkeyed();
  DiscardReplies(7, Ticks(3));
}

void TPtc2::SetSquelchLevel(int n) {
  TTnc::SetSquelchLevel(n);
  Put(fmt::format("\x1bSQUELCH {}\r", n));
}

void TPtc2::SetMarkFreq(int hz) {
  TTnc::SetMarkFreq(hz);
  Put(fmt::format("\x1bMARK {}\r", hz));
}

void TPtc2::SetSpaceFreq(int hz) {
  TTnc::SetSpaceFreq(hz);
  Put(fmt::format("\x1bSPACE {}\r", hz));
}

TPtc1::TPtc1(const TncEnvironment& environment) : TPtcTnc(environment, kPtc1) {
  Note("Initializing PTC-I.");
  // Six commands at 400 ms each: this start takes at least 2.4 seconds.
  for (std::string_view command : {"\x1b"
                                   "DD\r",
                                   "\x1bPT\r", "TERM 1\r", "AM\r", "\x1bQRTCH 04\r",
                                   "\x1b"
                                   "BAU\r"}) {
    Step(command, 400ms);
    Note(".");
  }
  SetNormal(GetNormal());
  Port().Resume();
}

// Unlike the PTC-II, the replies are read after each command and before the next is sent, five
// reads of up to 9 ticks in all.
void TPtc1::Abort() {
  Put("\x1b"
      "DD\r");
  MarkUnkeyed();
  DiscardReplies(2, Ticks(9));
  Put("\x1b"
      "BAU\r");
  DiscardReplies(2, Ticks(9));
  Put("\x1b"
      "CLR\r");
  DiscardReplies(1, Ticks(9));
}

// UTU

TUtu::TUtu(const TncEnvironment& environment) : TCommandSetTnc(environment, kUtu) {
  Put("\x03X");
  Put("\x03\r");
  Put("ECHO ON\r");
  Put("XMITECHO OFF\r");
  SetMode(GetMode());
  // Starts at 45 whatever speed is stored; the UTU table leaves speed_writes off, so the stored
  // speed is not changed.
  SetBaudRate(45);
  SetUsos(GetUsos());
}

TUtu::~TUtu() { UnkeyForExit(); }

// USER-DEF

TUserDef::TUserDef(const TncEnvironment& environment) : TCommandSetTnc(environment, kUserDef) {
  // The table's `crash` is empty when the base opens the port, so the operator's strings are set
  // here, unkey before clear as in Abort.
  Port().Raw().SetCrashBytes(UserString("RX-string") + UserString("CLEAR-string"));
  TTnc::SetUsos(GetUsos());
}

// Called from this destructor, so that virtual calls still reach TUserDef's own Key and
// ClearBuffer; from a base destructor they would not.
TUserDef::~TUserDef() { UnkeyForExit(); }

// Read from the settings at each use, so an edited string applies from the next keying or
// clearing.
std::string TUserDef::UserString(std::string_view key) const {
  return CaretToCtrl(env_.settings.GetString(key, "User-Def"));
}

}  // namespace zebu
