#include "station/tnc/tnc.h"

#include "host/text.h"

namespace zebu {

void TTnc::OpenPort(std::string_view crash_bytes, ModemLines lines) {
  const int com_port = Byte("ComPort", 0);
  port_ = std::make_unique<TncPort>(env_.com_ports, com_port, env_.timer, env_.ui, lines);
  port_->Raw().SetCrashBytes(crash_bytes);
}

namespace {

// What a unit may still take after its last character has left: its transmitter's tail.
constexpr Duration kTail = 1s;

}  // namespace

void TTnc::SetTransmit(bool on) {
  if (on && !keyed_) {
    // A teleprinter character is 7.5 bits long: start, five, and one and a half stop.
    const int baud = GetBaudRate() > 0 ? GetBaudRate() : 45;
    character_time_ = std::chrono::duration_cast<Duration>(std::chrono::microseconds(7'500'000 / baud));
  }
  keyed_ = on;
  Key(on);
  if (!on) on_air_until_ = std::max(on_air_until_, env_.timer.Now()) + kTail;
}

bool TTnc::OnAir() const { return keyed_ || HoldsText() || env_.timer.Now() < on_air_until_; }

void TTnc::Handed(size_t bytes) {
  if (!OnAir()) return;
  on_air_until_ = std::max(on_air_until_, env_.timer.Now()) + character_time_ * static_cast<int64_t>(bytes);
}

void TTnc::UnkeyForExit() {
  if (!OnAir()) return;
  Abort();
  if (keyed_) SetTransmit(false);
  MarkUnkeyed();
  transmitting_ = false;
}

void TTnc::SendChar(char ch) { Put(std::string_view(&ch, 1)); }

void TTnc::SendString(std::string_view text) { Put(text); }

std::optional<char> TTnc::GetChar() {
  // A null byte is line noise: 0 has always meant "nothing" between a modem and its program.
  while (port_) {
    const std::optional<char> ch = port_->TakeChar();
    if (!ch || *ch != 0) return ch;
  }
  return std::nullopt;
}

void TTnc::ToggleTransmit() {
  const bool on = !transmitting_;
  SetTransmit(on);
  transmitting_ = on;
  if (on) SendChar('\r');
  env_.notices.PutChar(on ? inband::kHighlight : inband::kNormal);
}

void TTnc::StopTransmit() {
  const bool was_typing = transmitting_;
  Abort();
  transmitting_ = false;
  // Stopped: whatever the unit was given has been dropped.
  if (!keyed_) on_air_until_ = {};
  // Keyboard transmit showed the typing in the transmit colour; what comes from now on is received text.
  if (was_typing) env_.notices.PutChar(inband::kNormal);
}

void TTnc::Configure() {
  talk_ = !talk_;
  if (talk_) env_.notices.PutChar(inband::kNormal);
}

void TTnc::SetMode(std::string_view mode) { env_.settings.SetString("Mode", "TNC1", mode); }

std::string TTnc::GetMode() const { return Upper(env_.settings.GetString("Mode", "TNC1", "Rtty")); }

void TTnc::SetSpeedWpm(int wpm) {
  switch (wpm) {
    case 60: return SetBaudRate(45);
    case 66: return SetBaudRate(50);
    case 75: return SetBaudRate(57);
    case 100: return SetBaudRate(74);
    default: return SetBaudRate(((wpm * 3) / 4) & 0xFF);
  }
}

}  // namespace zebu
