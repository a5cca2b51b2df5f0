// Hints that forms show for their keys.
#pragma once

#include "tui/window.h"

namespace zebu {

// Many terminals send Ctrl-Enter as a plain Enter; Ctrl-J is the same character everywhere, so the hint
// names it too, or where there is no room for both, names it alone.
constexpr std::string_view kCtrlEnterHint = "Ctrl-Enter to continue (Ctrl-J)";
constexpr std::string_view kShortCtrlEnterHint = "Ctrl-J to continue";

// At a place of the screen, in the window's text colour.
inline void ShowCtrlEnterHint(Window& window, Point at) {
  const bool fits = at.column + static_cast<int>(kCtrlEnterHint.size()) <= window.Bounds().right;
  window.WriteAt(at, fits ? kCtrlEnterHint : kShortCtrlEnterHint);
}

}  // namespace zebu
