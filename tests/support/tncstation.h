// What a modem needs around it in a test: settings in memory, a fake terminal and clock, and serial cables
// to simulated units.
#pragma once

#include <string>
#include <vector>

#include "station/comports.h"
#include "station/tnc/tnc.h"
#include "support/fakeunitport.h"
#include "support/nodevices.h"
#include "support/testbench.h"

namespace zebu {

struct TncStation : TestBench {
  TncStation() : TestBench({}, RecordingNotices(BoxAnswer::Esc, RecordingNotices::Failures::Kept)) {}

  UnitPorts serial_ports;
  ComPorts com_ports{serial_ports, settings};
  NoIoPorts io_ports;

  // [TNC1] Type and ComPort, and the unit on that port's device.
  void Choose(std::string_view type, int com_port, SimulatedUnit* unit) {
    settings.SetString("Type", "TNC1", type);
    settings.SetString("ComPort", "TNC1", std::to_string(com_port));
    if (com_port > 0) serial_ports.Plug(com_ports.Device(com_port), unit);
  }
  TncEnvironment Environment() {
    return {.settings = settings,
            .files = files,
            .clock = clock,
            .trace = trace,
            .notices = notices,
            .ui = ui,
            .timer = timer,
            .com_ports = com_ports,
            .io_ports = io_ports,
            .no_setup = true};
  }
  UnitPort& Port(int com_port) { return *serial_ports.Last(com_ports.Device(com_port)); }
};

// A unit that hears everything and says nothing.
class SilentUnit final : public SimulatedUnit {
 public:
  void Hear(UnitPort& /*port*/, std::string_view /*bytes*/, const LineSettings& /*line*/) override {}
};

// An AEA TNC: answers "cmd:" in command mode, frames in host mode, and takes the commands that change its
// serial settings. It hears nothing at settings other than its own.
class AeaUnit final : public SimulatedUnit {
 public:
  explicit AeaUnit(LineSettings line) : line_(line), next_(line) {}
  const LineSettings& Line() const { return line_; }
  void Hear(UnitPort& port, std::string_view bytes, const LineSettings& line) override;

 private:
  void Command(UnitPort& port, const std::string& command);

  LineSettings line_;
  LineSettings next_;
  bool host_mode_ = false;
  std::string heard_;
};

}  // namespace zebu
