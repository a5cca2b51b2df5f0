// One station for tests: its own files, settings, clock and notices, on serial ports shared with others.
#pragma once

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

// The members are built in the order they are declared, and each needs earlier ones: files the
// system, settings the files, the clock the timer and settings. Moving one up would hand out an
// object that does not exist yet.
struct StationRig {
  // The timer and ports belong to the caller and must outlive the rig.
  StationRig(FakeTimer& timer, FakeSerialPorts& ports, const std::string& ini)
      : system({{"ZEBU.INI", ini}}), timer_(timer), clock(timer, settings), com_ports(ports, settings) {}
  StationEnvironment Environment() {
    return {settings, files, clock, trace, notices, timer_, com_ports, [this] { return key_waiting; }};
  }
  std::string Traced() const { return system.Bytes("ZEBU.DBG"); }

  FakeFileSystem system;
  Files files{system};
  FakeTimer& timer_;
  TSettingsFile settings{files, "ZEBU.INI"};
  TUtcClock clock;
  Trace trace{files, clock, settings};
  ComPorts com_ports;
  RecordingNotices notices;
  // Looked up at each call of the environment's key callback, so a test can change it after a
  // radio or network was created.
  bool key_waiting = false;
};

}  // namespace zebu
