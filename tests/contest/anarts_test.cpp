#include <algorithm>

#include <gtest/gtest.h>

#include "support/handscored.h"

namespace zebu {
namespace {

// Every branch of the ANARTS points and multipliers, scored by hand from own zone 5 in W9.
TEST(Anarts, AHandScoredLog) {
  TestStation station(Contest::Anarts);
  station.Settings().SetStrings("PROFILE", {{"CQZone", "5"}});
  const HandScored log[] = {
      {{"DL1ABC", "", Band::M20, 0, 14}, "C N", false, 18},  // zones 5 and 14; a country and a continent
      {{"DL2ZZ", "", Band::M40, 0, 14}, "C  ", false, 18},   // the country again on another band
      {{"W1AW", "", Band::M20, 0, 5}, " DN", false, 2},      // the same zone; W counts by its areas only
      {{"W9ABC", "", Band::M20, 0, 4}, "   ", false, 3},     // the own area: neither area nor continent
      {{"VK2ABC", "", Band::M20, 0, 30}, " DN", false, 46},  // Australia: an area and a bonus
      {{"VK2ABC", "", Band::M20, 0, 30}, "   ", true, 0},    // a dupe earns no bonus
      {{"JA1AA", "", Band::M15, 0, 25}, " DN", false, 31},
      {{"K2AA/MM", "", Band::M20, 0, 5}, "   ", false, 2},  // at sea: points, no multiplier
      {{"G3XYZ", "", Band::M20, 0, 0}, "C  ", false, 0},    // no zone received: no points
      {{"QQ1XX", "", Band::M20, 0, 14}, "   ", false, 0},   // not in the country files
  };
  LogAndCheck(station, log);
  // (W1, VK2, JA1 + DL on 20 and 40, G) x 120 points x (EU, NA, OC, AS) + 100 for VK on 20 m.
  EXPECT_EQ(station.Score(), 6 * 120 * 4 + 100);
  EXPECT_EQ(station.Rules().Counts().Bonus, 100);
  const std::vector<std::string> table = station.Rules().SummaryBandTable();
  EXPECT_EQ(table[7], "Total     10   120     3     3     4");
  EXPECT_NE(std::ranges::find(table, "20      100"), table.end());
  const std::vector<StoredQso> contacts = station.Rules().Contacts();
  EXPECT_TRUE(station.Rules().FormatLogLine(contacts[4].qso).ends_with("100"));
  EXPECT_FALSE(station.Rules().FormatLogLine(contacts[5].qso).ends_with("100"));
  station.Restart();
  EXPECT_EQ(station.Score(), 6 * 120 * 4 + 100);
}

// No country file holds the sponsor's call; it still earns twice the points of its zones, and nothing else.
TEST(Anarts, TheSponsorStationScoresTwiceItsZonesPoints) {
  TestStation station(Contest::Anarts);
  station.Settings().SetStrings("PROFILE", {{"CQZone", "5"}});
  station.Log({"DL1ABC", "", Band::M20, 0, 14});
  const TQsoRecord qso = station.Log({"QM3KD", "", Band::M20, 0, 14}).qso;
  EXPECT_EQ(qso.Points, 36);
  EXPECT_EQ(station.Rules().MultFlagText(qso), "   ");
  // DL's country x (18 + 36) points x DL's continent.
  EXPECT_EQ(station.Score(), 1 * 54 * 1);
  station.Restart();
  EXPECT_EQ(station.Contact("QM3KD").qso.Points, 36);
  EXPECT_EQ(station.Score(), 54);
}

TEST(Anarts, AStationInAustraliaEarnsNoBonus) {
  TestStation station(Contest::Anarts, "VK3ABC", "");
  station.Settings().SetStrings("PROFILE", {{"CQZone", "30"}});
  station.Log({"VK2XYZ", "", Band::M80, 0, 30});
  EXPECT_EQ(station.Rules().Counts().Bonus, 500);
  // VK2 is an area: 1 multiplier x 2 points x 1 continent, no bonus.
  EXPECT_EQ(station.Score(), 2);
}

}  // namespace
}  // namespace zebu
