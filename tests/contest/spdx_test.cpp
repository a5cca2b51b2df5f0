#include "support/handscored.h"

namespace zebu {
namespace {

// Every branch of the SP DX's points and multipliers, for a station in the USA.
TEST(SpDx, AHandScoredLog) {
  TestStation station(Contest::SpDx);
  const HandScored log[] = {
      {{"SP5ABC", "B", Band::M20}, "CQN", false, 10},    // a country, a province and a continent
      {{"SP6XYZ", "B", Band::M20}, "   ", false, 10},    // all worked on the band
      {{"SP5ABC", "B", Band::M40}, "CQ ", false, 10},    // a continent counts once in the contest
      {{"DL1ABC", "", Band::M20, 3}, "C  ", false, 10},  // another continent
      {{"DL1ABC", "", Band::M20, 3}, "   ", true, 0},    // a dupe
      {{"VE3XYZ", "", Band::M20, 4}, "C N", false, 5},   // the own continent
      {{"K1ZZ", "", Band::M20, 4}, "C  ", false, 2},     // the own country
      {{"JA1AA", "", Band::M20, 4}, "C N", false, 10},   // a third continent
      {{"QQ1XX", "", Band::M20, 4}, "   ", false, 0},    // not in the country files
  };
  LogAndCheck(station, log);
  // (provinces 2 + countries 6) x 57 points x 3 continents.
  EXPECT_EQ(station.Rules().Counts().Continents.Total(), 3);
  EXPECT_EQ(station.Score(), 8 * 57 * 3);
  station.Restart();
  EXPECT_EQ(station.Score(), 8 * 57 * 3);
}

}  // namespace
}  // namespace zebu
