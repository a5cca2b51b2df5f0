#include <gtest/gtest.h>

#include "support/handscored.h"
#include "tui/dates.h"

namespace zebu {
namespace {

// Every branch of the BARTG and BARTG Sprint multipliers, scored by hand from W9 over the same contacts.
TEST(Bartg, AHandScoredLog) {
  TestStation station(Contest::Bartg);
  const HandScored log[] = {
      {{"DL1ABC", "", Band::M20, 1}, "C N", false, 1},  // a country and a continent
      {{"DL2ZZ", "", Band::M40, 2}, "C  ", false, 1},   // the country again on another band
      {{"W1AW", "", Band::M20, 3}, "CDN", false, 1},    // W is a country as well as its areas
      {{"W6YI", "", Band::M20, 4}, " D ", false, 1},
      {{"W6YI", "", Band::M15, 5}, "CD ", false, 1},  // the area and the country again on 15 m
      {{"W1AW", "", Band::M20, 6}, "   ", true, 0},   // a dupe
      {{"VK2ABC", "", Band::M20, 7}, "CDN", false, 1},
      {{"JA1AA", "", Band::M20, 8}, "CDN", false, 1},
      {{"ZS1AB", "", Band::M20, 9}, "C N", false, 1},
      {{"PY1AA", "", Band::M20, 10}, "C N", false, 1},
      {{"QQ1XX", "", Band::M20, 11}, "   ", false, 0},  // not in the country files
  };
  LogAndCheck(station, log);
  // (5 areas + 8 countries) x 9 points x 6 continents.
  EXPECT_EQ(station.Score(), 13 * 9 * 6);
  EXPECT_EQ(station.Rules().SummaryBandTable()[7], "Total     11     9     5     8     6");
  station.Restart();
  EXPECT_EQ(station.Score(), 13 * 9 * 6);
}

TEST(BartgSprint, AHandScoredLog) {
  TestStation station(Contest::BartgSprint);
  const HandScored log[] = {
      {{"DL1ABC", "", Band::M20, 1}, "C N", false, 1},
      {{"DL2ZZ", "", Band::M40, 2}, "   ", false, 1},  // multipliers count once in the contest
      {{"W1AW", "", Band::M20, 3}, "CDN", false, 1},
      {{"W6YI", "", Band::M20, 4}, " D ", false, 1},
      {{"W6YI", "", Band::M15, 5}, "   ", false, 1},
      {{"W1AW", "", Band::M20, 6}, "   ", true, 0},
      {{"VK2ABC", "", Band::M20, 7}, "CDN", false, 1},
      {{"JA1AA", "", Band::M20, 8}, "CDN", false, 1},
      {{"ZS1AB", "", Band::M20, 9}, "C N", false, 1},
      {{"PY1AA", "", Band::M20, 10}, "C N", false, 1},
  };
  LogAndCheck(station, log);
  EXPECT_EQ(station.Score(), (4 + 6) * 9 * 6);
  const std::vector<std::string> table = station.Rules().SummaryBandTable();
  EXPECT_EQ(table[3], "20         8     7     -     -     -");
  EXPECT_EQ(table[7], "Total     10     9     4     6     6");
  station.Restart();
  EXPECT_EQ(station.Score(), 540);
}

TEST(Bartg, TheListingLineAndPageFooter) {
  TestStation station(Contest::Bartg);
  const TQsoRecord qso = station.Log({"W1AW", "", Band::M20, 7}).qso;
  EXPECT_TRUE(station.Rules().FormatLogLine(qso).ends_with(
      "W1AW         599 0001 " + FormatTime("hhmm ", qso.SentTime) + "599 0007 0000 W      N   C   D  1"));
  PageTotals totals{};
  station.Rules().Columns().CountOnPage(qso, totals);
  const std::vector<std::string> footer = station.Rules().Columns().PageFooter(3, totals);
  EXPECT_EQ(footer[0], std::string(62, ' ') + "--- --- --- ---");
  EXPECT_EQ(footer[1], "Page 3 " + std::string(55, ' ') + "1   1   1   1");
}

TEST(Bartg, TheMultiplierWindowShowsTheCallArea) {
  TestStation station(Contest::Bartg);
  station.Log({"W6YI", "", Band::M20, 1});
  TQsoRecord entry;
  entry.Call = "K6AA";
  const MultiplierView view = station.Rules().DescribeMultiplier(entry);
  EXPECT_EQ(view.label, "W6");
  EXPECT_EQ(view.bearing_key, "W-W6");
  EXPECT_TRUE(view.worked[Band::M20]);
  EXPECT_FALSE(view.worked[Band::M40]);
}

}  // namespace
}  // namespace zebu
