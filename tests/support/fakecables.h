// Serial cables in memory, with modem lines. A device is joined to another device (a null-modem cable: what
// one sends the other receives, DTR shows as the other's DSR and RTS as its CTS), to a scripted unit, or to
// nothing, when the test itself reads what was sent and puts in what arrives. Bytes move at once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/ioerror.h"
#include "host/serial.h"

namespace zebu {

// Something at the far end of a cable.
class FakeUnit {
 public:
  virtual ~FakeUnit() = default;
  // Given what the program has just sent; gives what the unit answers at once.
  virtual std::string Hear(std::string_view bytes) = 0;
};

// Answers each expected text, once it has been heard in full, with its reply, in the order given.
class ScriptedUnit : public FakeUnit {
 public:
  ScriptedUnit(std::vector<std::pair<std::string, std::string>> script) : script_(std::move(script)) {}

  std::string Hear(std::string_view bytes) override;
  // Everything that the unit was sent.
  const std::string& Heard() const { return heard_; }
  bool Done() const { return next_ == script_.size(); }

 private:
  std::vector<std::pair<std::string, std::string>> script_;
  size_t next_ = 0;
  size_t matched_up_to_ = 0;
  std::string heard_;
};

class FakeCables : public SerialPorts {
 public:
  // Makes a device that can be opened. It is joined to nothing until Join or Attach.
  void Plug(const std::string& device);
  void Join(const std::string& a, const std::string& b);
  void Attach(const std::string& device, FakeUnit& unit);
  // The device vanishes: an open port is Gone() until it is plugged back in.
  void Unplug(const std::string& device);
  // Opening the device fails, with this reason.
  void RefuseOpen(const std::string& device, const std::string& reason);

  // What the program has sent on a device that is joined to nothing, taken.
  std::string TakeSent(const std::string& device);
  // Bytes arriving at the device.
  void Arrive(const std::string& device, std::string_view bytes);
  // The lines that the far end drives, when it is no other device.
  void SetDsr(const std::string& device, bool on);
  void SetCts(const std::string& device, bool on);

  bool IsOpen(const std::string& device) const;
  int Opens(const std::string& device) const;
  bool Dtr(const std::string& device) const;
  bool Rts(const std::string& device) const;
  LineSettings Line(const std::string& device) const;
  std::string CrashBytes(const std::string& device) const;

  // "COM1" to "COM8".
  std::string DefaultDevice(int number) const override;
  std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings& line,
                                   ModemLines lines) override;

 private:
  friend class FakeCablePort;
  struct Device {
    bool present = true;
    bool open = false;
    int opens = 0;
    std::optional<std::string> refusal;
    std::string waiting;
    std::string sent;
    bool dtr = false, rts = false;
    bool dsr = true, cts = true;
    std::string peer;
    FakeUnit* unit = nullptr;
    LineSettings line;
    std::string crash_bytes;
  };

  Device& At(const std::string& device);
  const Device& At(const std::string& device) const;
  void Send(const std::string& device, std::string_view bytes);

  std::map<std::string, Device> devices_;
};

}  // namespace zebu
