#include "contest/windows/checksheets.h"

#include <functional>

#include <gtest/gtest.h>

#include "contest/mults/countryfiles.h"
#include "contest/windows/countryscreens.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"
#include "support/teststation.h"

namespace zebu {
namespace {

// A screen on which each wait for a key first keeps what the operator sees, then types the next key of a
// script. With the script used up a wait ends the program, so a test never hangs.
struct SheetScreen {
  explicit SheetScreen(Size size = {80, 25}) : terminal(size) {
    timer.SetNews([this] {
      seen.push_back(terminal.Rows());
      if (!script.empty()) {
        terminal.Type(script.front());
        script.erase(script.begin());
      } else {
        terminal.RequestEnd();
      }
      return true;
    });
  }
  // A key and the waits it took.
  void Run(const std::function<void()>& show, std::vector<std::string> keys = {"x"}) {
    script = std::move(keys);
    show();
  }
  // What stood at a place on the screen during the last wait.
  std::string At(int row, int column, int length) const {
    return seen.back()[static_cast<size_t>(row - 1)].substr(static_cast<size_t>(column - 1),
                                                            static_cast<size_t>(length));
  }
  std::string Row(int row) const { return seen.back()[static_cast<size_t>(row - 1)]; }

  FakeTimer timer;
  FakeTerminal terminal;
  Ui ui{terminal, timer};
  std::vector<std::string> script;
  std::vector<std::vector<std::string>> seen;
};

struct ListCase {
  std::string_view what;
  std::function<TMultList()> make;
  int item;
  Band band;
  Point at;  // on the screen
  std::string_view shown;
  std::string_view title;
  int bottom;  // the frame's bottom row, where the prompt stands
};

TEST(ListSheet, ShowsEachItemWhereItsListsTablePutsIt) {
  const ListCase cases[] = {
      // Oblasts: item 19 heads the second column, item 88 is the 16th of the fifth.
      {"oblast 19", MakeOblastList, 19, Band::M20, {4, 16}, "GA  |..*..|", "Russian Oblasts", 22},
      {"oblast 88", MakeOblastList, 88, Band::M10, {19, 55}, "YA  |....*|", "Russian Oblasts", 22},
      {"I province 103", MakeIProvList, 103, Band::M80, {16, 68}, "VV  |*....|", "I Provinces", 22},
      {"SP province 9", MakeSpProvList, 9, Band::M40, {4, 16}, "M   |.*...|", "SP Provinces", 14},
      {"EA province 52", MakeEaProvList, 52, Band::M15, {10, 68}, "ZA  |...*.|", "EA Provinces", 14},
      {"section 80",
       [] { return TMultList(TSectionTable()); },
       80,
       Band::M20,
       {13, 68},
       "WY  |..*..|",
       "Sections",
       18},
      // The years from the base year itself: 1900 first, 2019 last of 120.
      {"year 1900",
       [] { return TMultList(TYearList(1900)); },
       1900,
       Band::M80,
       {4, 3},
       "1900 |*....|",
       "Year Licensed",
       25},
      {"year 2019",
       [] { return TMultList(TYearList(1900)); },
       2019,
       Band::M10,
       {23, 68},
       "2019 |....*|",
       "Year Licensed",
       25},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    SheetScreen screen;
    TMultList list = c.make();
    list.Mark(c.item, c.band);
    screen.Run([&] { ShowListSheet(screen.ui, list); });
    EXPECT_EQ(screen.At(c.at.row, c.at.column, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_NE(screen.Row(2).find(c.title), std::string::npos);  // in the frame's top line
    EXPECT_EQ(screen.At(c.bottom, 2, 25), "Press Any Key to continue");
  }
}

TEST(ListSheet, ShowsNoYearPastTheFirstHundredAndTwenty) {
  SheetScreen screen;
  TYearList years(1900);
  years.Mark(2020, Band::M20);
  screen.Run([&] { ShowListSheet(screen.ui, years); });
  for (const std::string& row : screen.seen.back()) EXPECT_EQ(row.find("2020"), std::string::npos);
  EXPECT_EQ(screen.At(4, 3, 12), "1900 |.....|");
}

TEST(UsVeSheet, ShowsTheStatesByCallAreaAndTheProvincesBeside) {
  SheetScreen screen;
  TUsStateList states;
  TVeProvList provinces("ARRL");
  states.Mark(TUsStateList::StateIndex("CT"), Band::M20);
  states.Mark(TUsStateList::StateIndex("CA"), Band::M40);
  states.Mark(TUsStateList::StateIndex("SD"), Band::M10);
  provinces.Mark(provinces.IndexOf("NU"), Band::M80);
  screen.Run([&] { ShowUsVeSheet(screen.ui, Contest::ArrlRoundup, states, &provinces); });
  EXPECT_NE(screen.Row(1).find("US/VE Multiplier Check Sheet"), std::string::npos);
  EXPECT_EQ(screen.At(3, 3, 11), "CT  |..*..|");    // state 1, window row 2, column 2
  EXPECT_EQ(screen.At(10, 3, 11), "NJ  |.....|");   // state 7, row 9
  EXPECT_EQ(screen.At(13, 3, 11), "DE  |.....|");   // state 9, row 12
  EXPECT_EQ(screen.At(12, 16, 11), "AR  |.....|");  // state 20, row 11, column 15
  EXPECT_EQ(screen.At(3, 29, 11), "CA  |.*...|");   // state 26 alone at the top of its column
  EXPECT_EQ(screen.At(5, 29, 11), "AZ  |.....|");
  EXPECT_EQ(screen.At(14, 42, 11), "SD  |....*|");  // state 48, row 13, column 41
  EXPECT_EQ(screen.At(3, 58, 11), "NF  |.....|");   // province 1, row 2, column 57
  EXPECT_EQ(screen.At(15, 58, 11), "NU  |*....|");  // province 13
  EXPECT_EQ(screen.At(20, 2, 25), "Press Any Key to continue");
  EXPECT_EQ(screen.At(3, 70, 1), "\xB3");  // the frame's right side
}

TEST(UsVeSheet, ShowsNothingInAContestThatCountsNoStatesAndProvinces) {
  SheetScreen screen;
  TUsStateList states;
  screen.Run([&] { ShowUsVeSheet(screen.ui, Contest::InternetSprint, states, nullptr); }, {});
  EXPECT_TRUE(screen.seen.empty());
}

}  // namespace
}  // namespace zebu
