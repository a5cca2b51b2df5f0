// Serial ports for tests. A device is what sits at the far end of its cable: a simulated unit that hears
// the bytes and answers through the port, a function that answers what was written, another port (with
// noise, if wanted), or a bare cable that only keeps the bytes. A host device ("/dev/...") with none of
// these is not plugged in and cannot be opened, as on the host; any other name is a cable end that a test
// has laid, and always opens.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "host/serial.h"

namespace zebu {

class FakeSerialPorts;
class FakeSerialPort;

// What sits at the far end of a cable. It hears what the program writes and answers through the port.
class SimulatedUnit {
 public:
  virtual ~SimulatedUnit() = default;
  // The bytes as the unit receives them; `line` is how the program's side of the cable is set.
  virtual void Hear(FakeSerialPort& port, std::string_view bytes, const LineSettings& line) = 0;
};

// One opening of a device. It stays readable after the program has closed it.
class FakeSerialPort final : public SerialPort {
 public:
  FakeSerialPort(FakeSerialPorts& ports, std::string device, LineSettings line, SimulatedUnit* unit);

  const std::string& Device() const { return device_; }
  const LineSettings& Line() const { return line_; }
  bool DtrOn() const { return dtr_; }
  bool RtsOn() const { return rts_; }
  bool IsOpen() const { return open_; }
  // Everything written to the port, and what has not yet been taken.
  const std::string& Written() const { return written_; }
  std::string TakeWritten() { return std::exchange(untaken_, {}); }
  const std::string& CrashBytes() const { return crash_bytes_; }
  // Bytes from the far end.
  void Arrive(std::string_view bytes) { input_ += bytes; }
  void Answer(std::string_view bytes) { input_ += bytes; }
  // Holds the next `count` bytes back, as a busy transmitter would, until output is discarded.
  void SetUnsent(size_t count) { unsent_ = count; }
  // Reports what the line has not yet sent as this says, for a line that empties as time goes by.
  void ReportUnsent(std::function<size_t()> unsent) { report_unsent_ = std::move(unsent); }
  int Discards() const { return discards_; }

  void SetLine(const LineSettings& line) override { line_ = line; }
  void Write(std::string_view bytes) override;
  size_t Unsent() const override { return report_unsent_ ? report_unsent_() : unsent_; }
  void DiscardOutput() override {
    ++discards_;
    unsent_ = 0;
  }
  std::string_view Waiting() const override { return input_; }
  std::string Take(size_t count) override;
  void DiscardInput() override { input_.clear(); }
  void SetDtr(bool on) override { dtr_ = on; }
  void SetRts(bool on) override { rts_ = on; }
  bool Dsr() const override;
  bool Cts() const override { return true; }
  bool Gone() const override { return false; }
  void SetCrashBytes(std::string_view bytes) override { crash_bytes_ = bytes; }

 private:
  friend class FakeSerialPorts;
  FakeSerialPorts& ports_;
  std::string device_;
  LineSettings line_;
  SimulatedUnit* unit_;
  std::string input_;
  std::string written_;
  std::string untaken_;
  std::string crash_bytes_;
  size_t unsent_ = 0;
  std::function<size_t()> report_unsent_;
  int discards_ = 0;
  bool dtr_ = true;
  bool rts_ = true;
  bool open_ = true;
};

class FakeSerialPorts : public SerialPorts {
 public:
  // Turns what goes down a cable into what arrives at its other end.
  using Noise = std::function<std::string(std::string_view)>;
  // A device: given what was written, what it answers.
  using Device = std::function<std::string(std::string_view)>;

  // Devices "/dev/ttySn-1", as on the real host.
  std::string DefaultDevice(int number) const override { return "/dev/ttyS" + std::to_string(number - 1); }
  // Closing the port drops DTR and RTS, as the host does.
  std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings& line,
                                   ModemLines lines) override;

  // A unit at the end of the device's cable; none makes a bare cable.
  void Plug(const std::string& device, SimulatedUnit* unit = nullptr) { units_[device] = unit; }
  void Connect(const std::string& a, const std::string& b, Noise noise = {});
  // What `from` sends arrives at `to`, and nothing goes back: one hop of a ring.
  void ConnectOneWay(const std::string& from, const std::string& to, Noise noise = {});
  void Attach(const std::string& device, Device answer) { devices_[device] = std::move(answer); }
  // Opening this device fails.
  void Refuse(const std::string& device) { refused_.insert(device); }
  // The port that is open on the device, if any.
  FakeSerialPort* Find(const std::string& device) const;
  // The port last opened on the device, open or closed.
  FakeSerialPort* Last(const std::string& device) const;
  // Everything ever written to the device, over all its openings.
  std::string AllWritten(const std::string& device) const;
  int Openings(const std::string& device) const { return static_cast<int>(opened_.count(device)); }
  // Bytes to the port of `device`, if it is open.
  void Send(const std::string& device, std::string_view bytes);

 private:
  class Handle;
  friend class FakeSerialPort;
  void Transmit(FakeSerialPort& from, std::string_view bytes);
  bool PluggedIn(const std::string& device) const {
    return !device.starts_with("/dev/") || units_.contains(device) || devices_.contains(device) ||
           cables_.contains(device);
  }

  std::map<std::string, FakeSerialPort*> open_;
  std::multimap<std::string, std::shared_ptr<FakeSerialPort>> opened_;
  std::map<std::string, SimulatedUnit*> units_;
  std::map<std::string, std::pair<std::string, Noise>> cables_;
  std::map<std::string, Device> devices_;
  std::set<std::string> refused_;
};

}  // namespace zebu
