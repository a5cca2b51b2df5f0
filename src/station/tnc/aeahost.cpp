/*
 * Exchanges frames with the unit: settings go out as command frames, and GetChar has Receive take
 * at most one frame off the port and queue its text. The DSP-232 queues outgoing text too, and a
 * GetChar call releases one character of it when the delay is up, so sending depends on GetChar
 * being called. Start-up brings the unit to host mode with plain commands, sends the settings as
 * frames, drops the replies and then resumes the port.
 */
#include "station/tnc/aeahost.h"

#include <fmt/core.h>

#include "host/text.h"

namespace zebu {
namespace {

// A frame that never ends is line noise after this many bytes.
constexpr size_t kLongestFrame = 4096;

// 45 gives "RB45"; 74 is the one speed sent under another number.
std::string SpeedCommand(int baud) { return baud == 74 ? "RB75" : fmt::format("RB{}", baud); }

}  // namespace

TAeaHostTnc::TAeaHostTnc(const TncEnvironment& environment, TncKind kind) : TTnc(environment, kind) {
  // Clear the transmit buffer and go back to receive.
  OpenPort(aea::CommandFrame("TC") + aea::CommandFrame("RC"));
}

void TAeaHostTnc::SendHostCommand(std::string_view command) { Put(aea::CommandFrame(command)); }

void TAeaHostTnc::Key(bool on) {
  if (on) {
    // Old text is cleared first, so that none of it goes on the air ahead of the new.
    SendHostCommand("TC");
    Pause(100ms);
    SendHostCommand("XM");
  } else {
    SendChar(4);  // after the text already queued
  }
}

void TAeaHostTnc::Abort() {
  // ClearBuffer is virtual, so on the DSP-232 this empties the program's own queue as well.
  ClearBuffer();
  SendHostCommand("RC");
  MarkUnkeyed();
}

void TAeaHostTnc::SetUsos(bool on) {
  TTnc::SetUsos(on);
  SendHostCommand(on ? "USY" : "USN");
}

void TAeaHostTnc::SetMode(std::string_view mode) {
  TTnc::SetMode(mode);
  if (Upper(mode) == "RTTY") SendHostCommand("BA");
}

void TAeaHostTnc::SetBaudRate(int baud) {
  TTnc::SetBaudRate(baud);
  SendHostCommand(SpeedCommand(baud));
}

void TAeaHostTnc::Receive() {
  SerialPort& port = Port().Raw();
  std::string_view waiting = port.Waiting();
  const size_t start = waiting.find(aea::kSoh);
  // Bytes ahead of the first SOH are dropped, and with no SOH at all everything waiting is.
  if (start != 0) {
    port.Take(start == std::string_view::npos ? waiting.size() : start);
    // The view has to be fetched again, as the old one describes the bytes before the Take.
    waiting = port.Waiting();
  }
  std::optional<size_t> end = aea::FrameEnd(waiting);
  if (!end) {
    if (waiting.size() > kLongestFrame) {
      port.Take(1);  // a start that never ended: look for the next one
      return;
    }
    // Wait a tick for the end of a frame, but not again for the same bytes.
    if (waiting.size() < 4 || waiting.size() == stalled_at_) return;
    // With six bytes and no ETB this waits once and then notes 6 in stalled_at_. Later calls
    // return at once until a seventh byte arrives, so a broken frame does not cost a tick on every
    // poll.
    Port().WaitFor(Ticks(1), [&] { return aea::FrameEnd(port.Waiting()).has_value(); });
    waiting = port.Waiting();
    end = aea::FrameEnd(waiting);
    if (!end) {
      stalled_at_ = waiting.size();
      return;
    }
  }
  // Without the reset, a later frame that pauses at the same length would get no wait.
  stalled_at_ = 0;
  const std::string frame = port.Take(*end + 1);
  // SOH, type and ETB are the least a frame can have.
  if (frame.size() < 3) return;
  const char type = frame[1];
  if (type != RxType() && type != '/') return;
  // The colour mark goes into the queue ahead of the text it applies to.
  if (Colours()) rx_queue_.push_back(type == '/' ? inband::kHighlight : inband::kNormal);
  // Cuts off SOH, type and ETB, so a frame of 8 bytes leaves 5. Unescaping has to come after the
  // end is found, since it removes the DLEs that tell a text ETB from the closing one.
  const std::string text = aea::Unescaped(std::string_view(frame).substr(2, frame.size() - 3));
  rx_queue_.insert(rx_queue_.end(), text.begin(), text.end());
}

std::optional<char> TAeaHostTnc::GetChar() {
  Receive();
  while (!rx_queue_.empty()) {
    const char ch = rx_queue_.front();
    rx_queue_.pop_front();
    // Zero bytes are skipped here, so that an empty result means the queue has run out.
    if (ch != 0) return ch;
  }
  return std::nullopt;
}

void TAeaHostTnc::DropFrames(int count) {
  for (int i = 0; i < count && !Port().Cancelled(); ++i) Port().ReadAvailable(Ticks(0));
}

void TAeaHostTnc::DrainWithDots(Ticks limit) {
  // A unit that chatters on for ever ends this all the same.
  for (int reads = 0; reads < 64; ++reads) {
    const bool got = !Port().ReadUntil(255, limit).empty();
    Note(".");
    if (!got) break;
  }
}

// DSP-232

TDsp232::TDsp232(const TncEnvironment& environment) : TAeaHostTnc(environment, TncKind::Dsp232) {
  Note("\rInitializing DSP-232");
  tx_delay_ = Ticks(Int("TxDelayTics", 5));
  const auto reads = [&](int count) {
    for (int i = 0; i < count; ++i) Port().ReadUntil(255, Ticks(3));
  };
  reads(5);
  Put("*");
  reads(5);
  Put("\x18\x03\r");
  Put("EXPERT ON\rAWLEN 8\rPARITY 0\rRESTART\r");
  Pause(300ms);
  Put("CASEDISP 2\rFLOW OFF\r8BITCONV ON\rTHRESHLD 5\r");
  Pause(300ms);
  DrainWithDots(Ticks(4));
  Put("HOST ON\r");
  // The port follows the unit to the eight bits without parity set by AWLEN and PARITY above.
  LineSettings line = Port().Line();
  line.data_bits = 8;
  line.parity = Parity::None;
  Port().SetLine(line);
  Note("OK!");
  SendHostCommand("HPN");
  SetMode(GetMode());
  for (std::string_view command : {"RB45", "TC", "EAY", "ECY", "CRY", "RC"}) SendHostCommand(command);
  SetUsos(GetUsos());
  SetNormal(GetNormal());
  SetTxNormal(GetTxNormal());
  SetBaudRate(GetBaudRate());
  SetDiddles(GetDiddles());
  SetModem(GetModem());
  if (!env_.no_setup) Configure();
  DropFrames(20);
  // The first queued character waits a full delay after start-up.
  next_send_ = env_.timer.Now() + tx_delay_;
  Port().Resume();
}

TDsp232::~TDsp232() {
  // Unkeying comes first, while the unit still takes frames; the plain commands have to wait until
  // HON has taken effect.
  UnkeyForExit();
  SendHostCommand("HON");
  Pause(250ms);
  Put("AWLEN 7\rPARITY 3\rRESTART\r");
  for (int i = 0; i < 6; ++i) Port().ReadUntil(255, Ticks(3));
}

void TDsp232::Pump() {
  const Instant now = env_.timer.Now();
  if (now < next_send_) return;
  if (!tx_queue_.empty()) {
    Put(aea::DataFrame({&tx_queue_.front(), 1}));
    tx_queue_.pop_front();
  }
  // Counted from now and not from the time that was due, so a late call does not lead to a burst.
  // At the default of 5 ticks, ten characters take at least 45 ticks from first to last.
  next_send_ = now + tx_delay_;
}

std::optional<char> TDsp232::GetChar() {
  Pump();
  return TAeaHostTnc::GetChar();
}

// With nothing queued there is no time at which a poll is needed for sending.
Instant TDsp232::NextPoll() const { return tx_queue_.empty() ? kNever : next_send_; }

void TDsp232::ClearBuffer() {
  // Clearing only the unit's buffer would let Pump send the rest of the text afterwards.
  tx_queue_.clear();
  SendHostCommand("TC");
  Pause(200ms);
}

void TDsp232::SetDiddles(bool on) {
  TTnc::SetDiddles(on);
  SendHostCommand(on ? "DDY" : "DDN");
}

void TDsp232::SetModem(int n) {
  TTnc::SetModem(n);
  SendHostCommand(std::string("IW") + static_cast<char>(n));
}

void TDsp232::SetNormal(bool on) {
  TTnc::SetNormal(on);
  // The commands switch reversal, so normal is N and reversed is Y.
  SendHostCommand(on ? "RXN" : "RXY");
}

void TDsp232::SetTxNormal(bool on) {
  TTnc::SetTxNormal(on);
  SendHostCommand(on ? "TXN" : "TXY");
}

// PK-232 and PK-900

TPk232::TPk232(const TncEnvironment& environment, Pk900) : TAeaHostTnc(environment, TncKind::Pk900) {}

TPk232::TPk232(const TncEnvironment& environment) : TAeaHostTnc(environment, TncKind::Pk232) {
  Note("\rInitializing PK-232");
  bool awake = AeaWakeUp(Port(), AeaProbe::HostKinds);
  // HostCheck finds a unit that is already in host mode, where plain text may bring no answer.
  for (int i = 0; i < 3 && !awake; ++i) awake = HostCheck();
  if (!awake && !Port().Cancelled()) {
    Note("\rCould not communicate with the PK-232.");
    Note("\rWill try again, Reset unit(power off & back on)");
    Note("\rPress <ENTER> when ready to try again.");
    // The rest of the station goes on being served meanwhile, and an absent operator does not hold it up.
    Port().WaitFor(60s, [&] { return env_.ui.KeyWaiting(); });
    // Takes the key that ended the wait, so that it is not read later as typing.
    env_.ui.PollKey();
    awake = AeaWakeUp(Port(), AeaProbe::HostKinds) || HostCheck();
  }
  if (awake) {
    Put("\rEXPERT ON\rAWLEN 8\rPARITY 0\r8BITCONV ON\r");
    DrainWithDots(Ticks(1));
    Put("HOST Y\r");
    Note("OK!");
  } else {
    Note("\rCouldnt initialize, try restarting ZEBU\r");
  }
  HostSettings(true);
  DropFrames(12);
  Port().Resume();
}

// The tagged base constructor does no more than open the port, so the whole start-up is here: two
// wake-ups at most, with one star each. The settings are sent even if both go unanswered.
TPk900::TPk900(const TncEnvironment& environment) : TPk232(environment, Pk900{}) {
  const AeaWakeUpSteps one_star = {.autobaud_stars = 1};
  if (AeaWakeUp(Port(), AeaProbe::HostKinds, one_star)) {
    CommandModeStep();
    Note("PK-900 Initialized for host mode");
  } else if (AeaWakeUp(Port(), AeaProbe::HostKinds, one_star)) {
    CommandModeStep();
    Note("PK-900 Initialized for host mode(2)");
  }
  HostSettings(false);
  DropFrames(12);
  Port().Resume();
}

bool TPk232::CommandModeStep() {
  Put("EXPERT ON\rAWLEN 8\rPARITY 0\r8BITCONV ON\rCONM CONVERSE\r\x11\x18\x03HOST Y\r");
  return true;
}

bool TPk232::HostCheck() {
  DrainWithDots(Ticks(1));
  const std::string command = aea::CommandFrame("HON");
  Put(command);
  for (int i = 0; i < 3; ++i) {
    const std::string reply = Port().ReadUntil(255, Ticks(5));
    Note(".");
    // The unit sending back the same frame counts as an answer too.
    if (Contains(reply, "What") || Contains(reply, "HOST") || reply == command) return true;
  }
  return false;
}

void TPk232::HostSettings(bool usos) {
  SendHostCommand("HPN");
  SetMode(GetMode());
  SendHostCommand("RB45");
  speed_index_ = 0;
  // The PK-900 start-up passes false and so sends no USOS command.
  if (usos) SetUsos(GetUsos());
  SetNormal(GetNormal());
  // The transmit shift comes from its own setting and is independent of the receive shift set just
  // above.
  fsk_normal_ = Flag("FskNormalShift", true);
  SendHostCommand(fsk_normal_ ? "TXN" : "TXY");
  if (kind_ == TncKind::Pk900) SendHostCommand("MQ1");
  SendHostCommand("TC");
  SendHostCommand("EAY");
  SendHostCommand("ECY");
  diddles_on_ = GetDiddles();
  SendHostCommand(diddles_on_ ? "DDY" : "DDN");
  SendHostCommand("CRY");
  SendHostCommand("RC");
}

TPk232::~TPk232() {
  UnkeyForExit();
  SendHostCommand("HON");
  Pause(250ms);
}

void TPk232::SetNormal(bool on) {
  SendHostCommand(on ? "RXN" : "RXY");
  TTnc::SetNormal(on);
}

}  // namespace zebu
