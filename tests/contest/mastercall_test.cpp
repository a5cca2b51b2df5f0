/*
 * Checks the list of known calls and the counters that hand out serial numbers. The list is read
 * from text, one call to a line, and answers two questions: whether it holds a whole call, and
 * which calls contain a part. A search keeps its matches in the list until the next one, and they
 * are fetched by number. The serial counters run over the whole contest or by band, and can be
 * raised to a number or brought down to the size of the log.
 */
#include "contest/base/mastercall.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "contest/base/serialnumbers.h"
#include "support/fakefilesystem.h"
#include "support/recordingnotices.h"

namespace zebu {
namespace {

TEST(MasterList, ReadsOneCallToALine) {
  // Blank lines are skipped, which leaves six calls. In the indented line the 20 spaces use up
  // most of the 25 characters, so five letters remain; the last line is cut to 12.
  const TMasterList list("  w1aw  \r\nK1ZZ\n\n   \nDL1ABC\nK1ZZ\n" + std::string(20, ' ') + "ABCDEFGHIJ\n" +
                         "VERYLONGCALLSIGN\n");
  ASSERT_EQ(list.Count(), 6u);
  EXPECT_EQ(list.CallAt(0), "W1AW");
  EXPECT_EQ(list.CallAt(3), "K1ZZ");   // duplicates stay
  EXPECT_EQ(list.CallAt(4), "ABCDE");  // 25 characters count
  EXPECT_EQ(list.CallAt(5), "VERYLONGCALL");
  EXPECT_TRUE(list.Contains("W1AW"));
  // The call asked for is trimmed but must then match in full, as W1A and W1AWX show.
  EXPECT_TRUE(list.Contains(" DL1ABC "));
  EXPECT_FALSE(list.Contains("W1A"));
  EXPECT_FALSE(list.Contains("W1AWX"));
  EXPECT_FALSE(TMasterList().Contains("W1AW"));
}

TEST(MasterList, FindsCallsHoldingAPartInListOrder) {
  TMasterList list("W1AW\nK1ZZ\nW1AWX\nAW1AW\nN1ZZ\nDL1AW\n");
  const struct {
    std::string_view part;
    std::vector<std::string> matches;
  } cases[] = {
      {"1AW", {"W1AW", "W1AWX", "AW1AW", "DL1AW"}},
      {"ZZ", {"K1ZZ", "N1ZZ"}},
      {"Z", {"K1ZZ", "N1ZZ"}},
      {"W1AWX", {"W1AWX"}},
      {"QQ", {}},
      {"AW1AW", {"AW1AW"}},
  };
  // One list serves the searches in turn, so each must drop the matches of the one before. K1ZZ is
  // found once for Z although it holds two.
  for (const auto& [part, matches] : cases) {
    list.PartialSearch(part);
    std::vector<std::string> found;
    // Matches are numbered from 1 to MatchCount().
    for (int number = 1; number <= list.MatchCount(); ++number) found.push_back(list.MatchAt(number));
    EXPECT_EQ(found, matches) << part;
  }
  // The last search found one call, so 0 and 2 lie on either side of the valid numbers.
  EXPECT_EQ(list.MatchAt(0), "ERROR");
  EXPECT_EQ(list.MatchAt(2), "ERROR");
}

TEST(MasterList, StopsAtAHundredMatches) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += fmt::format("K{}AB\n", i);
  TMasterList list(text);
  list.PartialSearch("AB");
  // The text holds 300 matching calls, K0AB to K299AB, and the search ends with the hundredth,
  // K99AB.
  EXPECT_EQ(list.MatchCount(), 100);
  EXPECT_EQ(list.MatchAt(1), "K0AB");
  EXPECT_EQ(list.MatchAt(100), "K99AB");
  list.PartialSearch("7AB");
  // Numbers that end in 7 from 7 to 297 make 30 matches, which also shows that the limit counts
  // matches and not lines searched.
  EXPECT_EQ(list.MatchCount(), 30);
}

TEST(MasterList, IsReadFromMasterCalWhenSwitchedOn) {
  FakeFileSystem system;
  Files files(system);
  RecordingNotices notices;
  TSettingsFile settings(files, "ZEBU.INI");
  // A missing file gives an empty list and not null, and is still announced, with 0 callsigns.
  EXPECT_EQ(CreateMasterList(files, settings, notices, nullptr)->Count(), 0u);
  system.SetFile("/shipped/MASTER.CAL", "W1AW\r\nK1ZZ\r\n");
  EXPECT_TRUE(CreateMasterList(files, settings, notices, nullptr)->Contains("K1ZZ"));
  EXPECT_EQ(notices.received, "\rMASTER.CAL loaded: 0 callsigns\rMASTER.CAL loaded: 2 callsigns");
  settings.SetString("UseMasterFile", "PERFORMANCE", "FALSE");
  EXPECT_EQ(CreateMasterList(files, settings, notices, nullptr)->Count(), 0u);
}

TEST(SerialNumbers, RunOneSequenceOrOneForEachBand) {
  RecordingNotices notices;
  TSerialNumbers single;
  EXPECT_EQ(single.Next(Band::M20), 1);
  EXPECT_EQ(single.Next(Band::M40), 2);
  EXPECT_EQ(single.BandCount(Band::M20), 1);

  TSerialNumbers by_band;
  uint32_t logged = 0;
  std::vector<int> serials;
  for (Band band : {Band::M20, Band::M40, Band::M20, Band::M40}) {
    // The second argument is the number of contacts already in the log, 0 to 3 here. It keeps step
    // with the serials given out, so no adjustment is announced.
    serials.push_back(by_band.NextByBand(band, logged++, notices));
  }
  EXPECT_EQ(serials, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(by_band.Total(), 4);
  EXPECT_TRUE(notices.messages.empty());
}

TEST(SerialNumbers, ComeDownToTheLogAfterDeletions) {
  RecordingNotices notices;
  TSerialNumbers serials;
  serials.RaiseTo(Band::M20, 8);
  serials.RaiseTo(Band::M40, 10);
  // A lower number changes nothing: 20 m stays at 8.
  serials.RaiseTo(Band::M20, 3);
  EXPECT_EQ(serials.BandCount(Band::M20), 8);
  // Ten contacts, three of them deleted.
  EXPECT_EQ(serials.NextByBand(Band::M20, 7, notices), 8);
  // With seven contacts left, the total falls from 10 to 7 and the new serial makes it 8. Without
  // the adjustment 20 m would have gone on from 8 to 9.
  EXPECT_EQ(serials.Total(), 8);
  EXPECT_EQ(notices.messages.front(), "SERIAL NUMBER ADJUSTMENT MADE!");
}

}  // namespace
}  // namespace zebu
