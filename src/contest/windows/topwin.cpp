/*
 * Writes a call and its contact time on each band, taken from the dupe table, and remembers the
 * call so that Refresh can look it up again.
 */
#include "contest/windows/topwin.h"

#include "contest/windows/panel.h"
#include "host/text.h"

namespace zebu {

TTopWin::TTopWin(Ui& ui, const TDupeTable& dupes)
    : ui_(ui), dupes_(dupes), window_(ui, TopWinBounds, {.frame = kNoFrame}) {}

void TTopWin::Show(std::string_view call) {
  const std::string trimmed = Trim(call);
  if (trimmed.empty()) return;
  // In Refresh the argument views this same string, so it is overwritten only from the trimmed
  // copy.
  shown_ = trimmed;
  const Palette& colours = ui_.Colours();
  window_.Write(1, 2, PadRight(trimmed, 11), colours.highlight);
  const TDupeEntry entry = dupes_.Lookup(trimmed);
  for (Band band : kBands) {
    const int32_t time = entry.BandTimes[band];
    // Time 0 is a contact at midnight; only a negative time means none.
    const bool worked = time >= 0;
    const std::string when = worked ? FormatTime("hhmm", TimeOfDay{time}) : "    ";
    window_.Write(2 + static_cast<int>(band), 1, std::string(kBandNames[band]) + " - " + when,
                  worked ? colours.window : colours.highlight);
  }
}

void TTopWin::Refresh() { Show(shown_); }

}  // namespace zebu
