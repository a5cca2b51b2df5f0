#include "support/handscored.h"

namespace zebu {
namespace {

// DX-pedition mode keeps countries, states and provinces per band, and no score.
TEST(DxPedition, AHandScoredLog) {
  TestStation station(Contest::DxPedition);
  const HandScored log[] = {
      {{"W1AW", "CT", Band::M20}, "CQ", false, 1},  // W is a country here, and CT a state
      {{"K1ZZ", "CT", Band::M20}, "  ", false, 1},
      {{"W1AW", "CT", Band::M40}, "CQ", false, 1},    // both again on another band
      {{"VE3XYZ", "ON", Band::M20}, "CQ", false, 1},  // a province
      {{"DL1ABC", "", Band::M20}, "C ", false, 1},
      {{"W1AW", "CT", Band::M20}, "  ", true, 0},  // a dupe
      {{"QQ1XX", "", Band::M20}, "  ", false, 0},  // not in the country files
  };
  LogAndCheck(station, log);
  const TCounters& counts = station.Rules().Counts();
  EXPECT_EQ(counts.Qths.Total(), 3);
  EXPECT_EQ(counts.Countries.Total(), 4);
  EXPECT_EQ(counts.Points.Total(), 5);
  EXPECT_EQ(station.Score(), 0);
}

}  // namespace
}  // namespace zebu
