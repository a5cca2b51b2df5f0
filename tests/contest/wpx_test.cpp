#include <gtest/gtest.h>

#include "contest/mults/wpxprefix.h"
#include "support/handscored.h"

namespace zebu {
namespace {

TEST(WpxPrefix, OfCalls) {
  const std::pair<const char*, const char*> cases[] = {
      {"W1AW", "W1"},  {"N6XYZ/P", "N6"}, {"W1AW/3", "W3"},    {"F/DL1ABC", "F0"}, {"4U1UN", "4U1"},
      {"XYZW", "XY0"}, {"W1AW/MM", ""},   {"W1AW/KH6", "KH6"}, {"DL1ABC/F", "F0"}, {"K1", "K1"},
  };
  for (const auto& [call, prefix] : cases) EXPECT_EQ(WpxPrefix(call), prefix) << call;
}

TEST(WpxPrefix, TheListCountsEachPrefixUpTo254) {
  TPrefixList list;
  EXPECT_TRUE(list.Add("W1"));
  for (int i = 0; i < 300; ++i) EXPECT_FALSE(list.Add("W1"));
  EXPECT_EQ(list.MostWorked(), std::make_pair(std::string("W1"), 254));
  EXPECT_FALSE(list.Add(" "));
}

// Every branch of the WPX points and multipliers, scored by hand from W9.
TEST(Wpx, AHandScoredLog) {
  TestStation station(Contest::Wpx);
  const HandScored log[] = {
      {{"W1AW", "", Band::M20, 1}, "W1", false, 1},     // the own country
      {{"K1ZZ", "", Band::M40, 2}, "K1", false, 2},     // doubled on 40 m
      {{"VE3AB", "", Band::M20, 3}, "VE3", false, 2},   // the own continent
      {{"DL1ABC", "", Band::M80, 4}, "DL1", false, 6},  // another continent, doubled on 80 m
      {{"DL1ABC", "", Band::M80, 5}, "", true, 0},      // a dupe
      {{"DL1XYZ", "", Band::M20, 6}, "", false, 3},     // a prefix worked before
      {{"K2AA/MM", "", Band::M20, 7}, "", false, 2},    // at sea: 2 points, no prefix
      {{"QQ1XX", "", Band::M20, 8}, "", false, 0},      // not in the country files
      {{"F/DL1ABC", "", Band::M15, 9}, "F0", false, 3},
  };
  LogAndCheck(station, log);
  EXPECT_EQ(station.Score(), 19 * 5);
  const std::vector<std::string> table = station.Rules().SummaryBandTable();
  EXPECT_EQ(table[7], "Total      9    19     5");
  // The dupe counts for its prefix.
  EXPECT_EQ(table.back(), "Most frequently worked prefix: DL1 - 3 QSO's");
  station.Delete(station.Contact("F/DL1ABC"));
  EXPECT_EQ(station.Score(), 16 * 4);
  station.Restart();
  EXPECT_EQ(station.Score(), 16 * 4);
}

TEST(Wpx, AMultiTransmitterContactCarriesItsStation) {
  TestStation station(Contest::Wpx);
  station.Settings().SetStrings("PROFILE", {{"Class", "Multi Op, Two Xmit"}});
  station.Settings().SetStrings("NetWork", {{"StationNum", "3"}});
  const TQsoRecord qso = station.Log({"DL1ABC", "", Band::M20, 1}).qso;
  EXPECT_EQ(qso.RecdExtra, 3);
  EXPECT_TRUE(station.Rules().FormatLogLine(qso).ends_with("  S#3"));
  TQsoRecord received = qso;
  received.Call = "G3XYZ";
  received.RecdExtra = 5;
  ASSERT_TRUE(station.Rules().LogQso(received, /*from_network=*/true));
  EXPECT_EQ(station.Contact("G3XYZ").qso.RecdExtra, 5);
}

}  // namespace
}  // namespace zebu
