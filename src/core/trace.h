#pragma once

#include <string_view>

#include "core/clock.h"
#include "core/settingsfile.h"
#include "host/files.h"

namespace zebu {

// ZEBU.DBG: one dated line for each event. The file is closed after every line.
class Trace {
 public:
  Trace(Files& files, const TUtcClock& clock, const TSettingsFile& settings)
      : files_(files), clock_(clock), settings_(settings) {}

  // A line that cannot be written is dropped: failures are traced, so tracing must not fail.
  void TraceLine(std::string_view text) const;
  // Whether [DEBUG] asks for the details of a routine, such as "DISKIO.LOADDATA".
  bool Wants(std::string_view routine) const { return settings_.GetBool(routine, "DEBUG", false); }

 private:
  Files& files_;
  const TUtcClock& clock_;
  const TSettingsFile& settings_;
};

}  // namespace zebu
