#pragma once

#include "core/settingsfile.h"
#include "tui/ui.h"

namespace zebu {

// The terminal's bell, unless [BEEP] OK is off. It has one pitch and length, and never holds the program up.
inline void Beep(Ui& ui, const TSettingsFile& settings) {
  if (settings.GetBool("OK", "BEEP", true)) ui.Bell();
}

inline void TripleBeep(Ui& ui, const TSettingsFile& settings) {
  for (int i = 0; i < 3; ++i) Beep(ui, settings);
}

}  // namespace zebu
