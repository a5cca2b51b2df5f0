/*
 * Keeps event times as seconds counted from the first event's day and derives spans and rates from
 * them. AddEvent sets that day and puts the newest time in front; the queries measure from the
 * clock's present time back to a stored slot.
 */
#include "contest/windows/eventrate.h"

#include <algorithm>

#include <fmt/core.h>

namespace zebu {

TEventRate::TEventRate(const TUtcClock& clock, const Trace& trace)
    : clock_(clock), trace_(trace), made_(clock.GetUtc()), start_date_(made_.date) {}

void TEventRate::AddEvent(DateTime when) {
  // The base day may change only here, while no stored time depends on it.
  if (count_ == 0) {
    start_date_ = when.date;
    times_.fill(DateTimeToSeconds(when));
  } else {
    std::shift_right(times_.begin(), times_.end(), 1);
    times_[0] = DateTimeToSeconds(when);
  }
  count_ = std::min(count_ + 1, kSlots);
}

int64_t TEventRate::DateTimeToSeconds(DateTime when) const {
  const int64_t days = static_cast<int64_t>(when.date) - static_cast<int64_t>(start_date_);
  if ((days > 1 || days < -1) && trace_.Wants("EVENTRAT.DATETIMETOSECONDS")) {
    trace_.TraceLine(fmt::format("EVENTRAT: DateDiff Warning StrtTm:{} EvtDt:{} EvtTm:{} ",
                                 FormatDate("yyyy-mm-dd", start_date_), FormatDate("yyyy-mm-dd", when.date),
                                 FormatTime("hh:mm:ss", when.time)));
  }
  return days * 86400 + when.time.count();
}

int64_t TEventRate::FromNow(int n) const {
  // Without events this still gives slot 0, so callers must test count_ themselves.
  const int k = std::max(std::min(n, count_), 1);
  return DateTimeToSeconds(clock_.GetUtc()) - times_[static_cast<size_t>(k - 1)];
}

int64_t TEventRate::SinceNewest() const {
  if (count_ == 0) return std::abs(DateTimeToSeconds(clock_.GetUtc()) - DateTimeToSeconds(made_));
  return std::abs(FromNow(1));
}

int64_t TEventRate::Elapsed(int n) const { return std::abs(FromNow(n) + 1); }

int TEventRate::Rate(int n) const {
  const int k = std::min(n, count_);
  const int64_t elapsed = Elapsed(k);
  // An event stamped one second ahead of the clock makes the span 0, which must not divide.
  // Otherwise 10 events in 301 seconds give 36000 / 301 = 119.
  if (elapsed == 0 || k <= 0) return 0;
  return static_cast<int>(std::min<int64_t>(k * 3600 / elapsed, 999));
}

}  // namespace zebu
