#include "support/handscored.h"

namespace zebu {
namespace {

Exchange Sprint(std::string call, Band band = Band::M20) {
  return {.call = std::move(call), .qth = "CA", .band = band, .serial = 1, .comments = "BOB"};
}

// The repeat rule: a call comes back after three other valid contacts, on any band.
TEST(Sprint, AHandScoredLog) {
  TestStation station(Contest::InternetSprint);
  const HandScored log[] = {
      {Sprint("K1A"), "", false, 1},
      {Sprint("K1A", Band::M40), "", true, 0},  // at once again, on another band: invalid
      {Sprint("K2B"), "", false, 1},
      {Sprint("K3C"), "", false, 1},
      {Sprint("K1A"), "", true, 0},  // only two valid contacts between
      {Sprint("K4D"), "", false, 1},
      {Sprint("K1A"), "", false, 1},    // three; the invalid ones do not end the search
      {Sprint("QQ1XX"), "", false, 0},  // not in the country files: no points
  };
  LogAndCheck(station, log);
  EXPECT_EQ(station.Score(), 5);
  station.Restart();
  EXPECT_EQ(station.Score(), 5);
  EXPECT_EQ(station.Rules().Contacts()[4].qso.Dupe, true);
}

TEST(Sprint, ACallNeverWorkedIsAlwaysAllowed) {
  TestStation station(Contest::InternetSprint);
  station.Log(Sprint("K1A"));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(station.Log(Sprint("K1A")).qso.Dupe);
  const TQsoRecord fresh = station.Log(Sprint("K9Z")).qso;
  EXPECT_FALSE(fresh.Dupe);
  EXPECT_EQ(fresh.Points, 1);
  station.Restart();
  EXPECT_FALSE(station.Contact("K9Z").qso.Dupe);
  TQsoRecord next;
  next.Call = "K5E";
  EXPECT_TRUE(station.Rules().CallAllowed(next));
  next.Call = "K1A";
  EXPECT_FALSE(station.Rules().CallAllowed(next));
}

TEST(Sprint, DeletingTheContactBetweenMakesTheRepeatInvalid) {
  TestStation station(Contest::InternetSprint);
  for (const char* call : {"K1A", "K2B", "K3C", "K4D", "K1A"}) station.Log(Sprint(call));
  EXPECT_FALSE(station.Contact("K1A").qso.Dupe);
  station.Delete(station.Contact("K3C"));
  EXPECT_TRUE(station.Contact("K1A").qso.Dupe);
  EXPECT_EQ(station.Score(), 3);
}

TEST(Sprint, AnEnteredCallFillsTheNameAndQth) {
  TestStation station(Contest::InternetSprint);
  station.Log(Sprint("K1A"));
  TQsoRecord qso;
  station.Rules().CallEntered("K1A", qso);
  EXPECT_EQ(qso.Comments, "BOB");
  EXPECT_EQ(qso.RecdQth, "CA");
}

}  // namespace
}  // namespace zebu
