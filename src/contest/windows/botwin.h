// The multiplier window: what the call being entered would count for, its beam heading, and per band whether
// that is worked already or still needed. What it counts for is the contest's to say.
#pragma once

#include <optional>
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
  // The entry shown last, shown again after a change of the log.
  void Refresh();

 private:
  Ui& ui_;
  TContest& contest_;
  const TBeamHeadings* headings_;
  Window window_;
  std::optional<TQsoRecord> shown_;
};

}  // namespace zebu
