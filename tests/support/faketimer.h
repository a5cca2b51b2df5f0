// A clock for tests that jumps to the next deadline instead of sleeping, so a long time-out costs nothing.
#pragma once

#include <functional>

#include "host/timer.h"

namespace zebu {

class FakeTimer : public Timer {
 public:
  FakeTimer() = default;
  // `news` tells whether input is waiting, such as FakeTerminal::InputWaiting; then a wait returns at once.
  explicit FakeTimer(std::function<bool()> news) : news_(std::move(news)) {}

  void SetNews(std::function<bool()> news) { news_ = std::move(news); }
  void Advance(Duration time) { now_ += time; }
  void SetHostUtc(WallTime utc) { host_utc_ = utc; }
  int Waits() const { return waits_; }

  Instant Now() const override { return now_; }
  // The host's clock runs along with the monotonic one.
  WallTime HostUtc() const override {
    return host_utc_ + std::chrono::duration_cast<std::chrono::milliseconds>(now_ - Instant{});
  }
  // Throws std::logic_error for a wait without a deadline and without news, which would never end.
  void WaitForNews(Instant deadline) override;

 private:
  std::function<bool()> news_;
  Instant now_{};
  WallTime host_utc_{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}};
  int waits_ = 0;
};

}  // namespace zebu
