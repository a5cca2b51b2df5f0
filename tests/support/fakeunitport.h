// Serial ports for tests, each with a simulated unit at the other end of the cable.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/serial.h"

namespace zebu {

class UnitPort;

// What sits at the far end of a cable. It hears what the program writes and answers through the port.
class SimulatedUnit {
 public:
  virtual ~SimulatedUnit() = default;
  // The bytes as the unit receives them; `line` is how the program's side of the cable is set.
  virtual void Hear(UnitPort& port, std::string_view bytes, const LineSettings& line) = 0;
};

// The port keeps everything written to it, so that a test can compare the bytes with a table.
class UnitPort final : public SerialPort {
 public:
  UnitPort(std::string device, const LineSettings& line, SimulatedUnit* unit)
      : device_(std::move(device)), line_(line), unit_(unit) {}

  // The unit's side.
  void Answer(std::string_view bytes) { received_ += bytes; }
  const LineSettings& Line() const { return line_; }

  // The test's side.
  const std::string& Written() const { return written_; }
  std::string TakeWritten() { return std::exchange(written_, {}); }
  const std::string& CrashBytes() const { return crash_bytes_; }
  bool DtrOn() const { return dtr_; }
  bool RtsOn() const { return rts_; }

  void SetLine(const LineSettings& line) override { line_ = line; }
  void Write(std::string_view bytes) override {
    written_ += bytes;
    if (unit_) unit_->Hear(*this, bytes, line_);
  }
  size_t Unsent() const override { return 0; }
  void DiscardOutput() override {}
  std::string_view Waiting() const override { return received_; }
  std::string Take(size_t count) override {
    std::string taken = received_.substr(0, count);
    received_.erase(0, taken.size());
    return taken;
  }
  void DiscardInput() override { received_.clear(); }
  void SetDtr(bool on) override { dtr_ = on; }
  void SetRts(bool on) override { rts_ = on; }
  bool Dsr() const override { return true; }
  bool Cts() const override { return true; }
  bool Gone() const override { return false; }
  void SetCrashBytes(std::string_view bytes) override { crash_bytes_ = bytes; }

 private:
  std::string device_;
  LineSettings line_;
  SimulatedUnit* unit_;
  std::string written_;
  std::string received_;
  std::string crash_bytes_;
  bool dtr_ = false;
  bool rts_ = false;
};

// Devices by name, each with its unit, or none; a device that is not plugged in cannot be opened.
class UnitPorts final : public SerialPorts {
 public:
  void Plug(const std::string& device, SimulatedUnit* unit) { units_[device] = unit; }
  // The port last opened on the device; it stays readable after the program has closed it.
  UnitPort* Last(const std::string& device) const;
  int Openings(const std::string& device) const;

  std::string DefaultDevice(int number) const override { return "/dev/ttyS" + std::to_string(number - 1); }
  std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings& line,
                                   ModemLines lines) override;

 private:
  class Handle;
  std::map<std::string, SimulatedUnit*> units_;
  std::multimap<std::string, std::shared_ptr<UnitPort>> opened_;
};

}  // namespace zebu
