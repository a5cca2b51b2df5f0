#include <gtest/gtest.h>

#include "support/handscored.h"

namespace zebu {
namespace {

// Every branch of the VOLTA points and multipliers, scored by hand from own zone 5 in W9.
TEST(Volta, AHandScoredLog) {
  TestStation station(Contest::Volta);
  station.Settings().SetStrings("PROFILE", {{"CQZone", "5"}});
  const HandScored log[] = {
      {{"DL1ABC", "", Band::M20, 1, 14}, "C", false, 18},    // zones 5 and 14
      {{"DL1ABC", "", Band::M10, 2, 14}, "C", false, 36},    // another continent on 10 m: doubled
      {{"W1AW", "", Band::M20, 3, 5}, " W1", false, 2},      // W counts by its areas
      {{"W9ABC", "", Band::M20, 4, 4}, " W9", false, 0},     // the own area: no points (the advisor is off)
      {{"ZL1AA", "", Band::M20, 5, 32}, " ZL1", false, 41},  // New Zealand's areas count too
      {{"DL1ABC", "", Band::M20, 6, 14}, " ", true, 0},      // a dupe
      {{"JA1AA", "", Band::M80, 7, 25}, " JA1", false, 62},  // another continent on 80 m: doubled
      {{"QQ1XX", "", Band::M20, 8, 14}, " ", false, 0},      // not in the country files
  };
  LogAndCheck(station, log);
  // (W1, W9, ZL1, JA1 + DL on 20 and 10) x 159 points x 7 contacts that are no dupes.
  EXPECT_EQ(station.Score(), 6 * 159 * 7);
  EXPECT_EQ(station.Rules().SummaryBandTable()[7], "Total      7      159     6");
  station.Restart();
  EXPECT_EQ(station.Score(), 6 * 159 * 7);
}

TEST(Volta, AnOrdinaryLogScoresPastTwoToThe31) {
  TestStation station(Contest::Volta);
  station.Settings().SetStrings("PROFILE", {{"CQZone", "5"}});
  const char* const prefixes[] = {"DL", "G",  "F",  "I",  "EA", "OH", "SM",
                                  "LA", "OK", "SP", "HA", "YU", "OE", "ON"};
  int serial = 0;
  for (Band band : kBands)
    for (const char* prefix : prefixes)
      for (int n = 0; n < 20; ++n)
        station.Log({std::string(prefix) + std::to_string(1 + n % 9) + "A" + std::string(1, char('A' + n)),
                     "", band, static_cast<uint16_t>(++serial), 14});
  EXPECT_GT(station.Score(), int64_t{1} << 31);
}

// The sender has logged it already: a contact from another station is never held back here.
TEST(Volta, AContactFromTheNetworkPassesTheAdvisor) {
  TestStation station(Contest::Volta);
  station.Settings().SetStrings("PROFILE", {{"Advice", "True"}, {"CQZone", "4"}});
  TQsoRecord received;
  received.Call = "W9ABC";  // the own area, and neither serial nor zone
  ASSERT_TRUE(station.Rules().LogQso(received, /*from_network=*/true));
  EXPECT_EQ(station.Contact("W9ABC").qso.Points, 0);
}

}  // namespace
}  // namespace zebu
