/*
 * Checks the functions that turn tuning offsets and tone levels into bars of full and half block
 * characters. An offset report is first made a signed offset, which then gets a bar and a colour;
 * levels are divided by a scale and drawn in the way the display number selects. The offset is
 * passed by reference and comes back clamped from OffsetBar.
 */
#include "station/tnc/halbars.h"

#include <gtest/gtest.h>

namespace zebu {
namespace {

TEST(HalBars, TheOffsetBarPutsAHalfBlockAtTheOffsetsPlace) {
  const struct {
    int offset, clamped;
    std::string bar;
  } cases[] = {
      {0, 0, std::string(9, ' ') + '\xDE' + std::string(11, ' ')},
      {-80, -80, '\xDE' + std::string(20, ' ')},
      {80, 80, std::string(19, ' ') + '\xDE' + ' '},
      {4, 4, std::string(10, ' ') + '\xDD' + std::string(10, ' ')},
      {127, 80, std::string(19, ' ') + '\xDE' + ' '},
      {-127, -80, '\xDE' + std::string(20, ' ')},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.offset);
    int offset = one.offset;
    // The bar must be built first, since this call clamps the offset the next line checks.
    EXPECT_EQ(OffsetBar(offset), one.bar);
    EXPECT_EQ(offset, one.clamped);
  }
}

TEST(HalBars, OffsetsArriveAsBytesAndTakeTheirColour) {
  EXPECT_EQ(OffsetOfReport(254, false), -1);
  EXPECT_EQ(OffsetOfReport(254, true), 1);
  EXPECT_EQ(OffsetOfReport(100, false), 100);
  // Negative offsets are the byte less 255, not 256: 200 - 255 = -55.
  EXPECT_EQ(OffsetOfReport(200, false), -55);
  EXPECT_EQ(OffsetAttr(-1), 0x02);
  EXPECT_EQ(OffsetAttr(30), 0x0E);
  EXPECT_EQ(OffsetAttr(-30), 0x04);
  EXPECT_EQ(OffsetAttr(100), 0x04);
}

TEST(HalBars, EachDisplayBuildsItsBars) {
  int offset = 0;
  const HalLevels levels{.mark_lo = 60, .mark = 90, .space = 30, .space_hi = 12};
  EXPECT_EQ(BuildHalBars(0, levels, offset, 3), std::nullopt);
  // Zero centre: mark 30 against space 10.
  EXPECT_EQ(BuildHalBars(1, levels, offset, 3)->bar2, std::string(10, '\xDB') + std::string(10, '\xDF'));
  // One bar of (90 + 30) / 3 = 40 half cells.
  EXPECT_EQ(BuildHalBars(2, levels, offset, 3)->bar2, std::string(20, '\xDB'));
  const HalBars two = *BuildHalBars(3, {.mark = 21, .space = 9}, offset, 3);
  // 21 / 3 = 7 half cells, three full and one half; 9 / 3 = 3 gives one full and one half.
  EXPECT_EQ(two.bar1, std::string(3, '\xDB') + '\xDD' + std::string(16, ' '));
  EXPECT_EQ(two.bar2, "\xDB\xDD" + std::string(18, ' '));
  // Here the space level grows from the right end: 4 mark cells, 14 blanks, 2 space cells.
  EXPECT_EQ(BuildHalBars(4, {.mark = 21, .space = 9}, offset, 3)->bar2,
            std::string(3, '\xDB') + '\xDD' + std::string(14, ' ') + "\xDE\xDB");
  // Outer levels: 60 / 6 = 10 against 30, and 10 against 12 / 6 = 2.
  const HalBars outer = *BuildHalBars(5, levels, offset, 6);
  EXPECT_EQ(outer.bar1, std::string(10, '\xDB') + std::string(10, '\xDC'));
  EXPECT_EQ(outer.bar2, std::string(2, '\xDB') + std::string(8, '\xDF') + std::string(10, ' '));
}

TEST(HalBars, NoLevelOrOffsetMakesABarWiderThanItsCells) {
  for (int display = 1; display <= 5; ++display) {
    for (int level : {-300, -1, 0, 1, 59, 60, 61, 119, 120, 255, 1000}) {
      for (int offset_in : {-1000, -81, 0, 81, 1000}) {
        int offset = offset_in;
        // Display 0 gives no bars, so only 1 to 5 may be dereferenced. The levels run past both
        // ends, with 255 - 1000 = -745 as the lowest.
        const HalBars bars = *BuildHalBars(display, {level, level, 255 - level, level}, offset, 3);
        EXPECT_LE(bars.bar1.size(), kBarWidth);
        EXPECT_LE(bars.bar2.size(), kBarWidth);
        EXPECT_LE(std::abs(offset), 1000);
      }
    }
  }
}

}  // namespace
}  // namespace zebu
