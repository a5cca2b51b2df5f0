// The score window, and the operator's own messages for scores passed.
#pragma once

#include <cstdint>

#include "core/notices.h"
#include "core/settingsfile.h"
#include "tui/window.h"

namespace zebu {

class TScoreWin {
 public:
  TScoreWin(Ui& ui, TSettingsFile& settings, Notices& notices);

  // Shows the score right-aligned in twelve columns, then fires the score messages it has passed.
  void Update(int64_t score);

 private:
  Ui& ui_;
  TSettingsFile& settings_;
  Notices& notices_;
  Window window_;
};

// [SCORE MESSAGES] M1 .. M10 name sections of ZEBU.INI. A section whose USED is false and whose Score is
// below the score shows its MSG on the message line once: its USED becomes "Yes".
void ScoreMessages(TSettingsFile& settings, Notices& notices, int64_t score);

}  // namespace zebu
