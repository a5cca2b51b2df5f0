// The tuning bars of the HAL modems, built from their level and offset reports. Pure functions over
// numbers, so that a report with any values at all gives bars of their fixed width and nothing else.
#pragma once

#include <optional>
#include <string>

#include "host/terminal.h"

namespace zebu {

// A bar as the tuning display shows it: 20 characters at most.
constexpr size_t kBarWidth = 20;

// The four levels of the last report, each already reduced by the display scale.
struct HalLevels {
  int mark_lo = 0;
  int mark = 1;
  int space = 1;
  int space_hi = 0;
};

// The offset's colour: green near zero, yellow further out, red far off.
Attr OffsetAttr(int offset);
// The offset as it arrives: 0..127 above the centre, 128..255 below it.
int OffsetOfReport(int value, bool reversed);

// A half block at the offset's place in 21 columns; the offset is first clamped to -80..80.
std::string OffsetBar(int& offset);
// The smaller level as full blocks, then their difference (at most 19) as half blocks pointing to the larger.
std::string DiffBar(int a, int b);

struct HalBars {
  std::string bar1, bar2;
  bool offset_in_bar1 = false;  // bar 1 shows the offset, in its colour
};

// The bars for the tuning display `display` (0..5); display 0 gives nothing, and the caller keeps the old
// bars. `offset` is clamped where a display shows it. `low_divisor` scales the outer levels of display 5.
std::optional<HalBars> BuildHalBars(int display, const HalLevels& levels, int& offset, int low_divisor);

}  // namespace zebu
