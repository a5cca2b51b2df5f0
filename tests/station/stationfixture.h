// One station for tests: its own files, settings, clock and notices, on serial ports shared with others.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "station/comports.h"
#include "station/environment.h"
#include "support/fakefilesystem.h"
#include "support/fakeserial.h"
#include "support/faketimer.h"
#include "support/recordingnotices.h"

namespace zebu {

struct StationRig {
  StationRig(FakeTimer& timer, FakeSerialPorts& ports, const std::string& ini)
      : files(system), timer_(timer) {
    system.SetFile("ZEBU.INI", ini);
    settings = std::make_unique<TSettingsFile>(files, "ZEBU.INI");
    clock = std::make_unique<TUtcClock>(timer, *settings);
    trace = std::make_unique<Trace>(files, *clock, *settings);
    com_ports = std::make_unique<ComPorts>(ports, *settings);
  }
  StationEnvironment Environment() {
    return {*settings, files, *clock, *trace, notices, timer_, *com_ports, [this] { return key_waiting; }};
  }
  std::string Traced() const { return system.Bytes("ZEBU.DBG"); }

  FakeFileSystem system;
  Files files;
  FakeTimer& timer_;
  std::unique_ptr<TSettingsFile> settings;
  std::unique_ptr<TUtcClock> clock;
  std::unique_ptr<Trace> trace;
  std::unique_ptr<ComPorts> com_ports;
  RecordingNotices notices;
  bool key_waiting = false;
};

}  // namespace zebu
