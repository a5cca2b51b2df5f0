/*
 * Checks the points table for pairs of zones 1 to 40: one full row and some single cells by value,
 * then the symmetry and range of the whole table, and last the zones outside it.
 */
#include "contest/mults/zonepairs.h"

#include <gtest/gtest.h>

namespace zebu {
namespace {

TEST(ZonePairs, HoldsTheSponsorsRowsAndCellsAsGiven) {
  // The row starts at zone 1, hence the index zone - 1. Zone 5 with itself is the fifth entry, 2.
  const int row5[] = {16, 7,  11, 3,  2,  9,  9,  6,  10, 17, 20, 24, 25, 18, 20, 22, 26, 26, 24, 35,
                      32, 38, 33, 35, 31, 41, 40, 45, 54, 46, 22, 41, 19, 27, 24, 31, 38, 39, 42, 13};
  for (int zone = 1; zone <= 40; ++zone) EXPECT_EQ(ZonePairPoints(5, zone), row5[zone - 1]) << zone;
  EXPECT_EQ(ZonePairPoints(1, 40), 15);
  EXPECT_EQ(ZonePairPoints(14, 32), 55);
  EXPECT_EQ(ZonePairPoints(25, 24), 8);
  EXPECT_EQ(ZonePairPoints(12, 24), 58);
  EXPECT_EQ(ZonePairPoints(12, 13), 3);
  EXPECT_EQ(ZonePairPoints(34, 20), 3);
}

TEST(ZonePairs, IsSymmetricWithTwoWithinAZoneAndThreeTo58Between) {
  for (int a = 1; a <= 40; ++a) {
    for (int b = 1; b <= 40; ++b) {
      SCOPED_TRACE(testing::Message() << a << "-" << b);
      EXPECT_EQ(ZonePairPoints(a, b), ZonePairPoints(b, a));
      if (a == b) {
        EXPECT_EQ(ZonePairPoints(a, b), 2);
      } else {
        // Both limits occur: zones 12 and 13 give 3, zones 12 and 24 give 58.
        EXPECT_GE(ZonePairPoints(a, b), 3);
        EXPECT_LE(ZonePairPoints(a, b), 58);
      }
    }
  }
}

TEST(ZonePairs, AZoneOutsideOneTo40IsWorthNothing) {
  // One bad zone is tried in each position, just below and just above the range.
  EXPECT_EQ(ZonePairPoints(0, 5), 0);
  EXPECT_EQ(ZonePairPoints(5, 41), 0);
}

}  // namespace
}  // namespace zebu
