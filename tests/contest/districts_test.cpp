/*
 * Checks how a call gives its call area, a digit from 0 to 9, and how a sheet marks areas by band,
 * gives marks back and prints them. A sheet may be given a function that reduces a call first, and
 * without one the call is used as it stands. The report puts the sheets side by side, and the
 * contest decides which columns appear.
 */
#include "contest/mults/districts.h"

#include <gtest/gtest.h>

#include "host/text.h"

namespace zebu {
namespace {

// Stands in for the country object: a call worked from another area counts in that area.
std::string Reduce(std::string_view call) {
  if (call == "W1AW/6") return "W6";
  if (call == "KH6/W1AW") return "KH6";
  if (call == "WA/ABC") return "WA";
  return std::string(call);
}

TEST(Districts, TakeTheLastDigitOfTheHomeCall) {
  struct Case {
    std::string_view call;
    int district;
  };
  // KH6/W1AW gives 6 because the reduced form KH6 is read first, whereas the last digit of the
  // whole call is 1.
  for (const Case& c : {Case{"W1AW", 1}, Case{" K9XX ", 9}, Case{"W1AW/6", 6}, Case{"KH6/W1AW", 6},
                        Case{"WA/ABC", kNoDistrict}, Case{"", kNoDistrict}}) {
    EXPECT_EQ(DistrictOf(c.call, Reduce), c.district) << c.call;
  }
  // The reduced form has no digit, so the call as given decides.
  EXPECT_EQ(DistrictOf("WA/AB3C", [](std::string_view) { return std::string("WA"); }), 3);
  // Without a reducer the last digit of the whole text counts, here the 6 behind the stroke.
  EXPECT_EQ(DistrictOf("W1AW/6", {}), 6);
}

TEST(Districts, MarkAnAreaNewPerBandAndOnceInTheContest) {
  TDistrictSheet w(Reduce);
  EXPECT_TRUE(w.MarkIfNew("W6AA", Band::M20));
  EXPECT_TRUE(w.MarkIfNew("K6BB", Band::M15));
  EXPECT_FALSE(w.MarkIfNew("N6CC", Band::M15));
  TDistrictSheet any;
  EXPECT_TRUE(any.MarkIfNew("W6AA", BandSlot::Any()));
  EXPECT_FALSE(any.MarkIfNew("K6BB", BandSlot::Any()));
  EXPECT_FALSE(any.MarkIfNew("WAXX", BandSlot::Any()));
  // Area 6 is marked on two bands but counts once for the contest.
  EXPECT_EQ(w.CountOnBand(BandSlot::Any()), 1);
  EXPECT_EQ(w.BandMarks(6), "..**.");
  // Areas end at 9, so 10 is answered with false.
  EXPECT_FALSE(w.IsMarked(10, BandSlot::Any()));
}

TEST(Districts, ClearAMarkOnlyWhenNoContactHoldsIt) {
  TDistrictSheet w;
  w.MarkCall("W6AA", Band::M20);
  w.MarkCall("K6BB", Band::M20);
  // Two contacts hold area 6 on this band, so the first Unmark leaves one and the mark stays.
  w.Unmark(6, Band::M20);
  EXPECT_TRUE(w.IsMarked(6, Band::M20));
  w.Unmark(6, Band::M20);
  EXPECT_FALSE(w.IsMarked(6, BandSlot::Any()));
  w.MarkCall("W6AA", Band::M20);
  w.MarkCall("W6AA", Band::M15);
  w.Unmark(6, Band::M20);
  // The contact on 15 m still holds the area, so clearing 20 m must not clear the mark for the
  // whole contest.
  EXPECT_TRUE(w.IsMarked(6, BandSlot::Any()));
}

TEST(Districts, WriteTheTableOfTheContest) {
  TDistrictSheet w, ve, vk, ja, zl;
  w.MarkCall("W6AA", Band::M20);
  zl.MarkCall("ZL2AA", Band::M80);
  const DistrictSheets sheets{&w, &ve, &vk, &ja, &zl};

  // Splitting at the line feed leaves the carriage return on each piece, so the expected lines end
  // with it.
  auto volta = Split(DistrictReportText(Contest::Volta, sheets, "I1XYZ"), '\n');
  ASSERT_EQ(volta.size(), 16u);
  EXPECT_EQ(volta[0], PadRight("Districts Multiplier sheet for I1XYZ", 70) + "Page 1\r");
  EXPECT_EQ(volta[2], "    USA       CAN       AUS       JAP       ZL \r");
  // Area 0 has no cell in the ZL column, while area 2 has one. Area n stands in piece 4 + n.
  EXPECT_EQ(volta[4], " 0|.....|  0|.....|  0|.....|  0|.....|\r");
  EXPECT_EQ(volta[6], " 2|.....|  2|.....|  2|.....|  2|.....|  2|*....|\r");
  EXPECT_EQ(volta[10], " 6|..*..|  6|.....|  6|.....|  6|.....|\r");
  EXPECT_EQ(volta[14], "\f\r");

  auto bartg = DistrictRows(Contest::Bartg, sheets);
  ASSERT_EQ(bartg.size(), 10u);
  EXPECT_EQ(bartg[2], "2|.....|  2|.....|  2|.....|  2|.....|");
  EXPECT_TRUE(DistrictRows(Contest::Cqww, sheets).empty());
  auto cqww = Split(DistrictReportText(Contest::Cqww, sheets, ""), '\n');
  EXPECT_EQ(cqww.size(), 4u);  // the title, an empty line and the form feed with its line end
}

}  // namespace
}  // namespace zebu
