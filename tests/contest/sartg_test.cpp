#include <gtest/gtest.h>

#include "support/handscored.h"

namespace zebu {
namespace {

// Every branch of the SARTG points and multipliers, scored by hand from W9.
TEST(Sartg, AHandScoredLog) {
  TestStation station(Contest::Sartg);
  const HandScored log[] = {
      {{"W9ABC", "", Band::M20, 1}, "CD", false, 5},    // the own area
      {{"W1AW", "", Band::M20, 2}, " D", false, 10},    // another area of the own country
      {{"VE3AB", "", Band::M20, 3}, "CD", false, 10},   // the own continent
      {{"DL1ABC", "", Band::M20, 4}, "C ", false, 15},  // another continent
      {{"DL1ABC", "", Band::M20, 5}, "  ", true, 0},    // a dupe
      {{"XE1ABC", "", Band::M40, 6}, "C ", false, 10},
      {{"QQ1XX", "", Band::M20, 7}, "  ", false, 0},  // not in the country files
  };
  LogAndCheck(station, log);
  EXPECT_EQ(station.Score(), (3 + 4) * 50);
  station.Restart();
  EXPECT_EQ(station.Score(), 350);
}

TEST(Sartg, OutsideTheCountriesWithAreasTheOwnCountryIsFive) {
  TestStation station(Contest::HighSpeedSprint, "DL1XYZ", "");
  EXPECT_EQ(station.Log({"DL2ZZ", "", Band::M20, 1}).qso.Points, 5);
  EXPECT_EQ(station.Log({"G3XYZ", "", Band::M20, 2}).qso.Points, 10);
  EXPECT_EQ(station.Rules().ContestId(), "HSSC");
}

}  // namespace
}  // namespace zebu
