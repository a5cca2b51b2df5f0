// What the station's radio, network and cluster terminal work with.
#pragma once

#include <functional>

#include "core/clock.h"
#include "core/notices.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/files.h"
#include "host/timer.h"
#include "station/comports.h"

namespace zebu {

struct StationEnvironment {
  TSettingsFile& settings;
  Files& files;
  TUtcClock& clock;
  const Trace& trace;
  Notices& notices;
  Timer& timer;
  const ComPorts& com_ports;
  // Whether the operator has pressed a key: a long wait on a device gives way to it.
  std::function<bool()> key_waiting = [] { return false; };
};

}  // namespace zebu
