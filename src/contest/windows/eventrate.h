// The times of the last 100 events, and the rate at which they came.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/clock.h"
#include "core/trace.h"

namespace zebu {

class TEventRate {
 public:
  static constexpr int kSlots = 100;

  TEventRate(const TUtcClock& clock, const Trace& trace);
  virtual ~TEventRate() = default;

  void AddEvent(DateTime when);
  // Seconds from the first event's day on, so that midnight is no step back.
  int64_t DateTimeToSeconds(DateTime when) const;
  // The span of the nth newest event (1 = the newest) to now, counting both ends' seconds, so that it is
  // never 0 for an event that has happened; at least the newest, at most the oldest kept.
  int64_t Elapsed(int n) const;
  // Events an hour over the newest n, at most 999; 0 without events.
  int Rate(int n) const;
  // Seconds from the newest event to now; without events, from the moment this was made.
  int64_t SinceNewest() const;

 private:
  // Now less the time of the nth newest event.
  int64_t FromNow(int n) const;

  const TUtcClock& clock_;
  const Trace& trace_;
  std::array<int64_t, kSlots> times_{};  // newest first
  DateTime made_;                        // an empty log counts the time since its last contact from here
  DayNumber start_date_;
  int count_ = 0;
};

}  // namespace zebu
