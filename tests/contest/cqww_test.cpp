#include <gtest/gtest.h>

#include "support/handscored.h"

namespace zebu {
namespace {

struct Expected {
  Exchange exchange;
  std::string flags;  // as the entry rows show them
  bool dupe;
  int points;
};

// Every branch of the CQ WW's points and multipliers, scored by hand for a station in the USA.
TEST(Cqww, AHandScoredLog) {
  TestStation station(Contest::Cqww);
  const Expected log[] = {
      {{"W1AW", "CT", Band::M20, 0, 5}, "CQZ", false, 1},     // the own country: 1 point, and a country too
      {{"K1ZZ", "CT", Band::M20, 0, 5}, "   ", false, 1},     // all three worked on this band
      {{"W1AW", "CT", Band::M40, 0, 5}, "CQZ", false, 1},     // every multiplier is new on another band
      {{"W1AW", "CT", Band::M20, 0, 5}, "   ", true, 0},      // a dupe
      {{"VE3XYZ", "VE3", Band::M20, 0, 4}, "CQZ", false, 2},  // the own continent
      {{"DL1ABC", "", Band::M20, 0, 14}, "C Z", false, 3},    // another continent
      {{"DL2XYZ", "", Band::M20, 0, 14}, "   ", false, 3},
      {{"K2AA/MM", "NY", Band::M20, 0, 3}, "   ", false, 1},  // at sea: no multiplier
      {{"QQ1XX", "", Band::M20, 0, 1}, "  Z", false, 0},      // no country, no points; its zone counts
      {{"G3XYZ", "", Band::M20, 0, 41}, "C  ", false, 3},     // zone 41 is stored as no zone
  };
  for (const Expected& expected : log) {
    const TQsoRecord qso = station.Log(expected.exchange).qso;
    SCOPED_TRACE(expected.exchange.call);
    EXPECT_EQ(station.Rules().MultFlagText(qso), expected.flags);
    EXPECT_EQ(qso.Dupe, expected.dupe);
    EXPECT_EQ(qso.Points, expected.points);
  }
  EXPECT_EQ(station.Contact("G3XYZ").qso.RecdZone, 0);
  // 20 m: W, VE, DL, G + CT, VE3 + zones 5, 4, 14, 1; 40 m: W + CT + zone 5. 13 multipliers, 15 points.
  const TCounters& counts = station.Rules().Counts();
  EXPECT_EQ(counts.Countries.Total(), 5);
  EXPECT_EQ(counts.Qths.Total(), 3);
  EXPECT_EQ(counts.Zones.Total(), 5);
  EXPECT_EQ(station.Score(), 195);
  station.Restart();
  EXPECT_EQ(station.Score(), 195);
}

TEST(Cqww, AnEnteredCallFillsTheZoneAndACanadianProvince) {
  TestStation station(Contest::Cqww);
  TQsoRecord qso;
  station.Rules().CallEntered("VE7ABC", qso);
  EXPECT_EQ(qso.RecdQth, "VE7");
  EXPECT_EQ(qso.RecdZone, 3);
  TQsoRecord dl;
  station.Rules().CallEntered("DL1ABC", dl);
  EXPECT_EQ(dl.RecdZone, 14);
}

// A zone above 40 is none: the advisor asks for it before the contact is stored, and Enter stores it as 0.
TEST(CqZone, AZoneAbove40IsAskedForInEveryContestThatTakesOne) {
  for (Contest contest : {Contest::Cqww, Contest::EaWw, Contest::RussianWw}) {
    SCOPED_TRACE(static_cast<int>(contest));
    TestStation station(contest);
    station.Settings().SetString("Advice", "PROFILE", "True");
    std::string advice;
    const auto answer = [&station, &advice](std::string_view key) {
      advice.clear();
      station.Timer().SetNews([&station, &advice, key] {
        for (const std::string& row : station.Terminal().Rows()) advice += row + "\n";
        station.Terminal().Type(key);
        return true;
      });
    };
    TQsoRecord qso = RecordOf({"G3XYZ", "", Band::M20, 1, 41});
    answer("x");
    EXPECT_FALSE(station.Rules().LogQso(qso));
    EXPECT_NE(advice.find("CQ Zone"), std::string::npos) << advice;
    qso = RecordOf({"G3XYZ", "", Band::M20, 1, 41});
    answer("\r");
    EXPECT_TRUE(station.Rules().LogQso(qso));
    EXPECT_EQ(station.Contact("G3XYZ").qso.RecdZone, 0);
  }
}

// A Canadian call whose area names no province of the list keeps the zone of its country.
TEST(Cqww, AnEnteredCanadianCallKeepsItsZoneWithoutAProvince) {
  TestStation station(Contest::Cqww);
  const struct {
    std::string_view call, province;
    int zone;
  } cases[] = {{"VE1ABC", "", 5}, {"VO2AB", "VO2", 2}, {"VE3ABC", "VE3", 4}};
  for (const auto& [call, province, zone] : cases) {
    TQsoRecord qso;
    station.Rules().CallEntered(call, qso);
    EXPECT_EQ(qso.RecdQth, province) << call;
    EXPECT_EQ(qso.RecdZone, zone) << call;
  }
}

// ON, QC and BC as the stations send them count as VE3, VE2 and VE7, each once on a band, also after a
// restart.
TEST(Cqww, AProvinceCountsByItsAbbreviation) {
  TestStation station(Contest::Cqww);
  const HandScored log[] = {
      {{"VE3ABC", "ON", Band::M20, 0, 4}, "CQZ", false, 2},
      {{"VE3XYZ", "VE3", Band::M20, 0, 4}, "   ", false, 2},  // the same province
      {{"VE2ABC", "QC", Band::M20, 0, 5}, " QZ", false, 2},
      {{"VE7ABC", "BC", Band::M20, 0, 3}, " QZ", false, 2},
  };
  LogAndCheck(station, log);
  EXPECT_EQ(station.Score(), 8 * 7);
  station.Restart();
  EXPECT_EQ(station.Score(), 8 * 7);
}

TEST(Cqww, TheOwnZoneIsSentFromTheProfile) {
  TestStation station(Contest::Cqww);
  station.Settings().SetString("CQZone", "PROFILE", "4");
  EXPECT_EQ(station.Log({"DL1ABC", "", Band::M20, 0, 14}).qso.SentZone, 4);
}

// A state counts once on each band, and the window gives its beam heading as for any multiplier.
TEST(Cqww, TheMultiplierWindowShowsAStateByBandWithItsHeading) {
  TestStation station(Contest::Cqww);
  station.Log({.call = "W1AW", .qth = "CT", .band = Band::M20, .zone = 5});
  TQsoRecord entry;
  entry.Call = "K1ZZ";
  entry.RecdQth = "CT";
  const MultiplierView view = station.Rules().DescribeMultiplier(entry);
  EXPECT_EQ(view.label, "CT");
  EXPECT_EQ(view.bearing_key, "W-CT");
  EXPECT_TRUE(view.worked[Band::M20]);
  EXPECT_FALSE(view.worked[Band::M40]);
}

}  // namespace
}  // namespace zebu
