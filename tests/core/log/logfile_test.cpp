/*
 * Checks the contact log through the results of TLogFile, the order of its walk and the bytes it
 * leaves on a fake disk. The disk belongs to a LogStation and outlives the logs opened on it, so a
 * test can close a log, damage or replace a file and open it again. AddQso, ReadAll and the walk
 * hand out StoredQso values, which RewriteQso, DeleteQso and DropQso take to find the contact
 * again. Raw offsets rest on records of 87 bytes and index pages of 1637, with the header as
 * record 0 of either file.
 */
#include "core/log/logfile.h"

#include <gtest/gtest.h>

#include "core/failures.h"
#include "core/log/logstation.h"
#include "core/recfile/page.h"
#include "core/recfile/recfile.h"

namespace zebu {
namespace {

using Opening = TLogFile::Opening;
using namespace std::string_literals;

std::vector<std::string> CallsOf(const std::vector<StoredQso>& all) {
  std::vector<std::string> calls;
  for (const StoredQso& stored : all) calls.push_back(stored.qso.Call);
  return calls;
}

// The header fills one whole record: FF FF FF FF for an empty free chain, eight zero bytes, the
// record size 0x57 = 87 and zeros up to byte 87. The index header likewise takes a full page, and
// 1637 is 5 bytes of count and left child plus 96 items of 17.
TEST(LogFile, ANewLogAndItsFirstContactAreTheStatedBytes) {
  LogStation station;
  auto log = station.Open();
  EXPECT_EQ(station.Bytes("CQWW.BIN"),
            std::string("\xFF\xFF\xFF\xFF", 4) + std::string(8, '\0') + "\x57" + std::string(74, '\0'));
  std::string index = station.Bytes("CQWW.NDX");
  ASSERT_EQ(index.size(), 1637u);
  EXPECT_EQ(DecodeHeader(index).HeaderLong, 0);
  EXPECT_EQ(DecodeHeader(index).ItemSize, 1637);

  const StoredQso stored = log->AddQso(Qso("DL1ABC", 12, 0, 0, 36000));
  EXPECT_EQ(stored.key, std::string("\x8C\xA0\x00\x00\xA8\xC0", 6));
  const std::string data = station.Bytes("CQWW.BIN");
  ASSERT_EQ(data.size(), 174u);
  EXPECT_EQ(data.substr(87), EncodeQso(stored.qso));
  EXPECT_EQ(data[90], static_cast<char>(Contest::Cqww));

  index = station.Bytes("CQWW.NDX");
  ASSERT_EQ(index.size(), 2 * 1637u);
  EXPECT_EQ(DecodeHeader(index).HeaderLong, 1);
  const TPage page = *DecodePage(std::string_view(index).substr(1637), 8);
  ASSERT_EQ(page.Items.size(), 1u);
  EXPECT_EQ(page.Items[0].DataRef, 1);
  EXPECT_EQ(page.Items[0].Key, stored.key);
  // Byte 13 of the page comes after the count (1 byte), left child (4), record number (4) and
  // right child (4). The key starts there with its length, 6.
  EXPECT_EQ(index.substr(1637 + 13, 7), std::string("\x06\x8C\xA0\x00\x00\xA8\xC0", 7));
}

// Seconds are dropped, and each contact takes the next free slot of three seconds. A minute has 20
// slots, 0 to 57, which the first two contacts and the 18 of the loop fill. The 21st, entered at
// hour 38 = 14 mod 24, spills over to 14:06:00.
TEST(LogFile, ContactsOfOneMinuteAreStoredThreeSecondsApart) {
  LogStation station;
  auto log = station.Open();
  EXPECT_EQ(log->AddQso(Qso("A1A", 14, 5, 10)).qso.Time, TimeOfDay(14 * 3600 + 5 * 60));
  EXPECT_EQ(log->AddQso(Qso("B1B", 14, 5, 40)).qso.Time, TimeOfDay(14 * 3600 + 5 * 60 + 3));
  for (int n = 3; n < 21; ++n) log->AddQso(Qso("C1C", 14, 5));
  EXPECT_EQ(log->AddQso(Qso("LAST", 38, 5, 59)).qso.Time, TimeOfDay(14 * 3600 + 6 * 60))
      << "hours run mod 24";
  EXPECT_EQ(log->QsoCount(), 21);
  EXPECT_EQ(log->ReadAll().back().qso.Call, "LAST");
}

// Moving 11:00 onto the taken 10:00 gives 10:00:03. The record keeps its number but not its key,
// so a StoredQso from before the edit is stale, and callers have to go on with the returned one.
TEST(LogFile, AnEditedTimeTakesTheNextFreeKeyAndTheWalkFollowsIt) {
  LogStation station;
  auto log = station.Open();
  const StoredQso first = log->AddQso(Qso("A1A", 10, 0));
  const StoredQso second = log->AddQso(Qso("B1B", 11, 0));
  TQsoRecord edited = second.qso;
  edited.Time = first.qso.Time;
  const std::optional<StoredQso> moved = log->RewriteQso(second, edited);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->qso.Time, first.qso.Time + TimeOfDay(3));
  EXPECT_EQ(moved->number, second.number);
  EXPECT_EQ(log->ReadAll(), (std::vector<StoredQso>{first, *moved}));
  EXPECT_FALSE(log->RewriteQso(second, edited)) << "the old key no longer leads to it";

  log->Rewind();
  EXPECT_EQ(log->PrevQso()->qso.Call, "B1B");
  EXPECT_EQ(log->PrevQso()->qso.Call, "A1A");
  EXPECT_FALSE(log->PrevQso());
}

// Two contacts stored at one second, as another program may leave them: the index moves the second one's key
// on, and a rewrite or a deletion acts on that very contact.
TEST(LogFile, AfterAReIndexEditsAndDeletionsActOnThatVeryContact) {
  LogStation station;
  const TQsoRecord a = Qso("A1A", 10, 0);
  const TQsoRecord b = Qso("B1B", 10, 0);
  // Byte 12 of the header is the record size, 87. No index is put on the disk, so Open has to
  // build one from the two records.
  station.disk.SetFile("CQWW.BIN", EncodeHeader({}, 87).replace(12, 1, "\x57") + EncodeQso(a) + EncodeQso(b));
  auto log = station.Open();
  const std::vector<StoredQso> all = log->ReadAll();
  ASSERT_EQ(CallsOf(all), (std::vector<std::string>{"A1A", "B1B"}));
  EXPECT_EQ(all[1].key, KeyOf(b.Date, b.Time + TimeOfDay(3)));
  EXPECT_EQ(all[1].qso.Time, b.Time) << "the stored record keeps its time";

  TQsoRecord edited = all[1].qso;
  edited.Call = "B2B";
  // The key in all[1] says 10:00:03 while its record says 10:00:00. A rewrite that took the key
  // from the record's time would hit A1A instead.
  ASSERT_TRUE(log->RewriteQso(all[1], edited));
  EXPECT_EQ(CallsOf(log->ReadAll()), (std::vector<std::string>{"A1A", "B2B"}));
  ASSERT_TRUE(log->DeleteQso(log->ReadAll()[1]));
  EXPECT_EQ(CallsOf(log->ReadAll()), (std::vector<std::string>{"A1A"}));
}

TEST(LogFile, AContactBeyondRecordFourThousandIsWrittenBackAndTheIndexGrowsToThreeLevels) {
  LogStation station;
  auto log = station.Open();
  StoredQso last;
  // Each contact has a minute of its own, so the keys only rise. The last leaf then splits at the
  // 97th key and again after every 49 more, and each split sends one item up. The root gets its
  // 97th item, and splits in turn, at 97 + 96 * 49 = 4801 contacts.
  for (int n = 0; n < 4801; ++n) last = log->AddQso(Qso("K1", n / 60 % 24, n % 60, 0, 46000 + n / 1440));
  EXPECT_EQ(static_cast<int>(last.number), 4801);
  TQsoRecord edited = last.qso;
  edited.Call = "EDITED";
  edited.Time += TimeOfDay(3600);
  ASSERT_TRUE(log->RewriteQso(last, edited));
  EXPECT_EQ(log->ReadAll().back().qso.Call, "EDITED");
  log.reset();

  const std::string index = station.Bytes("CQWW.NDX");
  int levels = 0;
  // A leaf has 0 as its left child, which ends the descent.
  for (int32_t page = DecodeHeader(index).HeaderLong; page != 0; ++levels) {
    page = DecodePage(std::string_view(index).substr(static_cast<size_t>(page) * 1637, 1637), 8)->Left;
  }
  EXPECT_EQ(levels, 3);
}

// The data file alone decides what is in the log, so Open has to notice each bad index and still
// give all 150 contacts. They are more than the 96 keys of one page, so the root has child links
// to damage.
TEST(LogFile, AMissingDamagedOrLaggingIndexIsRebuiltFromTheDataFile) {
  LogStation station;
  {
    auto log = station.Open();
    for (int n = 0; n < 150; ++n) log->AddQso(Qso("W" + std::to_string(n), 8, n % 60, 0, 46000 + n / 60));
  }
  const std::string good_index = station.Bytes("CQWW.NDX");
  const int32_t root = DecodeHeader(good_index).HeaderLong;
  std::string looping = good_index;
  // Offset 1 of a page, behind the count byte, is its left child. Here the root becomes its own
  // child; below, the link names page 0x70 = 112, far past the end.
  looping.replace(static_cast<size_t>(root) * 1637 + 1, 4,
                  std::string(1, static_cast<char>(root)) + "\0\0\0"s);
  std::string beyond = good_index;
  beyond.replace(static_cast<size_t>(root) * 1637 + 1, 4, "\x70\x00\x00\x00"s);
  // Keeps only the header and page 1, and names page 1 as the root in header bytes 8 to 11. One
  // page holds at most 96 of the 150 keys.
  const std::string lagging = good_index.substr(0, 2 * 1637).replace(8, 4, "\x01\0\0\0"s);

  for (const auto& [what, bytes] : std::vector<std::pair<std::string, std::optional<std::string>>>{
           {"missing", std::nullopt},
           {"looping", looping},
           {"beyond its end", beyond},
           {"lagging", lagging},
           {"of another page size", std::string(900, '\0')}}) {
    if (bytes) {
      station.disk.SetFile("CQWW.NDX", *bytes);
    } else {
      station.disk.Remove("CQWW.NDX");
    }
    auto log = station.Open();
    EXPECT_EQ(log->ReadAll().size(), 150u) << what;
    EXPECT_EQ(log->ReadAll().front().qso.Call, "W0") << what;
  }
}

TEST(LogFile, AReaderWithoutAnIndexBuildsOneInMemoryAndWritesNothing) {
  LogStation station;
  {
    auto log = station.Open();
    // The later contact goes in first, so reading A1A before B1B shows that the index built in
    // memory sorts by time.
    log->AddQso(Qso("B1B", 2, 0));
    log->AddQso(Qso("A1A", 1, 0));
  }
  station.disk.Remove("CQWW.NDX");
  const std::string data = station.Bytes("CQWW.BIN");
  {
    auto log = station.Open(Opening::ReadOnly);
    EXPECT_EQ(CallsOf(log->ReadAll()), (std::vector<std::string>{"A1A", "B1B"}));
  }
  EXPECT_FALSE(station.disk.Exists("CQWW.NDX"));
  EXPECT_EQ(station.Bytes("CQWW.BIN"), data);
  EXPECT_THROW(station.Open(Opening::ReadOnly)->AddQso(Qso("C1C", 3, 0)), RecFileError);
  EXPECT_EQ(station.Bytes("CQWW.BIN"), data);
}

TEST(LogFile, DamagedRecordsAreKeptButNotShown) {
  LogStation station;
  TQsoRecord bad_band = Qso("BAD", 9, 0);
  std::string bad = EncodeQso(bad_band);
  // Byte 10 is the band, and 9 is none. Byte 12 is the length of the call, and 40 exceeds the 12
  // characters of the field. Neither record decodes, and the 7 bytes of "partial" make no whole
  // record.
  bad[10] = 9;
  std::string long_call = EncodeQso(Qso("LONG", 9, 1));
  long_call[12] = 40;
  station.disk.SetFile("CQWW.BIN", EncodeHeader({}, 87).replace(12, 1, "\x57") +
                                       EncodeQso(Qso("GOOD", 8, 0)) + bad + long_call + "partial");
  auto log = station.Open();
  EXPECT_EQ(CallsOf(log->ReadAll()), std::vector<std::string>{"GOOD"});
  log->AddQso(Qso("NEW", 9, 0));
  log.reset();
  EXPECT_EQ(station.Bytes("CQWW.BIN").substr(2 * 87, 87), bad);
  EXPECT_EQ(CallsOf(station.Open()->ReadAll()), (std::vector<std::string>{"GOOD", "NEW"}));
}

TEST(LogFile, ASecondOpenerIsToldWhoHoldsTheLog) {
  LogStation station;
  // This log is a temporary that closes at the end of the statement, so the lock set next is the
  // other program's alone.
  station.Open()->AddQso(Qso("A1A", 1, 0));
  station.disk.HoldLock("CQWW.BIN", "zebu (process 4711)");
  try {
    station.Open();
    FAIL();
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.ExitCode(), kExitFailure);
    EXPECT_STREQ(exit.what(), "The log CQWW.BIN is in use by zebu (process 4711).");
  }
  EXPECT_EQ(station.Open(Opening::ReadOnly)->QsoCount(), 1);
}

TEST(LogFile, AFailedWriteIsFatalAndLeavesZebuErr) {
  LogStation station;
  auto log = station.Open();
  station.disk.FailNth(FsOp::Write, 1);
  try {
    log->AddQso(Qso("A1A", 1, 0));
    FAIL();
  } catch (const RecFileError& error) {
    EXPECT_EQ(error.TaStatus(), 101);
    EXPECT_TRUE(error.Reported());
  }
  // The report is on disk and both boxes are shown by the time the error is caught. Its time is
  // the fixed one of StillTimer.
  EXPECT_EQ(station.Bytes("ZEBU.ERR"),
            "ZEBU  -  I/O Fatal Error generated at  14:5:0 3/7/2026\r\n\r\nError 101 Disk write error\r\n\r\n"
            "File: CQWW.BIN\r\nRecord: 1\r\n");
  EXPECT_EQ(station.notices.boxes,
            (std::vector<std::string>{
                "ZEBU I/O Error|101 Disk write error||See ZEBU.ERR for more information",
                "DISK IO ERROR|Disk write error|Unable to continue!|ZEBU will now terminate."}));
  EXPECT_THROW(log->AddQso(Qso("B1B", 1, 0)), RecFileError) << "the log is given up";
}

TEST(LogFile, ALogThatCannotBeMadeEndsTheProgramWithAFailure) {
  LogStation station;
  station.disk.FailEvery(FsOp::Open);
  try {
    station.Open();
    FAIL();
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.ExitCode(), kExitFailure);
  }
  EXPECT_EQ(station.notices.boxes,
            std::vector<std::string>{"SEVERE ERROR|Unable to create the log file|Be sure there is room on "
                                     "the disk, or the|floppy is not write protected."});
  station.disk.StopFailing();
  EXPECT_THROW(station.Open(Opening::Existing), ProgramExit) << "there is no log";
}

TEST(LogFile, ADataFileOfAnotherRecordSizeIsAClearFatalError) {
  LogStation station;
  station.disk.SetFile("CQWW.BIN", EncodeHeader({.ItemSize = 20}, 20));
  try {
    station.Open();
    FAIL();
  } catch (const RecFileError& error) {
    EXPECT_EQ(error.TaStatus(), 1003);
  }
  EXPECT_NE(station.Bytes("ZEBU.ERR").find("Error 1003 Data File created with different record size\r\n"),
            std::string::npos);
  EXPECT_EQ(station.Bytes("CQWW.BIN"), EncodeHeader({.ItemSize = 20}, 20)) << "left as it was";
}

// The contest is read from the contacts themselves. Deleting the first one puts the link FF FF FF
// FF over its first four bytes, and the contest byte at offset 3 (87 + 3 = 90 in the file) goes
// with them. The lookup has to pass over that record and take Cqww from the second.
TEST(LogFile, TheContestIsThatOfTheFirstLiveContact) {
  LogStation station;
  EXPECT_FALSE(LogContestNumber(station.files, "CQWW"));
  {
    auto log = station.Open();
    TQsoRecord first = Qso("A1A", 1, 0);
    first.Contest = Contest::Wae;
    const StoredQso stored = log->AddQso(first);
    log->AddQso(Qso("B1B", 2, 0));
    EXPECT_EQ(LogContestNumber(station.files, "CQWW"), Contest::Wae);
    log->DeleteQso(stored);
  }
  EXPECT_EQ(station.Bytes("CQWW.BIN")[90], '\xFF') << "the free-chain link";
  EXPECT_EQ(LogContestNumber(station.files, "CQWW"), Contest::Cqww);

  TQsoRecord odd = Qso("C1C", 3, 0);
  odd.Contest = static_cast<Contest>(33);
  station.disk.SetFile("ODD.BIN", EncodeHeader({}, 87).replace(12, 1, "\x57") + EncodeQso(odd));
  try {
    LogContestNumber(station.files, "ODD");
    FAIL();
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.ExitCode(), kExitFailure);
  }
}

TEST(LogFile, ReIndexingFreesDeletedContactsAndKeepsACopy) {
  LogStation station;
  {
    auto log = station.Open();
    // Re-indexing drops the contact whose call is DELETE. The copy still has it: the header and
    // two records are 3 * 87 bytes.
    log->AddQso(Qso("DELETE", 1, 0));
    log->AddQso(Qso("K1K", 2, 0));
  }
  auto log = station.Open(Opening::ReIndexed);
  EXPECT_EQ(CallsOf(log->ReadAll()), std::vector<std::string>{"K1K"});
  EXPECT_EQ(log->QsoCount(), 1);
  EXPECT_EQ(station.Bytes("CQWW.BI2").size(), 3 * 87u);
}

TEST(LogFile, DroppingAContactLetsTheWalkGoOnWithTheNext) {
  LogStation station;
  auto log = station.Open();
  for (const char* call : {"A", "B", "C"}) log->AddQso(Qso(call, 1, call[0] - 'A'));
  log->Rewind();
  log->NextQso();
  // The walk stands on B when B is dropped; it must neither skip C nor start again.
  ASSERT_TRUE(log->DropQso(*log->NextQso()));
  EXPECT_EQ(log->NextQso()->qso.Call, "C");
  EXPECT_FALSE(log->NextQso());
}

TEST(LogFile, ClearingAContactKeepsTheSentFieldsAndTakesTheCurrentBand) {
  LogStation station;
  station.settings.SetString("Band", "CURRENT", "15");
  TQsoRecord qso = Qso("K1K", 1, 0);
  qso.Spare = 0;
  qso.SentRs = 57;
  qso.SentQth = "MA";
  qso.Points = 3;
  qso.Dupe = true;
  // The contest, sent report and sent QTH stay. The call, date, time, points and dupe mark return
  // to their defaults, and the band comes from the setting, where "15" gives M15.
  TLogFile::ClearQso(qso, &station.settings);
  TQsoRecord expected;
  expected.Contest = Contest::Cqww;
  expected.Band = Band::M15;
  expected.SentRs = 57;
  expected.SentQth = "MA";
  EXPECT_EQ(qso, expected);
}

}  // namespace
}  // namespace zebu
