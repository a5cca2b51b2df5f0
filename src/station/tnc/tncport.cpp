/*
 * Wraps a serial port with bounded waits, so that a silent or stalled unit cannot hold the program
 * for ever. Reads look at the waiting input first and take bytes only once enough have arrived or
 * time is up. The line settings kept in line_ let SendBreak change the speed and put it back.
 */
#include "station/tnc/tncport.h"

namespace zebu {

TncPort::TncPort(const ComPorts& com_ports, int com_number, Timer& timer, Ui& ui, ModemLines lines)
    : timer_(timer), ui_(ui) {
  line_ = com_ports.Line(com_number, LineSettings{});
  port_ = com_ports.Open(com_number, LineSettings{}, lines);
  port_->SetLine(line_);
  port_->DiscardInput();
}

TncPort::TncPort(std::unique_ptr<SerialPort> port, Timer& timer, Ui& ui)
    : port_(std::move(port)), timer_(timer), ui_(ui) {}

bool TncPort::CheckCancel() {
  // Once seen, a cancellation stays in force for the life of this object.
  if (!cancelled_ && ui_.Cancelled()) cancelled_ = true;
  return cancelled_;
}

void TncPort::Put(std::string_view bytes) {
  if (port_->Unsent() >= kTxRoom) {
    // Waits at most 200 times 5 ms, about a second, for room, then writes regardless.
    for (int tries = 0; tries < 200 && port_->Unsent() >= kTxRoom; ++tries) timer_.Sleep(5ms);
  }
  port_->Write(bytes);
}

void TncPort::PutWord(uint16_t word) {
  const char bytes[2] = {static_cast<char>(word >> 8), static_cast<char>(word & 0xFF)};
  Put(std::string_view(bytes, 2));
}

std::optional<uint16_t> TncPort::ReadWord() {
  if (port_->Waiting().size() < 2) return std::nullopt;
  const std::string bytes = port_->Take(2);
  // The high byte comes first, as in PutWord. Without the uint8_t casts a signed char of 0x80 or
  // more would spill ones into the high byte.
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]));
}

std::optional<char> TncPort::TakeChar() {
  if (port_->Waiting().empty()) return std::nullopt;
  return port_->Take(1).front();
}

std::string TncPort::ReadUntil(size_t count, Ticks limit) {
  if (limit == Ticks(0)) limit = Ticks(18);
  const bool full = WaitFor(limit, [&] { return port_->Waiting().size() >= count; });
  // With partial reads off, a timeout returns nothing and leaves the bytes waiting. ReadAvailable
  // turns them off and they stay off.
  if (!full && !partial_reads_) return {};
  return port_->Take(count);
}

std::optional<std::string> TncPort::ReadAvailable(Ticks limit) {
  partial_reads_ = false;
  if (limit == Ticks(0)) limit = Ticks(9);
  constexpr char kEtb = 23;
  if (!WaitFor(limit, [&] { return port_->Waiting().find(kEtb) != std::string_view::npos; }))
    return std::nullopt;
  return port_->Take(port_->Waiting().find(kEtb) + 1);
}

void TncPort::Reset() {
  port_->DiscardInput();
  port_->DiscardOutput();
}

bool TncPort::Pause(Duration time) {
  WaitFor(time, [] { return false; });
  return !cancelled_;
}

void TncPort::SendBreak() {
  // Earlier text must drain first, or it would go out at the slower speed.
  WaitFor(1s, [&] { return port_->Unsent() == 0; });
  LineSettings slow = line_;
  // At a quarter of the speed, the start bit and zero data bits hold the line for longer than a
  // whole normal character, which the receiver takes as a break. The lower limit of 1 keeps a baud
  // below 4 from becoming 0.
  slow.baud = std::max(1, line_.baud / 4);
  port_->SetLine(slow);
  port_->Write(std::string_view("\0", 1));
  WaitFor(1s, [&] { return port_->Unsent() == 0; });
  port_->SetLine(line_);
}

}  // namespace zebu
