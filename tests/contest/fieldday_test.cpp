#include "support/handscored.h"

namespace zebu {
namespace {

Exchange Fd(std::string call, std::string precedence, std::string section, Band band = Band::M20) {
  return {
      .call = std::move(call), .qth = std::move(section), .band = band, .comments = std::move(precedence)};
}

// Field Day counts sections in the USA and Canada and countries elsewhere, each once on each band.
TEST(FieldDay, AHandScoredLog) {
  TestStation station(Contest::FieldDay);
  const HandScored log[] = {
      {Fd("W1AW", "2A", "CT"), " Q", false, 1},  // W is no country here: a section
      {Fd("K1ZZ", "1B", "CT"), "  ", false, 1},
      {Fd("W1AW", "2A", "CT", Band::M40), " Q", false, 1},  // sections count on each band
      {Fd("VE3XYZ", "1A", "ON"), " Q", false, 1},
      {Fd("DL1ABC", "1A", ""), "C ", false, 1},      // elsewhere a country
      {Fd("W1AW", "2A", "CT"), "  ", true, 0},       // a dupe
      {Fd("QQ1XX", "1A", ""), "  ", false, 0},       // not in the country files
      {Fd("K2AA/MM", "1A", "NNY"), "  ", false, 1},  // at sea: no multiplier
  };
  LogAndCheck(station, log);
  const TCounters& counts = station.Rules().Counts();
  EXPECT_EQ(counts.Qths.Total(), 3);
  EXPECT_EQ(counts.Countries.Total(), 1);
  EXPECT_EQ(station.Score(), 0);
}

TEST(FieldDay, AnEnteredCallFillsItsPrecedenceAndSection) {
  TestStation station(Contest::FieldDay);
  station.Log(Fd("W1AW", "2A", "CT"));
  station.Log(Fd("VE7XYZ", "3A", "ON"));
  TQsoRecord w;
  station.Rules().CallEntered("W1AW", w);
  EXPECT_EQ(w.Comments, "2A");
  EXPECT_EQ(w.RecdQth, "CT");
  // A Canadian's section is guessed from the call, whatever was logged before.
  TQsoRecord ve;
  station.Rules().CallEntered("VE7XYZ", ve);
  EXPECT_EQ(ve.RecdQth, "BC");
  EXPECT_EQ(ve.Comments, "3A");
}

}  // namespace
}  // namespace zebu
