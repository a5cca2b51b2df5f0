#include <gtest/gtest.h>

#include "support/teststation.h"

namespace zebu {
namespace {

struct Expected {
  Exchange exchange;
  bool qth_mult, country_mult, dupe;
  int points;
};

// Every branch of the Roundup's points and multipliers, scored by hand.
TEST(Roundup, AHandScoredLog) {
  TestStation station(Contest::ArrlRoundup);
  const Expected log[] = {
      {{"W1AW", "CT", Band::M20}, true, false, false, 1},      // a state
      {{"K1ZZ", "CT", Band::M40}, false, false, false, 1},     // the same state, counted once
      {{"W1AW", "CT", Band::M20}, false, false, true, 0},      // a dupe: stored, no points
      {{"W1AW", "CT", Band::M15}, false, false, false, 1},     // another band is no dupe
      {{"VE3XYZ", "ON", Band::M20}, true, false, false, 1},    // a province
      {{"DL1ABC", "", Band::M20, 5}, false, true, false, 1},   // a country
      {{"DL2XYZ", "", Band::M10, 7}, false, false, false, 1},  // the same country, counted once
      {{"KH6AB", "", Band::M20, 9}, false, true, false, 1},    // Hawaii is a country of its own
      {{"K2AA/MM", "NY", Band::M20}, false, false, false, 1},  // at sea: no multiplier
      {{"QQ1XX", "", Band::M20, 1}, false, false, false, 0},   // not in the country files
  };
  for (const Expected& expected : log) {
    const TQsoRecord qso = station.Log(expected.exchange).qso;
    SCOPED_TRACE(expected.exchange.call);
    EXPECT_EQ(qso.QthMult, expected.qth_mult);
    EXPECT_EQ(qso.CountryMult, expected.country_mult);
    EXPECT_EQ(qso.Dupe, expected.dupe);
    EXPECT_EQ(qso.Points, expected.points);
  }
  // (CT, ON) + (DL, KH6) = 4 multipliers, 8 points.
  EXPECT_EQ(station.Score(), 32);
  EXPECT_EQ(station.Contact("QQ1XX").qso.Country, "");
  EXPECT_EQ(station.Contact("K1ZZ").qso.Country, "W");
  station.Restart();
  EXPECT_EQ(station.Score(), 32);
}

TEST(Roundup, AContactAtSeaMarksNothing) {
  TestStation station(Contest::ArrlRoundup);
  station.Log({"K2AA/MM", "NY"});
  const TQsoRecord later = station.Log({"K2BB", "NY"}).qso;
  EXPECT_TRUE(later.QthMult);
  // "/MM" must be a whole part of the call.
  EXPECT_TRUE(station.Log({"DL/MM0ABC", "", Band::M20, 3}).qso.CountryMult);
}

TEST(Roundup, DeletingAStatesFirstContactHandsTheMultiplierOn) {
  TestStation station(Contest::ArrlRoundup);
  station.Log({"W1AW", "CT"});
  station.Log({"K1ZZ", "CT"});
  station.Delete(station.Contact("W1AW"));
  EXPECT_EQ(station.Score(), 1);
  EXPECT_TRUE(station.Contact("K1ZZ").qso.QthMult);
}

TEST(Roundup, DeletingTheFirstContactOfADupeMakesTheNextOneCount) {
  TestStation station(Contest::ArrlRoundup);
  station.Log({"W1AW", "CT"});
  EXPECT_TRUE(station.Log({"W1AW", "CT"}).qso.Dupe);
  station.Delete(station.Contact("W1AW"));
  const TQsoRecord left = station.Contact("W1AW").qso;
  EXPECT_FALSE(left.Dupe);
  EXPECT_EQ(left.Points, 1);
  EXPECT_TRUE(left.QthMult);
}

TEST(Roundup, AnEditedStateMovesTheMultiplier) {
  TestStation station(Contest::ArrlRoundup);
  station.Log({"W1AW", "CT"});
  const StoredQso second = station.Log({"K1ZZ", "CT"});
  station.Edit(second, {"K1ZZ", "MA"});
  EXPECT_TRUE(station.Contact("K1ZZ").qso.QthMult);
  EXPECT_EQ(station.Score(), 4);
}

// FRIEND.INI belongs to the contest, which opens it at the start when it is there and switched on.
TEST(Roundup, OpensTheFriendFileAtTheStart) {
  TestStation station(Contest::ArrlRoundup);
  EXPECT_EQ(station.Rules().FriendFile(), nullptr);
  station.Disk().SetFile("FRIEND.INI", "[HI]\r\nW1AW=HI JOE\r\n");
  station.Restart();
  ASSERT_NE(station.Rules().FriendFile(), nullptr);
  EXPECT_EQ(station.Rules().FriendFile()->GetString("W1AW", "HI"), "HI JOE");
  station.Settings().SetString("UseFriendFile", "PERFORMANCE", "FALSE");
  station.Restart();
  EXPECT_EQ(station.Rules().FriendFile(), nullptr);
}

}  // namespace
}  // namespace zebu
