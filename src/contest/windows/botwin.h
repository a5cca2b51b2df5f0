// The multiplier window: what the call being entered would count for, its beam heading, and per band whether
// that is worked already or still needed. What it counts for is the contest's to say.
#pragma once

#include <string_view>

#include "contest/base/headings.h"
#include "core/log/qsorecord.h"
#include "tui/window.h"

namespace zebu {

class TContest;

class TBotWin {
 public:
  TBotWin(Ui& ui, TContest& contest, const TBeamHeadings* headings);

  // What the entry's call would count for with the entry's exchange: its QTH, and in the contests whose
  // multiplier lies in another field, that field (the year licensed of the SCC). An empty call changes
  // nothing.
  void Show(const TQsoRecord& entry);

 private:
  Ui& ui_;
  TContest& contest_;
  const TBeamHeadings* headings_;
  Window window_;
};

}  // namespace zebu
