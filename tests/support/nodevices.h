// No devices: serial ports that are not there and I/O ports that may not be claimed, for the tests whose
// station has no modem, no radio and no card.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ioports.h"
#include "host/serial.h"

namespace zebu {

class NoSerialPorts : public SerialPorts {
 public:
  std::string DefaultDevice(int number) const override { return "/dev/ttyS" + std::to_string(number - 1); }
  std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings&, ModemLines) override {
    throw IoError(IoStatus::FileNotFound, device, "no such device");
  }
};

class NoIoPorts : public IoPorts {
 public:
  std::optional<std::string> Claim(uint16_t, int) override { return "no ports here"; }
  uint8_t In8(uint16_t) override { return 0xFF; }
  uint16_t In16(uint16_t) override { return 0xFFFF; }
  void Out8(uint16_t, uint8_t) override {}
  void Out16(uint16_t, uint16_t) override {}
  void SetCrashWrites(const std::vector<PortWrite>&) override {}
};

}  // namespace zebu
