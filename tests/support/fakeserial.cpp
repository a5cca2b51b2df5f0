/*
 * Each open port lists itself by device name in the shared FakeSerialPorts, which routes what is
 * written: to an attached device, else down a cable, else into the port's own store for the test.
 * The ports keep a reference to that object, so it must outlive them.
 */
#include "support/fakeserial.h"

#include <utility>

#include "host/ioerror.h"

namespace zebu {

FakeSerialPort::FakeSerialPort(FakeSerialPorts& ports, std::string device, LineSettings line)
    : ports_(ports), device_(std::move(device)), line_(line) {
  ports_.open_[device_] = this;
}

FakeSerialPort::~FakeSerialPort() { ports_.open_.erase(device_); }

std::string FakeSerialPort::TakeWritten() { return std::exchange(written_, {}); }

void FakeSerialPort::Write(std::string_view bytes) { ports_.Transmit(*this, bytes); }

std::string FakeSerialPort::Take(size_t count) {
  // substr stops at the end of the input, so asking for 10 bytes with 3 waiting takes 3, and the
  // erase goes by what was really taken.
  std::string taken = input_.substr(0, count);
  input_.erase(0, taken.size());
  return taken;
}

bool FakeSerialPort::Dsr() const {
  const auto cable = ports_.cables_.find(device_);
  // Without a cable DSR reads as on. With one it follows the peer's DTR, and is off while the peer
  // is closed.
  if (cable == ports_.cables_.end()) return true;
  const FakeSerialPort* peer = ports_.Find(cable->second.first);
  return peer && peer->dtr_;
}

std::unique_ptr<SerialPort> FakeSerialPorts::Open(const std::string& device, const LineSettings& line,
                                                  ModemLines lines) {
  // One port per name at a time: a second would replace the first in open_, and closing either
  // would then unlist both.
  if (refused_.contains(device) || open_.contains(device))
    throw IoError(IoStatus::FileNotFound, device, "No such device");
  auto port = std::make_unique<FakeSerialPort>(*this, device, line);
  if (lines == ModemLines::Low) {
    port->SetDtr(false);
    port->SetRts(false);
  }
  return port;
}

void FakeSerialPorts::Connect(const std::string& a, const std::string& b, Noise noise) {
  cables_[a] = {b, noise};
  cables_[b] = {a, noise};
}

void FakeSerialPorts::ConnectOneWay(const std::string& from, const std::string& to, Noise noise) {
  // Only the sender's entry changes, so `to` can have its own cable onward, as in a to b, b to c,
  // c to a.
  cables_[from] = {to, noise};
}

FakeSerialPort* FakeSerialPorts::Find(const std::string& device) const {
  const auto found = open_.find(device);
  return found == open_.end() ? nullptr : found->second;
}

void FakeSerialPorts::Send(const std::string& device, std::string_view bytes) {
  if (FakeSerialPort* port = Find(device)) port->Arrive(bytes);
}

void FakeSerialPorts::Transmit(FakeSerialPort& from, std::string_view bytes) {
  if (const auto device = devices_.find(from.device_); device != devices_.end()) {
    // The answer is in the sender's own input before Write returns.
    from.Arrive(device->second(bytes));
  } else if (const auto cable = cables_.find(from.device_); cable != cables_.end()) {
    const auto& [far_end, noise] = cable->second;
    // Bytes for a far end that is not open are lost, not kept for later.
    Send(far_end, noise ? noise(bytes) : std::string(bytes));
  } else {
    from.written_ += bytes;
  }
}

}  // namespace zebu
