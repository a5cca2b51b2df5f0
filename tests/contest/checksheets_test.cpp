/*
 * Checks the windows that show worked multipliers by marking lists, sheets and country tables and
 * then comparing the text on a fake screen. SheetScreen takes a snapshot of the screen each time a
 * window waits for a key and then types the next scripted key, so the assertions read the last
 * snapshot, or a numbered one where a window goes through several pages. Screen rows and columns
 * count from 1, the snapshot vectors from 0. In a band strip such as |..*..| the five places are
 * 80, 40, 20, 15 and 10 m, in that order.
 */
#include "contest/windows/checksheets.h"

#include <functional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "contest/mults/countryfiles.h"
#include "contest/windows/countryscreens.h"
#include "contest/windows/prefixesworked.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"
#include "support/teststation.h"

namespace zebu {
namespace {

// A screen on which each wait for a key first keeps what the operator sees, then types the next key of a
// script. With the script used up a wait ends the program, so a test never hangs.
struct SheetScreen {
  explicit SheetScreen(Size size = {80, 25}) : terminal(size) {
    // The callback holds `this`, so a SheetScreen has to stay where it was constructed; a copy or
    // a move would leave the callback pointing at the old object.
    timer.SetNews([this] {
      // The snapshot comes before the key is typed. The first one therefore shows the window as it
      // opened, and snapshot n shows it after n keys.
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
    // Only the script is replaced. `seen` keeps growing over several runs on one screen, which
    // lets a test compare its size before and after a run.
    script = std::move(keys);
    show();
  }
  // What stood at a place on the screen during the last wait.
  std::string At(int row, int column, int length) const {
    // One byte is one screen column, since frame characters are single bytes such as \xB3, so a
    // column converts straight to a string offset. At least one wait must have been recorded, as
    // back() needs a non-empty vector.
    return seen.back()[static_cast<size_t>(row - 1)].substr(static_cast<size_t>(column - 1),
                                                            static_cast<size_t>(length));
  }
  std::string Row(int row) const { return seen.back()[static_cast<size_t>(row - 1)]; }

  FakeTimer timer;
  FakeTerminal terminal;
  Ui ui{terminal, timer};
  std::vector<std::string> script;
  // Indexed by wait first and then by screen row.
  std::vector<std::vector<std::string>> seen;
};

struct ListCase {
  std::string_view what;
  std::function<TMultList()> make;
  // The number that Mark takes: it counts from 1 in the tables, but for the years it is the year
  // itself.
  int item;
  Band band;
  Point at;  // on the screen
  std::string_view shown;
  std::string_view title;
  int bottom;  // the frame's bottom row, where the prompt stands
};

TEST(ListSheet, ShowsEachItemWhereItsListsTablePutsIt) {
  // With n items to a column, an item stands at row 4 + (item - 1) % n and column 3 + 13 * ((item
  // - 1) / n). Oblast 88 with 18 to a column: 87 = 4 * 18 + 15, hence row 19, column 55. EA
  // province 52 with 9 to a column: 51 = 5 * 9 + 6, hence row 10, column 68. Years count from the
  // base year: 2019 is 119 = 5 * 20 + 19, hence row 23, column 68.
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
    // A new list and a new screen for each case keep one case's mark out of the next.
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
  // Six columns of 20 years hold 1900 to 2019, so 2020 is the first year without a place. The list
  // may be marked there, but the window must leave it out.
  years.Mark(2020, Band::M20);
  screen.Run([&] { ShowListSheet(screen.ui, years); });
  for (const std::string& row : screen.seen.back()) EXPECT_EQ(row.find("2020"), std::string::npos);
  // The mark must not wrap round into the first cell either.
  EXPECT_EQ(screen.At(4, 3, 12), "1900 |.....|");
}

TEST(UsVeSheet, ShowsTheStatesByCallAreaAndTheProvincesBeside) {
  SheetScreen screen;
  TUsStateList states;
  TVeProvList provinces("ARRL");
  // The four marks are on four different bands, so a mark shown at the wrong state or province
  // cannot pass for the right one.
  states.Mark(TUsStateList::StateIndex("CT"), Band::M20);
  states.Mark(TUsStateList::StateIndex("CA"), Band::M40);
  states.Mark(TUsStateList::StateIndex("SD"), Band::M10);
  provinces.Mark(provinces.IndexOf("NU"), Band::M80);
  screen.Run([&] { ShowUsVeSheet(screen.ui, Contest::ArrlRoundup, states, &provinces); });
  EXPECT_NE(screen.Row(1).find("US/VE Multiplier Check Sheet"), std::string::npos);
  // The remarks count in window coordinates, whose origin lies inside the frame, so the screen
  // position is one more each way. Province 13 is on window row 14, column 57, which is screen row
  // 15, column 58.
  EXPECT_EQ(screen.At(3, 3, 11), "CT  |..*..|");    // state 1, window row 2, column 2
  // An empty row parts the call areas. States 1 to 6 fill window rows 2 to 7, row 8 stays free and
  // state 7 goes to row 9; states 7 and 8 end on row 10, so state 9 goes to row 12.
  EXPECT_EQ(screen.At(10, 3, 11), "NJ  |.....|");   // state 7, row 9
  EXPECT_EQ(screen.At(13, 3, 11), "DE  |.....|");   // state 9, row 12
  EXPECT_EQ(screen.At(12, 16, 11), "AR  |.....|");  // state 20, row 11, column 15
  EXPECT_EQ(screen.At(3, 29, 11), "CA  |.*...|");   // state 26 alone at the top of its column
  // CA is a call area by itself, so window row 3 is empty and AZ begins on row 4.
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
  // The script is empty because no window should open. If one did, its wait would be recorded in
  // `seen` and fail the check below.
  screen.Run([&] { ShowUsVeSheet(screen.ui, Contest::InternetSprint, states, nullptr); }, {});
  EXPECT_TRUE(screen.seen.empty());
}

TEST(ZoneMap, MarksEachZoneOnEachBandAndLightsTheEntryBand) {
  SheetScreen screen;
  TZoneList zones;
  // Zones 1 and 40 test both ends of the row, zone 14 a place in the middle.
  zones.Mark(14, Band::M20);
  zones.Mark(1, Band::M80);
  zones.Mark(40, Band::M10);
  screen.Run([&] { ShowZoneMap(screen.ui, zones, Band::M20); });
  EXPECT_NE(screen.Row(3).find("Zone Map"), std::string::npos);
  // Zone n stands in screen column 7 + n. The tens digits begin with zone 10 in column 17 and run
  // to zone 40 in column 47, which makes 31 characters.
  EXPECT_EQ(screen.At(4, 17, 31), "1111111111222222222233333333334");
  EXPECT_EQ(screen.At(5, 8, 40), "1234567890123456789012345678901234567890");
  EXPECT_EQ(screen.At(6, 5, 43), "80 *.......................................");
  EXPECT_EQ(screen.At(8, 5, 43), "20 .............*..........................");
  EXPECT_EQ(screen.At(10, 5, 43), "10 .......................................*");
  EXPECT_EQ(screen.At(11, 4, 25), "Press Any Key to continue");
  // The 20 m row is lit across 44 columns, the others not.
  const Attr lit = screen.ui.Colours().highlight;
  EXPECT_EQ(screen.terminal.CellAt({8, 4}).attr, lit);
  // Column 47 holds zone 40, so the lit bar ends with the last zone and column 48 lies beyond it.
  EXPECT_EQ(screen.terminal.CellAt({8, 47}).attr, lit);
  EXPECT_NE(screen.terminal.CellAt({8, 48}).attr, lit);
  EXPECT_NE(screen.terminal.CellAt({7, 10}).attr, lit);
}

struct DistrictCase {
  Contest contest;
  // Each country takes 10 columns, so New Zealand's moves the corner from 45 to 55.
  int right;  // the frame's right column
  std::string_view heads;
  // From window column 2 to the frame: the four-column window keeps 35 characters after "d|", so the
  // closing bar goes.
  std::string_view row6;
  std::string_view row0;
};

TEST(DistrictSheetWindow, ShowsFourCountriesOrFiveWithNewZealand) {
  const DistrictCase cases[] = {
      {Contest::Bartg, 45, "USA       CAN       AUS       JAP", "6|..*..|  6|.....|  6|...*.|  6|.....   ",
       "0|.....|  0|.....|  0|.....|  0|.....   "},
      {Contest::Volta, 55, "USA       CAN       AUS       JAP       ZL ",
       "6|..*..|  6|.....|  6|...*.|  6|.....|", "0|.....|  0|.....|  0|.....|  0|.....|"},
  };
  for (const DistrictCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.contest));
    SheetScreen screen;
    TDistrictSheet w, ve, vk, ja, zl;
    // w and vk are marked on different bands and ve and ja not at all, so a sheet drawn under the
    // wrong heading would change the row for area 6.
    w.MarkCall("W6XYZ", Band::M20);
    vk.MarkCall("VK6AA", Band::M15);
    zl.MarkCall("ZL1AB", Band::M40);
    // New Zealand's sheet is passed in both cases; the contest alone decides whether its column is
    // drawn.
    const DistrictSheets sheets{.w = &w, .ve = &ve, .vk = &vk, .ja = &ja, .zl = &zl};
    screen.Run([&] { ShowDistrictSheet(screen.ui, c.contest, sheets); });
    EXPECT_NE(screen.Row(3).find("Districts"), std::string::npos);
    EXPECT_EQ(screen.At(3, c.right, 1), "\xB8");  // the frame's upper right corner
    EXPECT_EQ(screen.At(5, 8, static_cast<int>(c.heads.size())), c.heads);
    EXPECT_EQ(screen.At(6, 5, static_cast<int>(c.row0.size())), c.row0);
    // Area d stands on screen row 6 + d, so area 0 is on row 6 and area 6 on row 12.
    EXPECT_EQ(screen.At(12, 5, static_cast<int>(c.row6.size())), c.row6);
    EXPECT_EQ(screen.At(17, 4, 25), "Press Any Key to continue");
    if (c.contest == Contest::Volta) {
      EXPECT_EQ(screen.At(7, 42, 11), "|  1|.*...|");  // New Zealand's areas 1 to 4 only
    }
  }
}

TEST(DistrictSheetWindow, ShowsNothingInAContestWithoutTheTable) {
  SheetScreen screen;
  TDistrictSheet w;
  screen.Run([&] { ShowDistrictSheet(screen.ui, Contest::ArrlRoundup, {.w = &w}); }, {});
  EXPECT_TRUE(screen.seen.empty());
}

// Countries on four continents; the third and fourth rows are Europe.
const std::vector<TCountryRec> kCountries = {
    {.Name = "United States", .MainPrefix = "W", .CqZone = 5, .Continent = "NA", .Note = "ITU 8"},
    {.Name = "Brazil", .MainPrefix = "PY", .CqZone = 11, .Continent = "SA"},
    {.Name = "Fed. Rep. of Germany", .MainPrefix = "DL", .CqZone = 14, .Continent = "EU"},
    {.Name = "France", .MainPrefix = "F", .CqZone = 14, .Continent = "EU"},
    {.Name = "Canada", .MainPrefix = "VE", .CqZone = 5, .Continent = "NA"},
    {.Name = "Hawaii", .MainPrefix = "KH6", .CqZone = 31, .Continent = "OC"},
    {.Name = "Cuba", .MainPrefix = "CO", .CqZone = 8, .Continent = "NA"},
};
// Each number is a position in kCountries, counted from 0: K and W both lead to the United States,
// KH6 to Hawaii at 5. SetCountry takes the same positions, so reordering kCountries means changing
// these numbers and the tests' calls as well.
const std::vector<TPrefixRec> kPrefixes = {{"CO", 6},  {"DL", 2}, {"F", 3},  {"K", 0},
                                           {"KH6", 5}, {"PY", 1}, {"VE", 4}, {"W", 0}};

// Each test gets a table of its own, because SetCountry marks the table itself.
CCountry MakeCountries() { return CCountry(EncodeCountryFile(kCountries), EncodePrefixFile(kPrefixes)); }

TEST(CountryCheckSheet, ShowsOneContinentAtATimeAndGoesRoundOnSpaceOrM) {
  SheetScreen screen;
  CCountry countries = MakeCountries();
  countries.SetCountry(2, Band::M20);
  countries.SetCountry(4, Band::M80);
  // Space, M and m step on; after Antarctica comes North America again; another key closes.
  screen.Run([&] { ShowCheckSheet(screen.ui, countries); }, {" ", "M", "m", " ", " ", " ", " ", "q"});
  // Eight keys make eight waits. Snapshot 0 is North America before any key, six steps lead to
  // Antarctica in snapshot 6, the seventh brings North America back, and q closes the window from
  // there.
  ASSERT_EQ(screen.seen.size(), 8u);
  // At() reads only the last wait, so this one takes the number of the wait as well.
  auto seen = [&](size_t wait, int row, int column, int length) {
    return screen.seen[wait][static_cast<size_t>(row - 1)].substr(static_cast<size_t>(column - 1),
                                                                  static_cast<size_t>(length));
  };
  EXPECT_NE(screen.seen[0][0].find("Multiplier Check Sheet"), std::string::npos);
  // North America: the name at window row 2, column 3; the countries from row 4 in table order.
  EXPECT_EQ(seen(0, 3, 4, 10), "N. America");
  EXPECT_EQ(seen(0, 5, 4, 13), "W     |.....|");
  // VE is fifth in kCountries but second in its continent, so it comes straight below W.
  EXPECT_EQ(seen(0, 6, 4, 13), "VE    |*....|");
  EXPECT_EQ(seen(0, 25, 22, 37), "Press M or <space> for next Continent");
  EXPECT_EQ(seen(1, 3, 4, 10), "S. America");
  EXPECT_EQ(seen(1, 5, 4, 13), "PY    |.....|");
  // Europe and the other pages are drawn in the same window, so each step has to blank the rows
  // that the previous continent used.
  EXPECT_EQ(seen(1, 6, 4, 13), std::string(13, ' '));  // VE is gone with North America
  EXPECT_EQ(seen(2, 3, 4, 10), "Europe    ");
  EXPECT_EQ(seen(2, 5, 4, 13), "DL    |..*..|");
  EXPECT_EQ(seen(2, 6, 4, 13), "F     |.....|");
  EXPECT_EQ(seen(6, 3, 4, 10), "Antarctica");
  EXPECT_EQ(seen(6, 5, 4, 13), std::string(13, ' '));
  EXPECT_EQ(seen(7, 3, 4, 10), "N. America");
}

TEST(CountryCheckSheet, PutsEighteenCountriesToAColumnAndNoMoreThanNinety) {
  std::vector<TCountryRec> many;
  // Five columns of 18 hold 90 countries, so 95 leave E90 to E94 without a place.
  for (int i = 0; i < 95; ++i)
    many.push_back({.Name = "Land", .MainPrefix = fmt::format("E{}", i), .Continent = "EU"});
  SheetScreen screen;
  CCountry countries(EncodeCountryFile(many), EncodePrefixFile({{"E", 0}}));
  // Two spaces step from North America over South America to Europe, which is why the checks read
  // snapshot 2.
  screen.Run([&] { ShowCheckSheet(screen.ui, countries); }, {" ", " ", "q"});
  EXPECT_EQ(screen.seen[2][4].substr(3, 13), "E0    |.....|");
  EXPECT_EQ(screen.seen[2][21].substr(3, 13), "E17   |.....|");  // row 21 of the window
  EXPECT_EQ(screen.seen[2][4].substr(18, 13), "E18   |.....|");  // the next column, 15 on
  // E89 is the last that fits: 89 = 4 * 18 + 17, so it stands 4 * 15 = 60 characters to the right
  // of E0 and 17 rows below it.
  EXPECT_EQ(screen.seen[2][21].substr(63, 13), "E89   |.....|");
  for (const std::string& row : screen.seen[2]) EXPECT_EQ(row.find("E90 "), std::string::npos);
}

TEST(CountryCodes, ListsEveryCodeDownColumnsOfTwentyThree) {
  std::vector<TCountryRec> many;
  for (int i = 0; i < 30; ++i)
    many.push_back({.Name = "Land", .MainPrefix = fmt::format("P{}", i), .Continent = "EU"});
  CCountry countries(EncodeCountryFile(many), EncodePrefixFile({{"P", 0}}));
  countries.SetCountry(3, Band::M40);
  countries.SetCountry(25, Band::M10);
  // The second band for P25 tests that the DXCC count is of countries and not of band marks.
  countries.SetCountry(25, Band::M15);
  {
    SheetScreen screen;
    screen.Run([&] { ShowAllCodes(screen.ui, countries); });
    EXPECT_NE(screen.Row(1).find("All Country Codes"), std::string::npos);
    // Columns are 5 characters apart. P23 is the first code past the 23 rows and heads the second
    // column; P29 is six further down, on row 8.
    EXPECT_EQ(screen.At(2, 2, 8), "P0   P23");
    EXPECT_EQ(screen.At(24, 2, 3), "P22");
    EXPECT_EQ(screen.At(8, 7, 3), "P29");
    EXPECT_EQ(screen.At(25, 2, 25), "Press Any Key to continue");
  }
  {
    SheetScreen screen;
    screen.Run([&] { ShowDxccStatus(screen.ui, countries); });
    EXPECT_NE(screen.Row(1).find("DXCC Status"), std::string::npos);
    // Only the marked countries appear here, closed up from the top, while the list of all codes
    // shows the unmarked ones too.
    EXPECT_EQ(screen.At(2, 2, 3), "P3 ");
    EXPECT_EQ(screen.At(3, 2, 3), "P25");
    // P3 and P25 make 2, although three band marks were set.
    EXPECT_EQ(screen.At(4, 2, 3), "(2)");
    EXPECT_EQ(screen.terminal.CellAt({4, 2}).attr, screen.ui.Colours().highlight);
  }
}

TEST(CountryCheck, ShowsTheCountryOfTheCallAtTheRightOfTheScreen) {
  SheetScreen screen;
  RecordingNotices notices;
  CCountry countries = MakeCountries();
  countries.SetCountry(0, Band::M20);
  TQsoRecord qso;
  qso.Call = "K1ZZ";
  screen.Run([&] { CountryCheck(screen.ui, notices, countries, qso); });
  const std::string text = "W: United States ITU 8 |..*..|";
  // The text is 30 characters long, so the frame begins in column 48. Column 49 is blank, the text
  // fills 50 to 79, and the frame's right side stands in column 80.
  const int left = 81 - static_cast<int>(text.size()) - 3;
  EXPECT_NE(screen.Row(3).find("Country Check: K1ZZ"), std::string::npos);
  EXPECT_EQ(screen.At(3, left, 1), "\xD5");
  EXPECT_EQ(screen.At(3, 80, 1), "\xB8");
  EXPECT_EQ(screen.At(7, 80, 1), "\xBE");
  EXPECT_EQ(screen.At(5, left + 2, static_cast<int>(text.size())), text);

  // A short text still gets a window 20 wide, and as wide as its whole title between the corners; an
  // unknown call only a message, an empty one nothing.
  qso.Call = "CO2AB";
  screen.Run([&] { CountryCheck(screen.ui, notices, countries, qso); });
  // The title has 20 characters and the two corners make 22, columns 59 to 80. \xD5 needs a
  // literal of its own, since a hex escape also takes in the hex digits after it and would swallow
  // the C of Country.
  EXPECT_EQ(screen.At(3, 59, 22),
            "\xD5"
            "Country Check: CO2AB\xB8");
  qso.Call = "QQ1XX";
  // `seen` still holds the waits of the two windows above, so the test is that neither of the next
  // two calls adds one.
  const size_t waits = screen.seen.size();
  screen.Run([&] { CountryCheck(screen.ui, notices, countries, qso); });
  qso.Call = "";
  screen.Run([&] { CountryCheck(screen.ui, notices, countries, qso); });
  EXPECT_EQ(screen.seen.size(), waits);
  // Exactly one message: it belongs to QQ1XX, and the empty call added none.
  EXPECT_EQ(notices.messages, std::vector<std::string>{"Country is unknown"});
}

TEST(PrefixesWorked, ListsThePrefixesOverTheWholeScreen) {
  FakeTimer timer;
  FakeTerminal terminal({80, 25});
  Ui ui{terminal, timer};
  const std::vector<std::string> prefixes = {"DL1", "F5", "W1", "W2"};
  // The key has to be queued before the call, since this test uses the terminal directly and has
  // no script to type one while the window is open.
  terminal.Press(keys::Esc);
  ShowPrefixesWorked(ui, terminal.Keys(ui.GetScreen()), prefixes);
  EXPECT_NE(terminal.Row(1).find("Prefixes Worked"), std::string::npos);
  EXPECT_NE(terminal.Row(2).find("DL1"), std::string::npos);
  EXPECT_NE(terminal.Row(5).find("W2"), std::string::npos);
  EXPECT_EQ(terminal.TextAt({25, 1}, 1), "\xC0");  // the frame's lower left corner, at the screen's edge
  // No key left over shows that the window took the Esc.
  EXPECT_FALSE(terminal.KeysLeft());
}

}  // namespace
}  // namespace zebu
