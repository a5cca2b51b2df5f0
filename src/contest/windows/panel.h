// Where the contest's windows stand in the right-hand panel of the main screen: the twelve columns right of
// the receive window, whose right column is W - 12 and whose bottom row is H - 7.
#pragma once

#include "tui/window.h"

namespace zebu {

// The worked-before window, rows 1 .. 6.
constexpr Rect TopWinBounds(Size screen) { return {screen.columns - 11, 1, screen.columns, 6}; }
// The multiplier window, rows 8 .. 13.
constexpr Rect BotWinBounds(Size screen) { return {screen.columns - 11, 8, screen.columns, 13}; }
// The score, three rows above the receive window's bottom row: row 15 of 25.
constexpr Rect ScoreWinBounds(Size screen) {
  return {screen.columns - 11, screen.rows - 10, screen.columns, screen.rows - 10};
}
// The rate, one row above it: row 17 of 25.
constexpr Rect RateWinBounds(Size screen) {
  return {screen.columns - 11, screen.rows - 8, screen.columns, screen.rows - 8};
}

}  // namespace zebu
