#include "contest/windows/ratewin.h"

#include <algorithm>

#include <fmt/core.h>

#include "contest/windows/panel.h"

namespace zebu {
namespace {

int ClampedDelta(TSettingsFile& settings, std::string_view key, int fallback) {
  const int delta = std::clamp(settings.GetInt(key, "RATE", fallback), 5, 100);
  settings.SetString(key, "RATE", std::to_string(delta));
  return delta;
}

}  // namespace

TRateWin::TRateWin(Ui& ui, TSettingsFile& settings, const TUtcClock& clock, const Trace& trace)
    : TEventRate(clock, trace),
      ui_(ui),
      window_(ui, RateWinBounds, {.frame = kNoFrame}),
      delta_(ClampedDelta(settings, "DELTA", 10)),
      delta2_(ClampedDelta(settings, "DELTA2", 100)),
      rate_type_(settings.GetInt("TYPE", "RATE", 1)),
      real_time_(settings.GetBool("RealTimeRate", "PERFORMANCE", true)) {}

void TRateWin::Stamp() {
  // Counted from the newest event with its date, so a contact just before midnight is a minute ago just
  // after it, not nearly a day.
  since_ = SinceNewest();
}

void TRateWin::Tick() {
  if (!real_time_) return;
  Stamp();
  if (since_ != shown_second_) {
    shown_second_ = since_;
    Draw();
  }
}

void TRateWin::Update() {
  Stamp();
  shown_second_ = since_;
  Draw();
}

void TRateWin::Draw() {
  const Attr attr = ui_.Colours().window;
  if (rate_type_ == 1) {
    // Twelve columns hold one digit of hours; a longer pause shows as the longest that fits.
    const int64_t since = std::min<int64_t>(since_, 9 * 3600 + 59 * 60 + 59);
    window_.Write(1, 1,
                  fmt::format("{}:{:02}:{:02}{:>5}", since / 3600, since / 60 % 60, since % 60, Rate(delta_)),
                  attr);
  } else if (rate_type_ == 2) {
    window_.Write(1, 1, fmt::format("{:>5} / {}", Rate(delta_), Rate(delta2_)), attr);
  }
}

}  // namespace zebu
