#include "support/handscored.h"

namespace zebu {
namespace {

// Every branch of the ARI's points and multipliers, for a station in the USA.
TEST(Ari, AHandScoredLog) {
  TestStation station(Contest::Ari);
  const HandScored log[] = {
      {{"I2ABC", "MI", Band::M20}, " Q", false, 10},    // Italy on another continent: a province
      {{"I2XYZ", "MI", Band::M20}, "  ", false, 10},    // the same province on the band
      {{"IS0ABC", "CA", Band::M20}, " Q", false, 10},   // Sardinia counts as Italy
      {{"I2ABC", "MI", Band::M40}, " Q", false, 10},    // a province counts on each band
      {{"DL1ABC", "", Band::M20, 5}, "C ", false, 3},   // another country on another continent
      {{"DL1ABC", "", Band::M20, 5}, "  ", true, 0},    // a dupe
      {{"VE3XYZ", "", Band::M20, 8}, "C ", false, 1},   // the own continent
      {{"K1ZZ", "", Band::M20, 9}, "C ", false, 0},     // the own country: a country, no points
      {{"QQ1XX", "", Band::M20, 1}, "  ", false, 0},    // not in the country files
      {{"K2AA/MM", "", Band::M15, 1}, "  ", false, 0},  // at sea: no multiplier
  };
  LogAndCheck(station, log);
  // Provinces MI, CA on 20 m and MI on 40 m; countries DL, VE, W; 44 points.
  EXPECT_EQ(station.Score(), 6 * 44);
  station.Restart();
  EXPECT_EQ(station.Score(), 6 * 44);
}

TEST(Ari, AnItalianStationScoresNothingForItaly) {
  TestStation station(Contest::Ari, "I2ABC", "MI");
  const HandScored log[] = {
      {{"I4XYZ", "BO", Band::M20}, " Q", false, 0},
      {{"DL1ABC", "", Band::M20, 5}, "C ", false, 1},
      {{"W1AW", "", Band::M20, 5}, "C ", false, 3},
  };
  LogAndCheck(station, log);
  EXPECT_EQ(station.Score(), 3 * 4);
}

}  // namespace
}  // namespace zebu
