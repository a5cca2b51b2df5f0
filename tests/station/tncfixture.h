// One station with a modem: files, settings, a terminal, a clock that jumps, serial ports and card ports.
#pragma once

#include <string>

#include "station/comports.h"
#include "station/tnc/tnc.h"
#include "support/fakeioports.h"
#include "support/fakeserial.h"
#include "support/testbench.h"

namespace zebu {

// The bench is built before the members here, so its settings are ready when com_ports takes them.
struct TncFixture : TestBench {
  explicit TncFixture(const std::string& ini = "[TNC1]\r\nComPort=1\r\n")
      : TestBench({{"ZEBU.INI", ini}}, RecordingNotices(BoxAnswer::Esc, RecordingNotices::Failures::Kept)) {}
  // The caller gets its own environment and can fill in more, such as a callback, before creating
  // the modem. The names must stay in the order in which TncEnvironment declares them.
  TncEnvironment Environment(bool no_setup = true) {
    return {.settings = settings,
            .files = files,
            .clock = clock,
            .trace = trace,
            .notices = notices,
            .ui = ui,
            .timer = timer,
            .com_ports = com_ports,
            .io_ports = io_ports,
            .no_setup = no_setup};
  }
  std::string Setting(std::string_view key) const { return settings.GetString(key, "TNC1"); }
  std::string Traced() const { return disk.Bytes("ZEBU.DBG"); }

  // Must stay above com_ports, which is built from it.
  FakeSerialPorts serial;
  FakeIoPorts io_ports;
  ComPorts com_ports{serial, settings};
};

}  // namespace zebu
