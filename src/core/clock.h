#pragma once

#include <string>

#include "core/settingsfile.h"
#include "host/timer.h"
#include "tui/dates.h"

namespace zebu {

// The station's two clocks. The PC clock ("local") is the host's UTC plus [CLOCK] Adjust seconds, and UTC is
// the PC clock plus [PROFILE] HoursFromUtc. The host's own clock is never set.
class TUtcClock {
 public:
  static constexpr int kMostHoursFromUtc = 23;

  TUtcClock(const Timer& timer, TSettingsFile& settings);

  DateTime Local() const;
  DayNumber LocalDate() const { return Local().date; }
  TimeOfDay LocalSeconds() const { return Local().time; }
  void SetLocal(DateTime now);

  DateTime ToUtc(DateTime local) const;
  DateTime GetUtc() const { return ToUtc(Local()); }
  DayNumber UtcDate() const { return GetUtc().date; }
  TimeOfDay UtcSeconds() const { return GetUtc().time; }

  int HoursFromUtc() const { return hours_from_utc_; }
  void SetHoursFromUtc(int hours);

  // Six digits in the order of [PROFILE] DateMask.
  std::string DateText(DayNumber date) const { return FormatDate(date_mask_, date); }
  std::string UtcDateText() const { return DateText(UtcDate()); }
  std::string UtcTimeText() const { return FormatTime("hh:mm", UtcSeconds()); }
  // "yy-mm-dd hh:mm " by the PC clock, as lines of the trace and of the message log begin.
  std::string LocalStamp() const;

 private:
  std::chrono::sys_seconds HostSeconds() const;

  const Timer& timer_;
  TSettingsFile& settings_;
  std::chrono::seconds adjust_;
  int hours_from_utc_;
  std::string date_mask_;
};

}  // namespace zebu
