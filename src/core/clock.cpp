/*
 * Derives the program's time from the host's clock plus a stored adjustment, and converts local
 * time to UTC by a whole number of hours. Settings are read once on construction, and the setters
 * write their changes back.
 */
#include "core/clock.h"

#include <algorithm>

#include "host/text.h"

namespace zebu {
namespace {

// Case does not matter, and any mask but the two named falls back to yymmdd.
std::string ReadDateMask(const TSettingsFile& settings) {
  std::string mask = Lower(Cut(settings.GetString("DateMask", "PROFILE"), 6));
  return mask == "mmddyy" || mask == "ddmmyy" ? mask : "yymmdd";
}

// Wide enough to reach any date of the calendar from any other.
std::chrono::seconds ReadAdjust(const TSettingsFile& settings) {
  constexpr int64_t kMost = int64_t{65536} * 86400;
  return std::chrono::seconds(
      std::clamp(ParseNumber(settings.GetRaw("Adjust", "CLOCK")).value_or(0), -kMost, kMost));
}

// Hours out of range become 0 rather than the nearest limit.
int ValidHours(int hours) { return std::abs(hours) <= TUtcClock::kMostHoursFromUtc ? hours : 0; }

}  // namespace

TUtcClock::TUtcClock(const Timer& timer, TSettingsFile& settings)
    : timer_(timer),
      settings_(settings),
      adjust_(ReadAdjust(settings)),
      hours_from_utc_(ValidHours(settings.GetInt("HoursFromUtc", "PROFILE", 0))),
      date_mask_(ReadDateMask(settings)) {}

std::chrono::sys_seconds TUtcClock::HostSeconds() const {
  return std::chrono::floor<std::chrono::seconds>(timer_.HostUtc());
}

DateTime TUtcClock::Local() const { return DateTimeOf(HostSeconds() + adjust_); }

void TUtcClock::SetLocal(DateTime now) {
  // Only the difference is kept, so the set time runs on with the host: 12:00:30 set at host time
  // 12:00:00 stores 30.
  adjust_ = MomentOf(now) - HostSeconds();
  settings_.SetString("Adjust", "CLOCK", std::to_string(adjust_.count()));
}

DateTime TUtcClock::ToUtc(DateTime local) const {
  if (hours_from_utc_ == 0) return local;
  // The sum can leave the day, so it is normalised: 22:00 plus 5 hours is 03:00 on the next date.
  return Normalised({local.date, local.time + TimeOfDay(hours_from_utc_ * 3600)});
}

void TUtcClock::SetHoursFromUtc(int hours) {
  hours_from_utc_ = ValidHours(hours);
  settings_.SetString("HoursFromUtc", "PROFILE", std::to_string(hours_from_utc_));
}

std::string TUtcClock::LocalStamp() const {
  const DateTime now = Local();
  return FormatDate("yy-mm-dd ", now.date) + FormatTime("hh:mm ", now.time);
}

}  // namespace zebu
