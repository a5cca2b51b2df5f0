#include <gtest/gtest.h>

#include "support/handscored.h"

namespace zebu {
namespace {

// Every branch of the NA QSO Party's points and multipliers, scored by hand.
TEST(Naqp, AHandScoredLog) {
  TestStation station(Contest::Naqp);
  const HandScored log[] = {
      {{"W1AW", "CT", Band::M20, 0, 0, "JOE"}, " Q", false, 1},   // a state
      {{"K1ZZ", "CT", Band::M40, 0, 0, "ANN"}, " Q", false, 1},   // the same state, new on another band
      {{"W1AW", "CT", Band::M20, 0, 0, "JOE"}, "  ", true, 0},    // a dupe
      {{"VE3AB", "ON", Band::M20, 0, 0, "BOB"}, " Q", false, 1},  // a province
      {{"XE1ABC", "", Band::M20, 0, 0, "PACO"}, "C ", false, 1},  // a North American country
      {{"KH6AB", "", Band::M20, 0, 0, "KAI"}, "C ", false, 1},    // Hawaii counts as a country too
      {{"DL1ABC", "", Band::M20, 0, 0, "UWE"}, "  ", false, 1},   // outside North America: no multiplier
      {{"W2XX", "ZZ", Band::M20, 0, 0, "AL"}, "  ", false, 1},    // no such state
      {{"K2AA/MM", "NY", Band::M20, 0, 0, "SAM"}, "  ", false, 1},
      {{"QQ1XX", "", Band::M20, 0, 0, "NN"}, "  ", false, 0},  // not in the country files
  };
  LogAndCheck(station, log);
  // (CT, ON on 20, CT on 40) + (XE, KH6) = 5 multipliers, 8 points.
  EXPECT_EQ(station.Score(), 40);
  const std::vector<std::string> table = station.Rules().SummaryBandTable();
  EXPECT_EQ(table.back(), "Total     10     8     3     2");
  EXPECT_EQ(table[3], "20         9     7     2     2");
  const TQsoRecord first = station.Rules().Contacts().front().qso;
  EXPECT_TRUE(station.Rules().FormatLogLine(first).ends_with("W1AW         JOE        CT  W       Q  1"));
  station.Restart();
  EXPECT_EQ(station.Score(), 40);
}

TEST(Naqp, AWorkedCallBringsItsNameAndQthBack) {
  TestStation station(Contest::Naqp);
  station.Log({"W1AW", "CT", Band::M20, 0, 0, "JOE"});
  TQsoRecord entry;
  entry.Band = Band::M40;
  station.Rules().CallEntered("W1AW", entry);
  EXPECT_EQ(entry.Comments, "JOE");
  EXPECT_EQ(entry.RecdQth, "CT");
}

}  // namespace
}  // namespace zebu
