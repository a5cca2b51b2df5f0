#pragma once

#include "host/terminal.h"

namespace zebu {

// A part of the screen by its first and last columns and rows.
struct Rect {
  int left = 1;
  int top = 1;
  int right = 80;
  int bottom = 25;

  constexpr int Width() const { return right - left + 1; }
  constexpr int Height() const { return bottom - top + 1; }
  constexpr bool Contains(Point point) const {
    return point.column >= left && point.column <= right && point.row >= top && point.row <= bottom;
  }
  bool operator==(const Rect&) const = default;
};

// The least screen that the programs are drawn for.
constexpr Size kLeastScreen{80, 25};

}  // namespace zebu
