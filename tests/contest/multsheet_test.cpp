/*
 * Checks, contest by contest, what the multiplier sheet displays and which multiplier lists the
 * rules offer. The sheet cases log one contact on a fresh TestStation, open the sheet through
 * SheetOf and look in the captured screen for a title and one marked cell. SheetOf depends on the
 * timer's news callback, which runs while the sheet waits, so a contest without a sheet leaves the
 * result empty. The last test needs no screen and asks the rules directly.
 */
#include <gtest/gtest.h>

#include "support/teststation.h"

namespace zebu {
namespace {

// Shows the contest's own sheet and gives the screen as it stood while the sheet waited for its key, or
// nothing when no sheet waited.
std::optional<std::vector<std::string>> SheetOf(TestStation& station) {
  std::optional<std::vector<std::string>> seen;
  // The rows are copied before the key is typed, because the key lets the sheet finish and
  // ShowMultSheet return.
  station.Timer().SetNews([&] {
    seen = station.Terminal().Rows();
    station.Terminal().Type("x");
    return true;
  });
  station.Rules().ShowMultSheet();
  // The callback holds a reference to the local `seen`, so it must not outlive this call.
  station.Timer().SetNews({});
  return seen;
}

struct SheetCase {
  Contest contest;
  Exchange exchange;
  std::string_view title;
  // Row and column count from 1: {3, 3} is index 2 of the rows and index 2 within that row.
  Point at;
  // One place between the bars per band: a contact on 20 m stars the third, the one on 40 m the
  // second.
  std::string_view shown;
};

TEST(MultSheet, EachContestShowsItsOwnSheetWithTheContactsMarks) {
  const SheetCase cases[] = {
      {Contest::ArrlRoundup, {"W1AW", "CT"}, "US/VE Multiplier Check Sheet", {3, 3}, "CT  |..*..|"},
      {Contest::TaraSprint, {"VE3XYZ", "ON"}, "US/VE Multiplier Check Sheet", {7, 58}, "ON  |..*..|"},
      {Contest::Cqww,
       {"VE3XYZ", "VE3", Band::M20, 0, 4},
       "US/VE Multiplier Check Sheet",
       {8, 58},
       "VE3 |..*..|"},
      {Contest::DxPedition, {"W1AW", "CT"}, "US/VE Multiplier Check Sheet", {3, 3}, "CT  |..*..|"},
      {Contest::FieldDay,
       {"W1AW", "CT", Band::M20, 0, 0, "2A"},
       "Sections Multiplier Check Sheet",
       {11, 3},
       "CT  |..*..|"},
      {Contest::RussianWw,
       {"UA3ABC", "MA", Band::M20, 0, 16},
       "Russian Oblasts Multiplier Check Sheet",
       {13, 29},
       "MA  |..*..|"},
      {Contest::Ari, {"I2ABC", "MI"}, "I Provinces Multiplier Check Sheet", {17, 29}, "MI  |..*..|"},
      {Contest::SpDx, {"SP5ABC", "B"}, "SP Provinces Multipliers", {4, 3}, "B   |..*..|"},
      {Contest::EaWw,
       {"EA3ABC", "B", Band::M40, 1},
       "EA Provinces Multiplier Check Sheet",
       {8, 3},
       "B   |.*...|"},
      {Contest::Scc,
       {"W1AW", "", Band::M20, 1990},
       "Year Licensed Multiplier Check Sheet",
       {14, 55},
       "1990 |..*..|"},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.contest));
    TestStation station(c.contest);
    station.Log(c.exchange);
    const auto seen = SheetOf(station);
    // Stops here when no sheet waited, since the next lines dereference the result.
    ASSERT_TRUE(seen.has_value());
    const std::string& row = (*seen)[static_cast<size_t>(c.at.row - 1)];
    EXPECT_EQ(row.substr(static_cast<size_t>(c.at.column - 1), c.shown.size()), c.shown);
    bool titled = false;
    // The title may stand in any row; only the cell's position is fixed.
    for (const std::string& line : *seen) titled = titled || line.find(c.title) != std::string::npos;
    EXPECT_TRUE(titled);
  }
}

TEST(MultSheet, TheInternetSprintHasNone) {
  TestStation station(Contest::InternetSprint);
  EXPECT_FALSE(SheetOf(station).has_value());
}

TEST(MultSheet, TheContestsSayWhichZonesAndDistrictsTheyKeep) {
  const struct {
    Contest contest;
    bool zones, w_districts, ve_districts;
  } cases[] = {
      {Contest::ArrlRoundup, false, true, false}, {Contest::Cqww, true, true, true},
      {Contest::EaWw, true, true, true},          {Contest::RussianWw, true, true, false},
      {Contest::Ari, false, false, false},        {Contest::Scc, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.contest));
    TestStation station(c.contest);
    // Only the presence of each list is compared, not its contents.
    EXPECT_EQ(station.Rules().ZoneList() != nullptr, c.zones);
    EXPECT_EQ(station.Rules().Districts().w != nullptr, c.w_districts);
    EXPECT_EQ(station.Rules().Districts().ve != nullptr, c.ve_districts);
  }
}

}  // namespace
}  // namespace zebu
