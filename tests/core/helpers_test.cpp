/*
 * Pins down small text conversions by example.
 */
#include "core/helpers.h"

#include <gtest/gtest.h>

namespace zebu {
namespace {

TEST(Helpers, BandOfASpotFrequency) {
  // The first three characters decide, so the number must be padded: "  7" is 40 m. Unknown or
  // empty text falls back to 20 m.
  EXPECT_EQ(BandIndexOfText("  7040.0"), Band::M40);
  EXPECT_EQ(BandIndexOfText("7040.0"), Band::M20);  // "704" is no band
  EXPECT_EQ(BandIndexOfText(" 14080.0"), Band::M20);
  EXPECT_EQ(BandIndexOfText(" 28080.0"), Band::M10);
  EXPECT_EQ(BandIndexOfText("  3580.0"), Band::M80);
  EXPECT_EQ(BandIndexOfText(""), Band::M20);
}

TEST(Helpers, CaretsAndControlCharacters) {
  EXPECT_EQ(CaretToCtrl("^M^J"), "\r\n");
  EXPECT_EQ(CaretToCtrl("^m"), "^m");
  EXPECT_EQ(CaretToCtrl("ABCDEFGHIJ^M"), "ABCDEFGHIJ");  // cut to ten first
  // A control character is shown as its code plus 64: 27 + 64 = 91 is "[".
  EXPECT_EQ(CtrlToCaret("\r\nX\x1B"), "^M^JX^[");
}

TEST(Helpers, RomanNumerals) {
  EXPECT_EQ(RomanNumeral(4), "IV");
  EXPECT_EQ(RomanNumeral(12), "XII");
}

}  // namespace
}  // namespace zebu
