// COM1 to COM8: the [COMn] sections of ZEBU.INI over the host's serial ports.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/settingsfile.h"
#include "host/serial.h"

namespace zebu {

// By the values of Parity and FlowControl.
constexpr std::array<std::string_view, 5> kParityNames = {"None", "Odd", "Even", "Mark", "Space"};
constexpr std::array<std::string_view, 4> kHandshakeNames = {"None", "Xon/Xoff", "Rts/Cts", "Dtr/Dsr"};

Parity ParityCode(std::string_view text);
FlowControl HandshakeCode(std::string_view text);

class ComPorts {
 public:
  static constexpr int kCount = 8;

  ComPorts(SerialPorts& ports, const TSettingsFile& settings) : ports_(ports), settings_(settings) {}

  // Ports are numbered from 1, as in ZEBU.INI.
  static std::string Name(int number) { return "COM" + std::to_string(number); }
  std::string Device(int number) const;
  // The port's section, with `defaults` for what it leaves out.
  LineSettings Line(int number, const LineSettings& defaults = {}) const;

  // Throws IoError with the device and the reason.
  std::unique_ptr<SerialPort> Open(int number, const LineSettings& line,
                                   ModemLines lines = ModemLines::High) const;

 private:
  SerialPorts& ports_;
  const TSettingsFile& settings_;
};

}  // namespace zebu
