// The listing line of one contact in each contest, from the call on (the date and time come before).
#include <gtest/gtest.h>

#include "support/teststation.h"

namespace zebu {
namespace {

// The expected text starts at the call, so a case holds neither the band nor the date and time,
// which come earlier in the line.
struct ListingCase {
  Contest contest;
  Exchange exchange;
  std::string from_call;
};

TEST(Listing, OneContactInEachContest) {
  // An exchange lists call, QTH, band, serial, zone and comments in that order. The contest
  // decides what is printed: Cqww shows zone 14 and EaWw serial 0005 from the same values. For Scc
  // the year 1975 goes in the serial's place.
  const ListingCase cases[] = {
      {Contest::Cqww,
       {"DL1ABC", "", Band::M20, 5, 14},
       "DL1ABC       599 IL  00 599     14 DL     Z  C      3"},
      {Contest::RussianWw,
       {"DL1ABC", "", Band::M20, 5, 14},
       "DL1ABC       599 IL  00 599     14 DL     C      10"},
      {Contest::EaWw,
       {"DL1ABC", "", Band::M20, 5, 14},
       "DL1ABC       599 IL  0001 599     0005 DL     C      2"},
      {Contest::Ari, {"DL1ABC", "", Band::M20, 5}, "DL1ABC       599 IL  0001 599     0005 DL     C       3"},
      {Contest::SpDx,
       {"DL1ABC", "", Band::M20, 5},
       "DL1ABC       599 IL  0001 599     0005 DL     C       N  10"},
      {Contest::Scc, {"DL1ABC", "", Band::M20, 1975}, "DL1ABC       1975 599 DL      Y  3"},
      {Contest::FieldDay, {"DL1ABC", "", Band::M20, 0, 0, "1A"}, "DL1ABC       1A      599 DL     C    "},
      {Contest::DxPedition,
       {"DL1ABC", "", Band::M20, 0, 0, "HELLO"},
       "DL1ABC       599     DL     C    HELLO"},
      {Contest::InternetSprint,
       {"DL1ABC", "CA", Band::M20, 5, 0, "BOB"},
       "DL1ABC       0001 0005 BOB        CA  1"},
  };
  for (const ListingCase& listing : cases) {
    // A new station for each case makes its contact the first one, so the serial sent is 0001 and
    // the multipliers are still new.
    TestStation station(listing.contest);
    const TQsoRecord qso = station.Log(listing.exchange).qso;
    const std::string line = station.Rules().FormatLogLine(qso);
    SCOPED_TRACE(line);
    // If the call were not in the line, find would give npos and substr would throw, so the case
    // can't pass by accident.
    EXPECT_EQ(line.substr(line.find(listing.exchange.call)), listing.from_call);
  }
}

TEST(Listing, TheSpDxSummaryCountsContinentsOnce) {
  TestStation station(Contest::SpDx);
  station.Log({"DL1ABC", "", Band::M20, 5});
  station.Log({"DL1ABC", "", Band::M40, 5});
  const std::vector<std::string> table = station.Rules().SummaryBandTable();
  EXPECT_EQ(table[0], "Band    QSOs   Pts  Qth     DX  Cont");
  // Germany on two bands makes two countries but one continent, and two contacts at 10 points make
  // 20.
  EXPECT_EQ(table[7], "Total      2    20     0     2     1");
  EXPECT_EQ(table[9], "Continents counted only once (not once per band)");
}

// The Sprint writes no band listings, dupe sheet or country sheet, and WPX no country sheet.
TEST(Reports, EachContestWritesItsOwnFiles) {
  // A file named in neither list is not checked, so a case need only name the files that matter to
  // it.
  struct ReportCase {
    Contest contest;
    std::vector<std::string> written, left_out;
  };
  const ReportCase cases[] = {
      {Contest::ArrlRoundup, {"TEST.20", "TEST.ALL", "TEST.SUM", "TEST.DUP", "TEST.MUL", "TEST.USA"}, {}},
      {Contest::InternetSprint, {"TEST.ALL", "TEST.SUM"}, {"TEST.20", "TEST.80", "TEST.DUP", "TEST.MUL"}},
      {Contest::Wpx, {"TEST.20", "TEST.ALL", "TEST.SUM", "TEST.DUP", "TEST.WPX"}, {"TEST.MUL"}},
  };
  // The contact is on 20 m, which is why the band file asked for is TEST.20; the Sprint must leave
  // even that one out.
  for (const ReportCase& report : cases) {
    TestStation station(report.contest);
    station.Log({"DL1ABC", "", Band::M20, 5});
    station.Rules().WriteReports();
    for (const std::string& name : report.written) EXPECT_TRUE(station.Disk().Exists(name)) << name;
    for (const std::string& name : report.left_out) EXPECT_FALSE(station.Disk().Exists(name)) << name;
  }
}

}  // namespace
}  // namespace zebu
