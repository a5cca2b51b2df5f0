// Hints that forms show for their keys.
#pragma once

#include "tui/window.h"

namespace zebu {

// Many terminals send Ctrl-Enter as a plain Enter; Ctrl-J is the same character everywhere, so the hint
// names it too.
constexpr std::string_view kCtrlEnterHint = "Ctrl-Enter to continue (Ctrl-J)";

// At a place of the screen, in the window's text colour.
inline void ShowCtrlEnterHint(Window& window, Point at) { window.WriteAt(at, kCtrlEnterHint); }

}  // namespace zebu
