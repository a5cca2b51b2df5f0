/*
 * Open creates a UnitPort with two owners: the list of opened ports, which the test reads through
 * Last, and a Handle, which the program gets and which forwards every call. Destroying the Handle
 * therefore ends only the program's share.
 */
#include "support/fakeunitport.h"

#include "host/ioerror.h"

namespace zebu {

// What the program holds: closing it leaves the port readable for the test.
class UnitPorts::Handle final : public SerialPort {
 public:
  explicit Handle(std::shared_ptr<UnitPort> port) : port_(std::move(port)) {}
  ~Handle() override {
    // Closing drops both lines on the shared port, so the test can see from DtrOn and RtsOn that
    // the program let go.
    port_->SetDtr(false);
    port_->SetRts(false);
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
  std::shared_ptr<UnitPort> port_;
};

UnitPort* UnitPorts::Last(const std::string& device) const {
  // Equal keys in a multimap keep their order of insertion, so the last of the range is the
  // newest. The empty range is ruled out first because it has no element to step back to.
  auto [first, last] = opened_.equal_range(device);
  return first == last ? nullptr : std::prev(last)->second.get();
}

// Closed ports count too, since entries are not removed on closing.
int UnitPorts::Openings(const std::string& device) const { return static_cast<int>(opened_.count(device)); }

std::unique_ptr<SerialPort> UnitPorts::Open(const std::string& device, const LineSettings& line,
                                            ModemLines lines) {
  const auto unit = units_.find(device);
  // A device plugged in with a null unit is still in the map and opens; its writes are just
  // recorded.
  if (unit == units_.end()) throw IoError(IoStatus::FileNotFound, device, "No such file or directory");
  auto port = std::make_shared<UnitPort>(device, line, unit->second);
  // A UnitPort starts with both lines off, so High has to be set here.
  port->SetDtr(lines == ModemLines::High);
  port->SetRts(lines == ModemLines::High);
  opened_.emplace(device, port);
  return std::make_unique<Handle>(port);
}

}  // namespace zebu
