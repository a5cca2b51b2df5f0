// Time, and the one place where the program sleeps.
#pragma once

#include <chrono>
#include <cstdint>

namespace zebu {

using namespace std::chrono_literals;

// The unit of the time-outs in ZEBU.INI: 55 ms, about 18 to the second.
using Ticks = std::chrono::duration<int64_t, std::ratio<55, 1000>>;
using Duration = std::chrono::steady_clock::duration;
using Instant = std::chrono::steady_clock::time_point;
using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

constexpr Instant kNever = Instant::max();

class Timer {
 public:
  virtual ~Timer() = default;

  // The monotonic clock.
  virtual Instant Now() const = 0;
  // The host's calendar clock, in UTC.
  virtual WallTime HostUtc() const = 0;

  // Sleeps until the deadline, or until there is news: new bytes from the terminal or a port, a port that has
  // sent its last byte, a resize, a request to end. Bytes that were already waiting are no news. Every open
  // port is drained into its buffer and fed from its queue meanwhile, also when the deadline has passed.
  virtual void WaitForNews(Instant deadline) = 0;

  // Waits until `done()` holds, for at most `limit`; tells whether it does.
  template <class Condition>
  bool WaitUntil(Duration limit, Condition done) {
    const Instant deadline = Now() + limit;
    while (!done()) {
      if (Now() >= deadline) return false;
      WaitForNews(deadline);
    }
    return true;
  }

  void Sleep(Duration time) {
    WaitUntil(time, [] { return false; });
  }
};

}  // namespace zebu
