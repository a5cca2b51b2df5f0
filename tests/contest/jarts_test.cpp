#include <gtest/gtest.h>

#include "support/handscored.h"

namespace zebu {
namespace {

// Every branch of the JARTS points and multipliers, scored by hand from W9.
TEST(Jarts, AHandScoredLog) {
  TestStation station(Contest::Jarts);
  const HandScored log[] = {
      {{"DL1ABC", "45", Band::M20}, "C ", false, 3},  // another continent, a country
      {{"W1AW", "30", Band::M20}, " D", false, 2},    // W counts by its areas
      {{"W9ABC", "30", Band::M20}, " D", false, 2},   // the own area too
      {{"XE1ABC", "40", Band::M20}, "C ", false, 2},  // the own continent
      {{"DL1ABC", "45", Band::M20}, "  ", true, 0},   // a dupe
      {{"JA1AA", "50", Band::M40}, " D", false, 3},
      {{"QQ1XX", "22", Band::M20}, "  ", false, 0},  // not in the country files
  };
  LogAndCheck(station, log);
  EXPECT_EQ(station.Score(), (3 + 2) * 12);
  EXPECT_EQ(station.Rules().SummaryBandTable()[7], "Total      7    12     3     2");
  station.Restart();
  EXPECT_EQ(station.Score(), 60);
}

TEST(Jarts, TheListingShowsTheAgeSentAndTheQthOnlyWithoutOne) {
  TestStation station(Contest::Jarts);
  const TQsoRecord qso = station.Log({"DL1ABC", "45", Band::M20}).qso;
  EXPECT_NE(station.Rules().FormatLogLine(qso).find("599 IL  599 45  DL   "), std::string::npos);
  station.Settings().SetStrings("PROFILE", {{"Age", "55"}});
  EXPECT_NE(station.Rules().FormatLogLine(qso).find("599 55  599 45  DL   "), std::string::npos);
  EXPECT_EQ(station.Rules().SummaryLocation(), "Age Sent:  55");
}

TEST(Jarts, AWorkedCallBringsItsAgeBack) {
  TestStation station(Contest::Jarts);
  station.Log({"DL1ABC", "45", Band::M20});
  TQsoRecord entry;
  station.Rules().CallEntered("DL1ABC", entry);
  EXPECT_EQ(entry.RecdQth, "45");
}

}  // namespace
}  // namespace zebu
