/*
 * Checks the table of worked calls: where a call is placed, when a contact is a dupe, how contacts
 * are taken back, and how calls are listed and printed. AddQso places a call by its hash, moves up
 * when the row is taken, and returns true for a dupe. Each call has one entry with separate counts
 * and times for the bands. Lookups and the dupe sheets read these same entries, so printing must
 * not move them.
 */
#include "contest/mults/dupetable.h"

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/failures.h"
#include "host/text.h"

namespace zebu {
namespace {

// The default time serves the tests that do not look at it.
TQsoRecord Qso(std::string call, Band band, int seconds = 3600) {
  TQsoRecord qso;
  qso.Call = std::move(call);
  qso.Band = band;
  qso.Time = TimeOfDay(seconds);
  return qso;
}

TEST(DupeTable, HashesByTheLastThreeCharacters) {
  // Blanks around the call do not change its row, and K1A and the empty call both give row 0.
  EXPECT_EQ(TDupeTable::DupeHash("W1AW", 1500), 733);
  EXPECT_EQ(TDupeTable::DupeHash(" W1AW ", 1500), 733);
  EXPECT_EQ(TDupeTable::DupeHash("K1A", 1500), 0);
  EXPECT_EQ(TDupeTable::DupeHash("", 1500), 0);
}

TEST(DupeTable, ShortCallsShareRowZeroAndProbeUpwards) {
  TDupeTable table(1500);
  table.AddQso(Qso("K1A", Band::M20), "CT", 1);
  table.AddQso(Qso("N2B", Band::M20), "NY", 1);
  table.AddQso(Qso("W3C", Band::M20), "PA", 1);
  EXPECT_EQ(table.Find("K1A"), 0);
  EXPECT_EQ(table.Find("N2B"), 1);
  EXPECT_EQ(table.Find("W3C"), 2);
  // K1B also starts at row 0, passes the three calls stored there and is not taken for any of
  // them.
  EXPECT_EQ(table.Find("K1B"), std::nullopt);
}

TEST(DupeTable, AContactWithoutACallMakesNoLaterShortCallADupe) {
  TDupeTable table(1500);
  EXPECT_FALSE(table.AddQso(Qso("   ", Band::M10), "OH", 1));
  EXPECT_FALSE(table.AddQso(Qso("W4B", Band::M10), "OH", 1));
  // Row 0 is still free, so the blank call was not stored. Had it been, W4B would stand in row 1.
  EXPECT_EQ(table.Find("W4B"), 0);
  EXPECT_FALSE(table.WorkedOnBand("", Band::M10));
}

// The contact on 40 m replaces the exchange and the points of the first one. The dupe at 300
// changes neither the exchange MA nor the 20 m time of 100.
TEST(DupeTable, ASecondBandIsNoDupeAndATakesTheLatestExchange) {
  TDupeTable table(1500);
  EXPECT_FALSE(table.AddQso(Qso("W1AW", Band::M20, 100), "CT", 1));
  EXPECT_FALSE(table.AddQso(Qso("W1AW", Band::M40, 200), "MA", 2));
  EXPECT_EQ(table.LastExchange("W1AW"), "MA");
  EXPECT_EQ(table.Lookup("W1AW").QsoPoints, 2);
  EXPECT_TRUE(table.AddQso(Qso("W1AW", Band::M20, 300), "NH", 3));
  EXPECT_EQ(table.LastExchange("W1AW"), "MA");
  EXPECT_EQ(table.BandTime("W1AW", Band::M20), 100);
  EXPECT_EQ(TDupeTable::BandMarks(table.Lookup("W1AW")), ".**..");
  EXPECT_FALSE(table.WorkedOnBand("w1aw", Band::M20));  // case counts
}

TEST(DupeTable, AContactStaysADupeUntilEveryEarlierContactIsTakenBack) {
  TDupeTable table(1500);
  table.AddQso(Qso("W1AW", Band::M20), "CT", 1);
  table.AddQso(Qso("W1AW", Band::M20), "CT", 1);  // a dupe, also counted
  // ClearBand returns how many contacts remain on the band. The count goes 2, 1, then 2 with the
  // next dupe, 1 and 0, and the band is free only at 0.
  EXPECT_EQ(table.ClearBand("W1AW", Band::M20), 1);
  EXPECT_TRUE(table.WorkedOnBand("W1AW", Band::M20));
  EXPECT_TRUE(table.AddQso(Qso("W1AW", Band::M20), "CT", 1));
  EXPECT_EQ(table.ClearBand("W1AW", Band::M20), 1);
  EXPECT_EQ(table.ClearBand("W1AW", Band::M20), 0);
  EXPECT_FALSE(table.WorkedOnBand("W1AW", Band::M20));
  // -1 means no time, since 0 would be midnight.
  EXPECT_EQ(table.BandTime("W1AW", Band::M20), -1);
  EXPECT_EQ(table.ClearBand("W1AW", Band::M20), 0);  // nothing left to take back
  EXPECT_FALSE(table.AddQso(Qso("W1AW", Band::M20), "CT", 1));
  EXPECT_TRUE(table.IsKnownCall("W1AW"));  // the entry stays
}

TEST(DupeTable, AFullTableIsTheLogFullStop) {
  TDupeTable table(3);
  table.AddQso(Qso("K1A", Band::M20), "", 1);
  table.AddQso(Qso("K1B", Band::M20), "", 1);
  table.AddQso(Qso("K1C", Band::M20), "", 1);
  // A call already in the full table needs no new row, so it is still accepted as a dupe.
  EXPECT_TRUE(table.AddQso(Qso("K1A", Band::M20), "", 1));
  try {
    table.AddQso(Qso("K1D", Band::M20), "", 1);
    FAIL();
  } catch (const FatalError& error) {
    EXPECT_EQ(error.Code(), Fatal::LogFull);
  }
  EXPECT_EQ(table.Find("K1D"), std::nullopt);  // a look-up in a full table finds nothing, and ends
  // A table without rows is refused when it is made.
  EXPECT_THROW(TDupeTable(0), FatalError);
}

TEST(DupeTable, StoresTheYearOfAnSccContactAsItsExchange) {
  EXPECT_EQ(TDupeTable::YearExchange(1975), "75");
  // The text is the year less 1900, so years from 2000 on take three digits, and ExchangeYear adds
  // the 1900 back.
  EXPECT_EQ(TDupeTable::YearExchange(2001), "101");
  TDupeTable table(100);
  table.AddQso(Qso("OK1XYZ", Band::M20), TDupeTable::YearExchange(1975), 1);
  EXPECT_EQ(table.ExchangeYear("OK1XYZ"), 1975);
}

TEST(DupeTable, KnowsCallsFromTheMasterListToo) {
  TDupeTable table(100);
  table.AddQso(Qso("W1AW", Band::M20), "CT", 1);
  auto master = [](std::string_view call) { return call == "K1ZZ"; };
  // The master list is asked through an optional function. W1AW is known from the table although
  // this function rejects it.
  EXPECT_TRUE(table.IsKnownCall("W1AW", master));
  EXPECT_TRUE(table.IsKnownCall("K1ZZ", master));
  EXPECT_FALSE(table.IsKnownCall("K1ZZ"));
  EXPECT_FALSE(table.IsKnownCall("  ", master));
}

TEST(DupeTable, ListsSimilarCallsFromRowZeroOn) {
  TDupeTable table(100);
  table.AddQso(Qso("W1A", Band::M20), "", 1);  // row 0
  table.AddQso(Qso("W1AW", Band::M40), "", 1);
  table.AddQso(Qso("K2XY", Band::M40), "", 1);
  auto similar = table.SimilarCalls("1A");
  // Sorted here so that the test does not depend on the order of the rows.
  std::sort(similar.begin(), similar.end());
  EXPECT_EQ(similar, (std::vector<std::string>{"W1A", "W1AW"}));
  // A blank pattern would fit every call, so it gives an empty list.
  EXPECT_TRUE(table.SimilarCalls(" ").empty());
  auto lines = table.SuperCheckPartial("K2", {"K2ABCDEFGHIJK"});
  // A star marks a call from the table and a blank one from the list passed in. The long call is
  // cut to 11 characters.
  EXPECT_EQ(lines, (std::vector<std::string>{"*K2XY", " K2ABCDEFGHI"}));
  EXPECT_EQ(table.CallsignCheck("W1AW", "W: United States "), "W: United States |.*...|");
  // A call that is not in the table still gets its five empty places.
  EXPECT_EQ(table.CallsignCheck("N0NE", ""), "|.....|");
}

TEST(DupeTable, PrintsASortedSheetForEachBand) {
  TDupeTable table(100);
  table.AddQso(Qso("W1AW", Band::M20), "", 1);
  table.AddQso(Qso("DL1ABC", Band::M20), "", 1);
  table.AddQso(Qso("K1ZZ", Band::M80), "", 1);
  auto text = table.DupeSheetText();
  ASSERT_TRUE(text);
  auto pages = Split(*text, '\f');
  ASSERT_EQ(pages.size(), 6u);  // a page for each band, the last followed by nothing
  EXPECT_EQ(pages[5], "");
  // Pages follow the bands from 80 m down, so 20 m is the third, at position 2.
  auto lines = Split(pages[2], '\n');
  EXPECT_EQ(lines[0], PadRight(" 20 Meter DUPE SHEET", 70) + "Page 3\r");
  EXPECT_EQ(lines[1], "\r");
  EXPECT_EQ(lines[2], " " + PadRight("DL1ABC", 13) + "\r");
  EXPECT_EQ(lines[3], " " + PadRight("W1AW", 13) + "\r");
  EXPECT_EQ(lines[4], " \r");
  EXPECT_EQ(lines[52], " Total this page 2\r");
  EXPECT_NE(pages[1].find(" Total this page 0\r\n"), std::string::npos);  // 40 m prints an empty page
  // Sorting the entries in place for the sheet would take W1AW away from the row its hash points
  // to.
  EXPECT_EQ(table.Find("W1AW"), TDupeTable::DupeHash("W1AW", 100));       // the table keeps its order
}

TEST(DupeTable, FillsSixColumnsOfFiftyBeforeTheNextPage) {
  TDupeTable table(400);
  // One call more than the 6 x 50 that fit on a page, so K300X stands alone on the next.
  for (int i = 0; i < 301; ++i) table.AddQso(Qso(fmt::format("K{:03}X", i), Band::M10), "", 1);
  auto pages = Split(*table.DupeSheetText(), '\f');
  // Four bands with a page each, two pages for 10 m, and the empty piece behind the last form
  // feed.
  ASSERT_EQ(pages.size(), 7u);
  auto first = Split(pages[4], '\n');
  EXPECT_EQ(first[2], " K000X        K050X        K100X        K150X        K200X        K250X        \r");
  // The total is that of the page, not of the band, so it shows 300 and not 301.
  EXPECT_EQ(first[52], " Total this page 300\r");
  auto second = Split(pages[5], '\n');
  EXPECT_EQ(second[0], PadRight(" 10 Meter DUPE SHEET", 70) + "Page 6\r");
  EXPECT_EQ(second[2], " K300X        \r");
}

}  // namespace
}  // namespace zebu
