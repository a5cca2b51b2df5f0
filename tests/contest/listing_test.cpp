/*
 * Compares the printed log, the summary and the report files with texts written out by hand.
 * Contacts go through ListingText with a column layout, which picks the band, breaks the pages and
 * adds up each page, while band tables and score lines come from counters filled in directly. The
 * last test logs through a whole station and looks at which files reach its disk. Expected lines
 * keep their \r, because the texts are split at \n alone.
 */
#include "contest/base/listing.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "contest/rules/arrlcolumns.h"
#include "host/text.h"
#include "support/fakefilesystem.h"
#include "support/teststation.h"

namespace zebu {
namespace {

// The report is held as two digits and printed as three: 59 becomes 599 and 57 becomes 579. The
// time, 14 * 3600 + 5 * 60 = 50,700 seconds, prints as 1405. The received serial stays 0 unless a
// test sets it.
TQsoRecord Contact(std::string call, std::string qth, Band band = Band::M20) {
  TQsoRecord qso;
  qso.Band = band;
  qso.Time = TimeOfDay{14 * 3600 + 5 * 60};
  qso.Call = std::move(call);
  qso.RecdQth = std::move(qth);
  qso.SentRs = 59;
  qso.RecdRs = 57;
  qso.SentQth = "CT";
  qso.SentSerial = 7;
  qso.Country = "W";
  qso.Points = 1;
  return qso;
}

// Gives the same date for any day, so the expected lines don't depend on the calendar.
std::string DateText(DayNumber) { return "250106"; }

// No band means the contacts of every band; a band keeps only its own.
std::string RoundupListing(const std::vector<TQsoRecord>& contacts, std::optional<Band> band) {
  return ListingText(TRoundupColumns{}, " Call: K1ZZ Class: Single Op, All Band ARRL RTTY Roundup ", contacts,
                     band, DateText);
}

TEST(RoundupListing, LinesMatchTheColumns) {
  TQsoRecord first = Contact("W1AW", "CT");
  first.QthMult = true;
  TQsoRecord dx = Contact("DL1ABC", "", Band::M40);
  dx.Country = "DL";
  dx.RecdSerial = 123;
  dx.CountryMult = true;
  TQsoRecord dupe = Contact("W1AW", "CT");
  dupe.Points = 0;
  dupe.Dupe = true;
  const TRoundupColumns columns;
  // A multiplier shows as a letter in its own column, Q for the QTH and C for the country, so the
  // spaces in these texts are part of the check.
  EXPECT_EQ(columns.FormatLogLine(first, "250106"),
            "20 250106 1405 W1AW         599 CT  0007 579 CT  0000 W          Q  1");
  // An empty QTH still takes up its column, which keeps the serial 0123 in place.
  EXPECT_EQ(columns.FormatLogLine(dx, "250106"),
            "40 250106 1405 DL1ABC       599 CT  0007 579     0123 DL     C      1");
  EXPECT_EQ(columns.FormatLogLine(dupe, "250106"),
            "20 250106 1405 W1AW         599 CT  0007 579 CT  0000 W             0-DUPE");
}

TEST(RoundupListing, TwelveContactsMakeOnePageWithABreakAfterTheTenth) {
  std::vector<TQsoRecord> contacts;
  for (int i = 0; i < 12; ++i) {
    TQsoRecord qso = Contact("W" + std::to_string(i) + "XX", "CT");
    qso.QthMult = i < 3;
    contacts.push_back(qso);
  }
  contacts.push_back(Contact("K9ZZ", "IL", Band::M80));  // on another band
  const std::vector<std::string> lines = Split(RoundupListing(contacts, Band::M20), '\n');
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], " Call: K1ZZ Class: Single Op, All Band ARRL RTTY Roundup \r");
  EXPECT_EQ(lines[1], "\r");
  EXPECT_EQ(lines[2], "Band Date Time Call         RST QTH Ser# RST QTH Ser# Cntry Cty QTH Pt\r");
  EXPECT_EQ(lines[13], "\r");  // after the tenth contact
  EXPECT_EQ(lines[16], std::string(60, ' ') + "--- --- ---\r");
  // Totals stand in the order country, QTH, points: no country multiplier, three QTH ones and
  // twelve contacts at one point.
  EXPECT_EQ(lines[17], "Page 1 " + std::string(53, ' ') + "0   3   12 \r");
  EXPECT_EQ(lines[18], "\f");
}

TEST(RoundupListing, FiftyContactsFillOnePageAndAnEmptyBandGivesNothing) {
  std::vector<TQsoRecord> contacts(50, Contact("W1AW", "CT"));
  const std::string page = RoundupListing(contacts, Band::M20);
  EXPECT_EQ(std::ranges::count(page, '\f'), 1);
  EXPECT_EQ(page.back(), '\f');
  // The total is matched as a whole line, so it must occur just once with 50 points.
  EXPECT_EQ(std::ranges::count(Split(page, '\n'), "Page 1 " + std::string(53, ' ') + "0   0   50 \r"), 1);
  EXPECT_EQ(RoundupListing(contacts, Band::M10), "");

  contacts.push_back(Contact("W2AW", "NY"));
  // The 51st contact starts a second page. Its total is 1 and not 51, since totals are those of
  // the page alone.
  const std::string two_pages = RoundupListing(contacts, std::nullopt);
  EXPECT_EQ(std::ranges::count(two_pages, '\f'), 2);
  EXPECT_TRUE(Contains(two_pages, "Page 2 " + std::string(53, ' ') + "0   0   1  \r\n\f"));
}

TEST(RoundupSummary, ShowsTheBandsAndTheMultipliersOnce) {
  TCounters counters;
  counters.Qsos[Band::M20] = 60;
  counters.Qsos[Band::M40] = 40;
  counters.Qsos.Total() = 100;
  counters.Points[Band::M20] = 60;
  counters.Points[Band::M40] = 40;
  counters.Points.Total() = 100;
  counters.Qths[Band::M20] = 20;
  counters.Qths[Band::M40] = 10;
  // The total is set apart from the bands and is not their sum: 20 + 10 would be 30, but a QTH
  // worked on both bands counts once, which leaves 23.
  counters.Qths.Total() = 23;
  counters.Countries[Band::M20] = 10;
  counters.Countries.Total() = 10;
  const std::vector<std::string> table = RoundupBandTable(counters);
  EXPECT_EQ(table[0], "Band    QSOs   Pts   QTH    DX");
  EXPECT_EQ(table[2], "40        40    40    10     0");
  EXPECT_EQ(table[3], "20        60    60    20    10");
  // Row 0 holds the heads and the bands follow from 80 m down, so 40 m is row 2 and 20 m row 3.
  // The asterisks in the totals row appear in the summary's table but not in the score window's.
  EXPECT_EQ(table[7], "Total    100   100    23*   10*");
  const std::vector<std::string> window = RoundupScoreLines(counters, 3300);
  EXPECT_EQ(window[7], "Total    100   100    23    10");
  // 3300 points over 100 contacts are 33.0 for each contact, and over 23 + 10 = 33 multipliers
  // 100.0 for each multiplier.
  EXPECT_EQ(window[8], "Tot: 3300     P/Q:33.0 P/M:100.0");
}

TEST(Summary, HasTheHeaderTheClaimedScoreAndTheSignatureBlock) {
  FakeFileSystem system;
  system.SetFile("ZEBU.INI", "[Profile]\nCall=K1ZZ\nQth=CT\nCity= Hartford \nState=CT\nZipCode=06101\n");
  Files files(system);
  const TSettingsFile settings(files, "ZEBU.INI");
  // The score of 5,000,000,000 is beyond 32 bits, so it would come out wrong if it passed through
  // a narrower integer on its way to the text.
  SummarySheet sheet{.contest_name = "ARRL RTTY Roundup ",
                     .location_line = "Location:  CT",
                     .band_table = {"TABLE"},
                     .claimed_score = int64_t{5'000'000'000}};
  const std::vector<std::string> lines = Split(SummaryText(settings, sheet), '\n');
  EXPECT_EQ(lines[3], "Call used: K1ZZ\r");
  EXPECT_EQ(lines[6], "Entry Class: Single Op\r");
  EXPECT_EQ(lines[8], "TABLE\r");
  EXPECT_EQ(lines[12], "Claimed Score: 5000000000\r");
  EXPECT_EQ(lines[14], "Software: ZEBU by QZ9Y  v5.02 \r");
  EXPECT_EQ(lines[lines.size() - 2], "Hartford CT 06101\r");

  // An empty score drops the whole line; it is not printed as 0.
  sheet.claimed_score.reset();
  EXPECT_FALSE(Contains(SummaryText(settings, sheet), "Claimed Score"));
}

// WRITELOG writes the dupe sheet and the country sheet only where they mean something.
TEST(Reports, TheDupeAndCountrySheetsAreWrittenWhereTheyCount) {
  struct Case {
    Contest contest;
    bool dupe_sheet, country_sheet, intercontinental_note;
  };
  for (const Case& c :
       {Case{Contest::ArrlRoundup, true, true, false}, Case{Contest::Wpx, true, false, false},
        Case{Contest::InternetSprint, false, false, false}, Case{Contest::Volta, true, true, true}}) {
    TestStation station(c.contest);
    // One exchange serves the four contests, with both a QTH and a serial filled in.
    station.Log({.call = "DL1ABC", .qth = "001", .serial = 1});
    station.Rules().WriteReports();
    const FakeFileSystem& disk = station.Disk();
    EXPECT_EQ(disk.Exists("TEST.DUP"), c.dupe_sheet) << InfoOf(c.contest)->id;
    EXPECT_EQ(disk.Exists("TEST.MUL"), c.country_sheet) << InfoOf(c.contest)->id;
    EXPECT_TRUE(disk.Exists("TEST.SUM")) << InfoOf(c.contest)->id;
    // The text of the sheet is looked at only where the sheet is expected, because FileBytes is
    // dereferenced.
    if (c.country_sheet) {
      EXPECT_EQ(Contains(*disk.FileBytes("TEST.MUL"), "shown for intercontinent credit, not country credit"),
                c.intercontinental_note);
    }
  }
}

}  // namespace
}  // namespace zebu
