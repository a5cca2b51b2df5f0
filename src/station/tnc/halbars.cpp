/*
 * Turns the level and offset reports of the modems into two text bars. BuildHalBars picks the
 * layout by display number, and the helpers work in half cells and clamp their input so that
 * extreme reports stay drawable. The helpers may return more than 20 characters; the final cut
 * brings both bars to width.
 */
#include "station/tnc/halbars.h"

#include <algorithm>
#include <cstdlib>

#include "host/text.h"

namespace zebu {
namespace {

constexpr char kFull = '\xDB';
constexpr char kLowerHalf = '\xDC';
constexpr char kLeftHalf = '\xDD';
constexpr char kRightHalf = '\xDE';
constexpr char kUpperHalf = '\xDF';

// A level as a row of blocks, two levels to the cell: `cells` full blocks and a half block for an odd one.
std::string LevelBar(int level, int most) {
  level = std::clamp(level, 0, most);
  std::string bar(static_cast<size_t>(level / 2), kFull);
  if (level % 2 == 1) bar += kLeftHalf;
  return bar;
}

}  // namespace

Attr OffsetAttr(int offset) {
  if (offset >= -5 && offset <= 5) return 0x02;
  if (offset >= -29 && offset <= 30) return 0x0E;
  return 0x04;
}

// 200 becomes 200 - 255 = -55; 128 becomes -127, and 255 becomes 0.
int OffsetOfReport(int value, bool reversed) {
  value &= 0xFF;
  const int offset = value <= 127 ? value : value - 255;
  return reversed ? -offset : offset;
}

std::string OffsetBar(int& offset) {
  offset = std::clamp(offset, -80, 80);
  // Places count half cells, four units of offset each. Offset 0 gives 21, the right half of
  // column 10; 4 gives 22, the left half of column 11.
  const int place = offset / 4 + 21;
  const char mark = place % 2 == 1 ? kRightHalf : kLeftHalf;
  const size_t field = static_cast<size_t>(std::max(place / 2, 1));
  return PadRight(PadLeft(std::string(1, mark), field), 21);
}

// Levels 8 and 5 give five full blocks and three upper halves; swapped, the three are lower
// halves.
std::string DiffBar(int a, int b) {
  a = std::max(a, 0);
  b = std::max(b, 0);
  // No bar is wider than its 20 cells, whatever the levels.
  const size_t shown = static_cast<size_t>(std::min(std::min(a, b), 21));
  const size_t difference = static_cast<size_t>(std::min(std::abs(a - b), 19));
  std::string bar(shown, kFull);
  bar.append(difference, a > b ? kUpperHalf : kLowerHalf);
  return PadRight(bar, 21);
}

// `low_divisor` must not be 0, since display 5 divides by it.
std::optional<HalBars> BuildHalBars(int display, const HalLevels& levels, int& offset, int low_divisor) {
  const int m = levels.mark / 3, s = levels.space / 3;
  HalBars bars;
  switch (display) {
    case 1: bars = {OffsetBar(offset), DiffBar(m, s), true}; break;
    case 2:
      bars = {OffsetBar(offset), PadRight(LevelBar((levels.mark + levels.space) / 3, 40), 21), true};
      break;
    case 3: bars = {PadRight(LevelBar(m, 39), 21), PadRight(LevelBar(s, 39), 21), false}; break;
    case 4: {
      const int space = std::clamp(s, 0, 39);
      // The space bar grows leftwards from the right edge, so its half block comes first: 5 gives
      // a right half, then two full blocks.
      std::string space_bar = space % 2 == 1 ? std::string(1, kRightHalf) : std::string();
      space_bar.append(static_cast<size_t>(space / 2), kFull);
      bars = {OffsetBar(offset), PadRight(LevelBar(m, 39), 10) + PadLeft(space_bar, 10), true};
      break;
    }
    case 5:
      bars = {DiffBar(levels.mark_lo / low_divisor, m), DiffBar(s, levels.space_hi / low_divisor), false};
      break;
    default: return std::nullopt;
  }
  bars.bar1 = Cut(bars.bar1, kBarWidth);
  bars.bar2 = Cut(bars.bar2, kBarWidth);
  return bars;
}

}  // namespace zebu
