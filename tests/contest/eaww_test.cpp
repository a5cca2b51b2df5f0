#include "support/handscored.h"

namespace zebu {
namespace {

// Every branch of the EA WW's points and multipliers, for a station in the USA.
TEST(EaWw, AHandScoredLog) {
  TestStation station(Contest::EaWw);
  const HandScored log[] = {
      {{"EA3ABC", "B", Band::M40, 1}, "CQ", false, 6},  // another continent, three times on 40 m
      {{"EA5XYZ", "B", Band::M40, 2}, "  ", false, 6},  // the province is worked on the band
      {{"W1AW", "", Band::M20, 3}, "CQ", false, 0},     // the own country: a country and a call area
      {{"K1ZZ", "", Band::M20, 4}, "  ", false, 0},     // the same call area
      {{"K2AA", "", Band::M20, 5}, " Q", false, 0},     // another call area
      {{"VE3XYZ", "", Band::M20, 6}, "CQ", false, 1},   // the own continent
      {{"DL1ABC", "", Band::M80, 7}, "C ", false, 6},   // three times on 80 m
      {{"DL1ABC", "", Band::M20, 8}, "C ", false, 2},   // once on 20 m
      {{"DL1ABC", "", Band::M20, 8}, "  ", true, 0},    // a dupe
      {{"JA1AA", "", Band::M15, 9}, "CQ", false, 2},    // a Japanese call area
      {{"QQ1XX", "", Band::M20, 9}, "  ", false, 0},    // not in the country files
  };
  LogAndCheck(station, log);
  // Countries EA, W, VE, DL, DL, JA; province B; areas W1, W2, VE3, JA1; 23 points.
  const TCounters& counts = station.Rules().Counts();
  EXPECT_EQ(counts.Districts.Total(), 4);
  EXPECT_EQ(station.Score(), 11 * 23);
  station.Restart();
  EXPECT_EQ(station.Score(), 11 * 23);
}

TEST(EaWw, ACanadiansZoneComesFromItsPrefixAndItsQthStaysEmpty) {
  TestStation station(Contest::EaWw);
  TQsoRecord qso;
  station.Rules().CallEntered("VE7ABC", qso);
  EXPECT_EQ(qso.RecdZone, 3);
  EXPECT_EQ(qso.RecdQth, "");
}

}  // namespace
}  // namespace zebu
