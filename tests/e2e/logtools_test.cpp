// The built log programs on a log of the Roundup, one after the other, in a station folder on disk; then the
// contest opens the log again.
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "host/text.h"
#include "support/buildpaths.h"
#include "support/stationfolder.h"
#include "support/teststation.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

// Feeds one log through the command-line programs in turn and checks exit codes, printed text and
// the files they leave. RunIn starts each program in a StationFolder, whose files carry the state
// from one program to the next, so the order of the runs matters: callzap removes contacts that
// the later checks must no longer find. The logs are made in memory by TestStation or ToolFixture
// and then copied to the folder. Reopened takes the files back the other way, so that the contest
// code can load what the programs left.
struct Outcome {
  int code = -1;
  std::string output;  // standard output and standard error
};

// A program in a pipe in the folder, with `input` as its standard input.
Outcome RunIn(const StationFolder& folder, const std::string& program, const std::string& arguments,
              const std::string& input = "") {
  // Written even when empty, so a program that reads its input meets the end of the file instead
  // of waiting at the terminal of the test run.
  folder.Put("input.txt", input);
  const std::string command = fmt::format("cd '{}' && '{}/{}' {} <input.txt >output.txt 2>&1", folder.Path(),
                                          BinFolder(), program, arguments);
  const int status = std::system(command.c_str());
  Outcome outcome;
  // std::system returns a wait status, not the exit code: on Linux an exit code of 1 arrives as
  // 256 and is unpacked here. A run that did not end normally gives -1.
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.output = folder.Read("output.txt");
  return outcome;
}

template <class Predicate>
long CountLines(const std::string& text, Predicate predicate) {
  const std::vector<std::string> lines = Lines(text);
  return std::count_if(lines.begin(), lines.end(), predicate);
}

// Serves the logger and entrygen alike; entrygen runs without arguments and takes the log name
// from FILENAMEIN. MaxQsos leaves room for the 9,900 contacts of the large log.
constexpr std::string_view kIni =
    "[PROFILE]\r\nCall=W9XYZ\r\nQth=IL\r\nAdvice=False\r\nMaxQsos=10000\r\n"
    "[ENTRYGEN]\r\nCALLSIGN=W9XYZ\r\nFILENAMEIN=TEST\r\nCONTEST=ARRL-RTTY\r\nMODE-CATEGORY=RY\r\n";

// The contest on a fake disk that holds what the folder holds.
struct Reopened : ToolFixture {
  // Copies the files as they are now, so it must be built after the last program has run.
  explicit Reopened(const StationFolder& folder) {
    disk.SetFile("ZEBU.INI", std::string(kIni));
    disk.SetFile("TEST.BIN", folder.Read("TEST.BIN"));
    disk.SetFile("TEST.NDX", folder.Read("TEST.NDX"));
  }
};

TEST(LogTools, ALogGoesThroughEveryProgramAndOpensWithTheRightContactsAndScore) {
  TestStation station(Contest::ArrlRoundup, "W9XYZ", "IL");
  station.Settings().SetString("AutoReindex", "PROFILE", "False");
  // Seven contacts, three of them with W1AW, the fourth an exact repeat of the first. K2AA also
  // sends CT, so that state stays in the log after W1AW is deleted.
  for (const Exchange& exchange : std::vector<Exchange>{{"W1AW", "CT"},
                                                        {"K1ZZ", "MA"},
                                                        {"VE3XYZ", "ON", Band::M40},
                                                        {"W1AW", "CT"},
                                                        {"DL1ABC", "", Band::M20, 5},
                                                        {"K2AA", "CT", Band::M15},
                                                        {"W1AW", "CT", Band::M80}}) {
    station.Log(exchange);
  }
  const StationFolder folder("tools");
  folder.Put("ZEBU.INI", kIni);
  folder.Put("TEST.BIN", *station.Disk().FileBytes("TEST.BIN"));
  folder.Put("TEST.NDX", *station.Disk().FileBytes("TEST.NDX"));

  Outcome entry = RunIn(folder, "entrygen", "");
  ASSERT_EQ(entry.code, 0) << entry.output;
  EXPECT_EQ(entry.output, "ENTRYGEN file generated from TEST to W9XYZ.LOG\n");
  const std::string log_file = folder.Read("W9XYZ.LOG");
  EXPECT_TRUE(Contains(
      log_file, "QSO:  7080 RY 2026-01-01 0003 W9XYZ         599 IL     VE3XYZ        599 ON     \r\n"));
  EXPECT_EQ(CountLines(log_file, [](const std::string& line) { return line.starts_with("QSO: "); }), 7);

  // The name in lower case must still find TEST.BIN and give TEST.ADI.
  Outcome adif = RunIn(folder, "logxport", "test");
  ASSERT_EQ(adif.code, 0) << adif.output;
  EXPECT_TRUE(Contains(adif.output, "# records.....7"));
  EXPECT_EQ(
      CountLines(folder.Read("TEST.ADI"), [](const std::string& line) { return line.ends_with("<eor>"); }),
      7);

  for (const char* program : {"treefix", "packlog"}) {
    Outcome fixed = RunIn(folder, program, "TEST");
    ASSERT_EQ(fixed.code, 0) << program << fixed.output;
    EXPECT_TRUE(Contains(fixed.output, "New index created: TEST.NDX")) << program;
  }
  EXPECT_TRUE(folder.Exists("TEST.BAK"));

  // Lower-case input must match the stored W1AW. All three go, which leaves 7 - 3 = 4 contacts for
  // the steps below.
  Outcome zapped = RunIn(folder, "callzap", "TEST", "w1aw\n");
  ASSERT_EQ(zapped.code, 0) << zapped.output;
  EXPECT_EQ(CountLines(zapped.output, [](const std::string& line) { return line.ends_with(" DELETED!"); }),
            3);

  Outcome calls = RunIn(folder, "mstrgen", "TEST");
  ASSERT_EQ(calls.code, 0) << calls.output;
  // The calls stand in log order, not sorted.
  EXPECT_EQ(folder.Read("TEST.CAL"), "K1ZZ\r\nVE3XYZ\r\nDL1ABC\r\nK2AA\r\n");

  // The same contacts deleted in the logger give the score that the log must open with.
  for (int i = 0; i < 3; ++i) station.Delete(station.Contact("W1AW"));
  Reopened reopened(folder);
  const RoundupOn roundup(reopened.host, "TEST");
  TContest& contest = *roundup.contest;
  EXPECT_EQ(contest.LoadData(), 4);
  EXPECT_EQ(contest.Score(), station.Score());
  std::vector<TQsoRecord> expected, found;
  for (const StoredQso& stored : station.Rules().Contacts()) expected.push_back(stored.qso);
  for (const StoredQso& stored : contest.Contacts()) found.push_back(stored.qso);
  // Vectors compare element by element, so the order of the contacts counts as well as their
  // contents.
  EXPECT_EQ(found, expected);
}

// Contacts stored on their day at 86,400 s or more are exported, and zapped, on the next day.
TEST(LogTools, AContactStoredPastMidnightGoesOutOnTheNextDay) {
  const StationFolder folder("tools");
  folder.Put("ZEBU.INI", kIni);
  PutPastMidnightLog(folder);
  ASSERT_EQ(RunIn(folder, "entrygen", "").code, 0);
  EXPECT_TRUE(Contains(folder.Read("W9XYZ.LOG"), "RY 2026-01-03 0000 W9XYZ         599 IL     K1ZZ "));
  ASSERT_EQ(RunIn(folder, "logxport", "TEST").code, 0);
  // A time of 86,410 s on January 2 is 10 s into January 3, hence 000010; the Cabrillo line above
  // shows only 0000.
  EXPECT_TRUE(Contains(folder.Read("TEST.ADI"), "<qso_date:8:d>20260103 <time_on:6>000010 "));
  const Outcome zapped = RunIn(folder, "callzap", "TEST", "k1zz\n");
  EXPECT_TRUE(Contains(zapped.output, " 01/03/26 ")) << zapped.output;
}

// Each program on a log of 9,900 contacts, as a contest of a busy multi-operator station leaves it.
TEST(LogTools, EachProgramWorksOnALargeLog) {
  ToolFixture maker;
  std::vector<TQsoRecord> records;
  for (int i = 0; i < 9900; ++i) {
    // The digit repeats every 10 contacts and the letter every 26, so the calls repeat every 130.
    // W1ABB comes at i = 1, 131, 261 and so on up to 9881, which is 77 times.
    TQsoRecord qso = QsoAt(fmt::format("W{}AB{}", i % 10, static_cast<char>('A' + i % 26)), 0, 0);
    // The value passes 86,400 at i = 5083 and ends at 9899 * 17 = 168,283, so almost half the log
    // lies past midnight.
    qso.Time = TimeOfDay{i * 17};
    qso.Country = "W";
    qso.RecdQth = "CT";
    records.push_back(qso);
  }
  maker.StoreRecords("BIG", records);
  const StationFolder folder("tools");
  std::string ini(kIni);
  // 15 is the length of the text searched for. If kIni no longer held it, find would give npos and
  // replace would throw.
  ini.replace(ini.find("FILENAMEIN=TEST"), 15, "FILENAMEIN=BIG");
  folder.Put("ZEBU.INI", ini);
  folder.Put("BIG.BIN", maker.File("BIG.BIN"));
  folder.Put("BIG.NDX", maker.File("BIG.NDX"));
  // Run in this order: callzap has to come before mstrgen for the count at the end to hold.
  const struct {
    std::string program, arguments, input;
  } runs[] = {
      {"entrygen", "", ""},          {"logxport", "BIG", ""},       {"treefix", "BIG", ""},
      {"packlog", "BIG", ""},        {"callzap", "BIG", "W1ABB\n"}, {"mstrgen", "BIG", ""},
      {"natdump", "ARRL C.TXT", ""},
  };
  for (const auto& run : runs) {
    const Outcome outcome = RunIn(folder, run.program, run.arguments, run.input);
    EXPECT_EQ(outcome.code, 0) << run.program << outcome.output;
  }
  // One line for each remaining contact, repeated calls included: 9900 less the 77 with W1ABB is
  // 9823.
  EXPECT_EQ(CountLines(folder.Read("BIG.CAL"), [](const std::string&) { return true; }), 9900 - 77);
}

}  // namespace
}  // namespace zebu
