/*
 * Draws the multiplier window by asking the contest to describe the entry, then writing a label
 * row and one row per band. Show keeps a reduced copy of the entry, so that Refresh can put the
 * same question again after the log has changed.
 */
#include "contest/windows/botwin.h"

#include "contest/base/contest.h"
#include "contest/windows/panel.h"
#include "host/text.h"

namespace zebu {

TBotWin::TBotWin(Ui& ui, TContest& contest, const TBeamHeadings* headings)
    : ui_(ui), contest_(contest), headings_(headings), window_(ui, BotWinBounds, {.frame = kNoFrame}) {}

void TBotWin::Show(const TQsoRecord& entry) {
  TQsoRecord scratch;
  scratch.Call = Cut(Trim(entry.Call), kCallLength);
  if (scratch.Call.empty()) return;
  scratch.RecdQth = Cut(entry.RecdQth, kQthLength);
  scratch.RecdSerial = entry.RecdSerial;
  scratch.Band = entry.Band;
  // Refresh passes this very record in as the entry, so the copy is built in scratch and stored
  // only once the entry is read.
  shown_ = scratch;
  const MultiplierView view = contest_.DescribeMultiplier(scratch);

  std::string label = view.label;
  if (!label.empty() && !view.bearing_key.empty()) label += " " + BearingText(headings_, view.bearing_key);
  label = Fit(label, 11);
  const Palette& colours = ui_.Colours();
  if (!Trim(label).empty()) {
    window_.Write(1, 2, label, colours.highlight);
    for (Band band : kBands) {
      const bool worked = view.worked[band];
      window_.Write(2 + static_cast<int>(band), 1, std::string(kBandNames[band]) + " - ", colours.window);
      window_.Write(2 + static_cast<int>(band), 6, worked ? "WORKED" : "NEEDED",
                    worked ? colours.window : colours.highlight);
    }
  } else {
    // The trailing blanks wipe what an earlier call left, here and in the band rows, where they
    // reach over WORKED or NEEDED.
    window_.Write(1, 2, "UNKNOWN!   ", colours.highlight);
    for (Band band : kBands)
      window_.Write(2 + static_cast<int>(band), 1, std::string(kBandNames[band]) + " -       ",
                    colours.window);
  }
}

void TBotWin::Refresh() {
  if (shown_) Show(*shown_);
}

}  // namespace zebu
