// The rate window: the time since the last contact and the contacts an hour over the last few.
#pragma once

#include "contest/windows/eventrate.h"
#include "core/settingsfile.h"
#include "tui/window.h"

namespace zebu {

class TRateWin : public TEventRate {
 public:
  // [RATE] DELTA and DELTA2 are held to 5 .. 100 and written back so.
  TRateWin(Ui& ui, TSettingsFile& settings, const TUtcClock& clock, const Trace& trace);

  // About once a second: redraws when the shown second has changed, with [PERFORMANCE] RealTimeRate on.
  void Tick();
  // After a contact: redraws whatever.
  void Update();
  void Draw();

 private:
  void Stamp();

  Ui& ui_;
  Window window_;
  int delta_;
  int delta2_;
  int rate_type_;
  bool real_time_;
  int64_t since_ = 0;  // seconds since the last contact, dates counted
  int64_t shown_second_ = 0;
};

}  // namespace zebu
