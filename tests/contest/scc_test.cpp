#include "support/handscored.h"

namespace zebu {
namespace {

Exchange Year(std::string call, uint16_t year, Band band = Band::M20) {
  return {.call = std::move(call), .band = band, .serial = year};
}

// Every branch of the SCC's points and years, for a station in the ninth US call area.
TEST(Scc, AHandScoredLog) {
  TestStation station(Contest::Scc);
  const HandScored log[] = {
      {Year("W9ABC", 1975), "Y", false, 1},            // the own call area
      {Year("W1AW", 1975), "", false, 2},              // another call area; the year is worked
      {Year("W1AW", 1980, Band::M40), "Y", false, 2},  // years count on each band
      {Year("VE3XYZ", 1980), "Y", false, 2},           // another country of the own continent
      {Year("DL1ABC", 1975), "", false, 3},            // another continent
      {Year("K2AA/MM", 1990), "Y", false, 2},          // at sea the year still counts
      {Year("QQ1XX", 1960), "Y", false, 0},            // no country: no points, but a year
      {Year("W1AW", 1975), "", true, 0},               // a dupe
      {Year("DL2XYZ", 0), "Y", false, 3},              // no year: shown as new, counted nowhere
  };
  LogAndCheck(station, log);
  // Years 1975, 1980, 1990, 1960 on 20 m and 1980 on 40 m; 15 points.
  EXPECT_EQ(station.Rules().Counts().Continents.Total(), 5);
  EXPECT_EQ(station.Score(), 75);
  station.Restart();
  EXPECT_EQ(station.Score(), 75);
}

struct HomeCase {
  const char* own_call;
  const char* call;
  int points;
};

TEST(Scc, PointsAtHomeGoByCallAreaOrSuffix) {
  const HomeCase cases[] = {
      {"LU1GQA", "LU2GZB", 1},                           // G with the second letter in P..Z on both sides
      {"LU1GQA", "LU2GBB", 2},                           // G, but A..O against P..Z
      {"LU1AQA", "LU2CBB", 1},                           // A..C
      {"LU1HQA", "LU2HBB", 1},                           // the same letter of H..W
      {"LU1HQA", "LU2IBB", 2}, {"DL1ABC", "DL2XYZ", 1},  // elsewhere every contact at home is worth 1
      {"UA9AA", "UA9AB", 1},                             // the ninth area: the same letter of A..G
      {"UA9AA", "UA9HB", 2},   {"UA9HA", "UA9IB", 1},    // H and I lie in one group
      {"UA9AA", "UA0AB", 2},                             // another call area
      {"UA0AA", "UA0AB", 1},                             // area 0: the same letter of A..D
      {"UA0EA", "UA0GB", 1},                             // E..G lie in one group
  };
  for (const HomeCase& home : cases) {
    TestStation station(Contest::Scc, home.own_call);
    SCOPED_TRACE(std::string(home.own_call) + " " + home.call);
    EXPECT_EQ(station.Log(Year(home.call, 1975)).qso.Points, home.points);
  }
}

TEST(Scc, AnEnteredCallTakesItsYearFromTheDupeTable) {
  TestStation station(Contest::Scc);
  station.Log(Year("W1AW", 2021));
  station.Log(Year("K1ZZ", 2024));
  TQsoRecord qso;
  station.Rules().CallEntered("K1ZZ", qso);
  EXPECT_EQ(qso.RecdSerial, 2024);
}

TEST(Scc, TheMultiplierWindowShowsTheYearWithTheCountrysHeading) {
  TestStation station(Contest::Scc);
  station.Log(Year("W1AW", 2021));
  TQsoRecord entry;
  entry.Call = "K1ZZ";
  entry.RecdSerial = 2021;
  entry.Band = Band::M40;
  const MultiplierView view = station.Rules().DescribeMultiplier(entry);
  EXPECT_EQ(view.label, "2021");
  EXPECT_EQ(view.bearing_key, "W");
  EXPECT_TRUE(view.worked[Band::M20]);
  EXPECT_FALSE(view.worked[Band::M40]);
}

}  // namespace
}  // namespace zebu
