// Serial ports for tests: cables between two ports, with modem lines and noise, and devices that answer.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "host/serial.h"

namespace zebu {

class FakeSerialPorts;

class FakeSerialPort : public SerialPort {
 public:
  FakeSerialPort(FakeSerialPorts& ports, std::string device, LineSettings line);
  ~FakeSerialPort() override;

  const std::string& Device() const { return device_; }
  const LineSettings& Line() const { return line_; }
  bool DtrOn() const { return dtr_; }
  bool RtsOn() const { return rts_; }
  // Reports what the line has not yet sent as this says, for a line that empties as time goes by.
  void ReportUnsent(std::function<size_t()> unsent) { report_unsent_ = std::move(unsent); }
  int Discards() const { return discards_; }
  // What has been written and not yet taken by TakeWritten, for a port without a cable or device.
  std::string TakeWritten();
  // Bytes from the far end.
  void Arrive(std::string_view bytes) { input_ += bytes; }

  void SetLine(const LineSettings& line) override { line_ = line; }
  void Write(std::string_view bytes) override;
  size_t Unsent() const override { return report_unsent_ ? report_unsent_() : 0; }
  void DiscardOutput() override { ++discards_; }
  std::string_view Waiting() const override { return input_; }
  std::string Take(size_t count) override;
  void DiscardInput() override { input_.clear(); }
  void SetDtr(bool on) override { dtr_ = on; }
  void SetRts(bool on) override { rts_ = on; }
  bool Dsr() const override;
  bool Cts() const override { return true; }
  bool Gone() const override { return false; }
  void SetCrashBytes(std::string_view) override {}

 private:
  friend class FakeSerialPorts;
  FakeSerialPorts& ports_;
  std::string device_;
  LineSettings line_;
  std::string input_;
  std::string written_;
  bool dtr_ = true;
  bool rts_ = true;
  std::function<size_t()> report_unsent_;
  int discards_ = 0;
};

class FakeSerialPorts : public SerialPorts {
 public:
  // Turns what goes down a cable into what arrives at its other end.
  using Noise = std::function<std::string(std::string_view)>;
  // A device: given what was written, what it answers.
  using Device = std::function<std::string(std::string_view)>;

  // Devices "/dev/ttySn-1", as on the real host.
  std::string DefaultDevice(int number) const override { return "/dev/ttyS" + std::to_string(number - 1); }
  std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings& line,
                                   ModemLines lines) override;

  void Connect(const std::string& a, const std::string& b, Noise noise = {});
  // What `from` sends arrives at `to`, and nothing goes back: one hop of a ring.
  void ConnectOneWay(const std::string& from, const std::string& to, Noise noise = {});
  void Attach(const std::string& device, Device answer) { devices_[device] = std::move(answer); }
  // Opening this device fails.
  void Refuse(const std::string& device) { refused_.insert(device); }
  FakeSerialPort* Find(const std::string& device) const;
  // Bytes to the port of `device`, if it is open.
  void Send(const std::string& device, std::string_view bytes);

 private:
  friend class FakeSerialPort;
  void Transmit(FakeSerialPort& from, std::string_view bytes);

  std::map<std::string, FakeSerialPort*> open_;
  std::map<std::string, std::pair<std::string, Noise>> cables_;
  std::map<std::string, Device> devices_;
  std::set<std::string> refused_;
};

}  // namespace zebu
