// One station with a modem: files, settings, a terminal, a clock that jumps, serial ports and card ports.
#pragma once

#include <memory>
#include <string>

#include "core/clock.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "station/comports.h"
#include "station/tnc/tnc.h"
#include "support/fakefilesystem.h"
#include "support/fakeioports.h"
#include "support/fakeserial.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"
#include "support/recordingnotices.h"
#include "support/tncstation.h"
#include "tui/ui.h"

namespace zebu {

struct TncFixture {
  explicit TncFixture(const std::string& ini = "[TNC1]\r\nComPort=1\r\n") {
    disk.SetFile("ZEBU.INI", ini);
    settings = std::make_unique<TSettingsFile>(files, "ZEBU.INI");
    clock = std::make_unique<TUtcClock>(timer, *settings);
    trace = std::make_unique<Trace>(files, *clock, *settings);
    com_ports = std::make_unique<ComPorts>(serial, *settings);
  }
  TncEnvironment Environment(bool no_setup = true) {
    return {.settings = *settings,
            .files = files,
            .clock = *clock,
            .trace = *trace,
            .notices = notices,
            .ui = ui,
            .timer = timer,
            .com_ports = *com_ports,
            .io_ports = io_ports,
            .no_setup = no_setup};
  }
  std::string Setting(std::string_view key) const { return settings->GetString(key, "TNC1"); }
  std::string Traced() const { return disk.Bytes("ZEBU.DBG"); }

  FakeFileSystem disk;
  Files files{disk};
  FakeTerminal terminal;
  FakeTimer timer;
  Ui ui{terminal, timer};
  std::unique_ptr<TSettingsFile> settings;
  std::unique_ptr<TUtcClock> clock;
  std::unique_ptr<Trace> trace;
  FakeSerialPorts serial;
  FakeIoPorts io_ports;
  std::unique_ptr<ComPorts> com_ports;
  RecordingNotices notices{BoxAnswer::Esc, RecordingNotices::Failures::Kept};
};

}  // namespace zebu
