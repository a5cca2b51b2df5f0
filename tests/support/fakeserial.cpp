#include "support/fakeserial.h"

#include "host/ioerror.h"

namespace zebu {

// What the program holds. Closing it drops the modem lines and leaves the port readable for the test.
class FakeSerialPorts::Handle final : public SerialPort {
 public:
  Handle(FakeSerialPorts& ports, std::shared_ptr<FakeSerialPort> port)
      : ports_(ports), port_(std::move(port)) {}
  ~Handle() override {
    port_->SetDtr(false);
    port_->SetRts(false);
    port_->open_ = false;
    ports_.open_.erase(port_->Device());
  }

  void SetLine(const LineSettings& line) override { port_->SetLine(line); }
  void Write(std::string_view bytes) override { port_->Write(bytes); }
  size_t Unsent() const override { return port_->Unsent(); }
  void DiscardOutput() override { port_->DiscardOutput(); }
  std::string_view Waiting() const override { return port_->Waiting(); }
  std::string Take(size_t count) override { return port_->Take(count); }
  void DiscardInput() override { port_->DiscardInput(); }
  void SetDtr(bool on) override { port_->SetDtr(on); }
  void SetRts(bool on) override { port_->SetRts(on); }
  bool Dsr() const override { return port_->Dsr(); }
  bool Cts() const override { return port_->Cts(); }
  bool Gone() const override { return port_->Gone(); }
  void SetCrashBytes(std::string_view bytes) override { port_->SetCrashBytes(bytes); }

 private:
  FakeSerialPorts& ports_;
  std::shared_ptr<FakeSerialPort> port_;
};

FakeSerialPort::FakeSerialPort(FakeSerialPorts& ports, std::string device, LineSettings line,
                               SimulatedUnit* unit)
    : ports_(ports), device_(std::move(device)), line_(line), unit_(unit) {}

void FakeSerialPort::Write(std::string_view bytes) {
  written_ += bytes;
  untaken_ += bytes;
  if (unit_)
    unit_->Hear(*this, bytes, line_);
  else
    ports_.Transmit(*this, bytes);
}

std::string FakeSerialPort::Take(size_t count) {
  std::string taken = input_.substr(0, count);
  input_.erase(0, taken.size());
  return taken;
}

bool FakeSerialPort::Dsr() const {
  const auto cable = ports_.cables_.find(device_);
  if (cable == ports_.cables_.end()) return true;
  const FakeSerialPort* peer = ports_.Find(cable->second.first);
  return peer && peer->dtr_;
}

std::unique_ptr<SerialPort> FakeSerialPorts::Open(const std::string& device, const LineSettings& line,
                                                  ModemLines lines) {
  if (refused_.contains(device) || open_.contains(device))
    throw IoError(IoStatus::FileNotFound, device, "No such device");
  if (!PluggedIn(device)) throw IoError(IoStatus::FileNotFound, device, "No such file or directory");
  const auto unit = units_.find(device);
  auto port =
      std::make_shared<FakeSerialPort>(*this, device, line, unit == units_.end() ? nullptr : unit->second);
  port->SetDtr(lines == ModemLines::High);
  port->SetRts(lines == ModemLines::High);
  open_[device] = port.get();
  opened_.emplace(device, port);
  return std::make_unique<Handle>(*this, std::move(port));
}

void FakeSerialPorts::Connect(const std::string& a, const std::string& b, Noise noise) {
  cables_[a] = {b, noise};
  cables_[b] = {a, noise};
}

void FakeSerialPorts::ConnectOneWay(const std::string& from, const std::string& to, Noise noise) {
  cables_[from] = {to, noise};
}

FakeSerialPort* FakeSerialPorts::Find(const std::string& device) const {
  const auto found = open_.find(device);
  return found == open_.end() ? nullptr : found->second;
}

FakeSerialPort* FakeSerialPorts::Last(const std::string& device) const {
  auto [first, last] = opened_.equal_range(device);
  return first == last ? nullptr : std::prev(last)->second.get();
}

std::string FakeSerialPorts::AllWritten(const std::string& device) const {
  std::string all;
  auto [first, last] = opened_.equal_range(device);
  for (auto it = first; it != last; ++it) all += it->second->Written();
  return all;
}

void FakeSerialPorts::Send(const std::string& device, std::string_view bytes) {
  if (FakeSerialPort* port = Find(device)) port->Arrive(bytes);
}

void FakeSerialPorts::Transmit(FakeSerialPort& from, std::string_view bytes) {
  if (const auto device = devices_.find(from.device_); device != devices_.end()) {
    from.Arrive(device->second(bytes));
  } else if (const auto cable = cables_.find(from.device_); cable != cables_.end()) {
    const auto& [far_end, noise] = cable->second;
    Send(far_end, noise ? noise(bytes) : std::string(bytes));
  }
}

}  // namespace zebu
