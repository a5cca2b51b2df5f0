#include "support/handscored.h"

namespace zebu {
namespace {

// Every branch of the Russian WW's points and multipliers, for a station in the USA.
TEST(RussianWw, AHandScoredLog) {
  TestStation station(Contest::RussianWw);
  const HandScored log[] = {
      {{"UA3ABC", "MA", Band::M20, 0, 16}, "CQ", false, 10},  // another continent: country and oblast
      {{"UA3XYZ", "MA", Band::M20, 0, 16}, "  ", false, 10},
      {{"UA9ABC", "SV", Band::M20, 0, 17}, "CQ", false, 10},  // Asiatic Russia is a country of its own
      {{"UA3ABC", "MA", Band::M40, 0, 16}, "CQ", false, 10},  // everything counts again on another band
      {{"UA3ABC", "MA", Band::M20, 0, 16}, "  ", true, 0},    // a dupe
      {{"VE3XYZ", "", Band::M20, 0, 4}, "C ", false, 5},      // the own continent
      {{"K1ZZ", "", Band::M20, 0, 5}, "C ", false, 5},        // the own country is the own continent
      {{"QQ1XX", "", Band::M20, 0, 5}, "  ", false, 0},       // not in the country files
  };
  LogAndCheck(station, log);
  // Countries UA, UA9, VE, W on 20 m and UA on 40 m; oblasts MA, SV on 20 m and MA on 40 m; 50 points.
  EXPECT_EQ(station.Score(), 8 * 50);
  station.Restart();
  EXPECT_EQ(station.Score(), 8 * 50);
}

TEST(RussianWw, ACanadiansZoneComesFromItsCall) {
  TestStation station(Contest::RussianWw);
  TQsoRecord qso;
  station.Rules().CallEntered("VE7ABC", qso);
  EXPECT_EQ(qso.RecdZone, 3);
}

}  // namespace
}  // namespace zebu
