/*
 * Runs the program that turns a log and the ENTRYGEN settings into a contest entry file, and
 * compares the result column by column. Each test stores contacts, adjusts the settings, calls Run
 * and reads the entry file named after the own call. Without an interactive terminal the settings
 * are used as they stand; with one, a form is shown first and the typed keys decide whether
 * anything is written. Failures must leave an earlier entry file whole.
 */
#include <gtest/gtest.h>

#include "host/text.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

// Holds awkward values on purpose: blanks around the call, a power category that does not exist,
// and a second address line without a first. The entry file shows the call trimmed, QRP in place
// of BOGUS, and a single ADDRESS line.
constexpr std::string_view kDetails =
    "[ENTRYGEN]\r\nCALLSIGN= W9XYZ/AG \r\nFILENAMEIN=TEST\r\nCONTEST=ARRL-RTTY\r\nARRL-SECTION=WY\r\n"
    "POWER-CATEGORY=BOGUS\r\nMODE-CATEGORY=RY\r\nNAME=Joe Tester\r\nADDRESS_2=1 Main St\r\nSOAPBOX_1=Fun\r\n";

struct EntryGen : ToolFixture {
  // The section is appended to the fixture's ZEBU.INI, so the settings already there stay in
  // force.
  EntryGen() { disk.SetFile("ZEBU.INI", File("ZEBU.INI") + std::string(kDetails)); }
  int Run() { return RunEntryGen(host, {}); }
};

// Worked out by hand: the head, then the sent RST and QTH (or serial), the call, the received RST and QTH.
TEST_F(EntryGen, WritesTheRoundupEntryFileOfALog) {
  // DL1ABC has no QTH but serial 17, so 17 fills the received QTH column. The three bands come out
  // as 14080, 7080 and 3580.
  MakeRoundupLog("TEST", {{"W1AW", "CT"}, {"DL1ABC", "", Band::M40, 17}, {"VE3XYZ", "ON", Band::M80}});
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(File("W9XYZ_AG.LOG"),
            "START-OF-LOG: 2.0\r\n"
            "ARRL-SECTION: WY\r\n"
            "CALLSIGN: W9XYZ/AG\r\n"
            "CATEGORY: SINGLE-OP ALL QRP RY\r\n"
            "CATEGORY-OVERLAY:\r\n"
            "CONTEST: ARRL-RTTY\r\n"
            "NAME: Joe Tester\r\n"
            "ADDRESS: 1 Main St\r\n"
            "SOAPBOX: Fun\r\n"
            "SOAPBOX: ZEBU by QZ9Y Software v5\r\n"
            "QSO: 14080 RY 2026-01-01 0001 W9XYZ/AG      599 IL     W1AW          599 CT     \r\n"
            "QSO:  7080 RY 2026-01-01 0002 W9XYZ/AG      599 IL     DL1ABC        599 17     \r\n"
            "QSO:  3580 RY 2026-01-01 0003 W9XYZ/AG      599 IL     VE3XYZ        599 ON     \r\n"
            "END-OF-LOG:\r\n");
  EXPECT_EQ(terminal.Printed(), "ENTRYGEN file generated from TEST to W9XYZ_AG.LOG\n");
}

TEST_F(EntryGen, ALineWithoutOwnQthSendsTheSerialAndKeepsALongCallWhole) {
  // The received call has 12 characters, and SentQth is left empty so that serial 17 is sent in
  // its place.
  TQsoRecord qso = QsoAt("KP4/W1ABCDEF", 14, 5);
  qso.SentSerial = 17;
  qso.RecdQth = "PR";
  StoreRecords("TEST", {qso});
  // The Runtime is a temporary that ends with this statement, so Run starts with one of its own
  // and reads the changed setting.
  Runtime(host).settings.SetString("CALLSIGN", "ENTRYGEN", "VP2V/W9XYZ/QRP");
  ASSERT_EQ(Run(), kExitOk);
  // The own call has 14 characters. The report normally starts 14 columns after the start of the
  // call; here it moves to 16, because the call is not cut. The file name does get cut, to eight
  // characters with the slash as an underscore: VP2V_W9X.
  EXPECT_NE(
      File("VP2V_W9X.LOG")
          .find("\r\nQSO: 14080 RY 2026-03-07 1405 VP2V/W9XYZ/QRP  599 17     KP4/W1ABCDEF  599 PR     \r\n"),
      std::string::npos);
}

TEST_F(EntryGen, ALogThatIsNotThereIsSaidAndNotMade) {
  EXPECT_EQ(Run(), kExitFailure);
  EXPECT_NE(terminal.PrintedErrors().find("there is no log TEST.BIN"), std::string::npos);
  EXPECT_FALSE(disk.Exists("TEST.BIN"));
  EXPECT_FALSE(disk.Exists("W9XYZ_AG.LOG"));
}

// Whichever renaming fails, the run ends with a failure and the old output stays, or the new one is whole.
TEST(EntryGenFailure, AFileThatCannotBeWrittenIsSaidAndTheOldOneIsKept) {
  // Records whether some round really hit the renaming of the entry file. Without it the loop
  // could pass with failures in other files alone.
  bool output_failed = false;
  for (int n = 1; n <= 12; ++n) {
    // Each round needs a new station, since the failure is set for the nth renaming on its disk
    // and a finished run leaves changed files behind.
    EntryGen station;
    station.MakeRoundupLog("TEST", {{"W1AW", "CT"}});
    station.disk.SetFile("W9XYZ_AG.LOG", "old");
    station.disk.FailNth(FsOp::Rename, n);
    const int code = station.Run();
    SCOPED_TRACE(n);
    const std::string output = station.File("W9XYZ_AG.LOG");
    // Success is allowed when the nth renaming is never reached or does not matter to the run, but
    // then the new file must reach its last line.
    if (code == kExitOk) {
      EXPECT_TRUE(output.ends_with("END-OF-LOG:\r\n"));
    } else {
      EXPECT_EQ(code, kExitFailure);
      EXPECT_EQ(output, "old");
      EXPECT_FALSE(station.terminal.PrintedErrors().empty());
      output_failed |= Contains(station.terminal.PrintedErrors(), "cannot write W9XYZ_AG.LOG");
    }
  }
  EXPECT_TRUE(output_failed);
}

// Worked out by hand: each contest's exchange behind the head; BARTG and the NA QSO Party give the own call
// 11 columns.
TEST_F(EntryGen, EachContestWritesItsOwnLine) {
  TQsoRecord qso = QsoAt("DL1ABC", 14, 5);
  qso.SentSerial = 5;
  qso.RecdSerial = 17;
  // The report received is built from this value and a closing 9, so 57 is written as 579.
  qso.RecdRs = 57;
  qso.SentTime = TimeOfDay(14 * 3600 + 5 * 60);
  // A time of day in seconds: 14 * 3600 + 6 * 60 = 50760, which the BARTG-RTTY line shows as 1406.
  qso.RecdExtra = 14 * 3600 + 6 * 60;
  // The NAQP-RTTY line takes the other station's name from the comment. RecdQth stays empty here,
  // so that line ends in blanks.
  qso.Comments = "HANS";
  qso.SentQth = "IL";
  StoreRecords("TEST", {qso});
  const std::pair<const char*, const char*> cases[] = {
      {"CQ-WPX-RTTY", "W9XYZ/AG      599 0005   DL1ABC        579 0017\r\n"},
      {"BARTG-RTTY", "W9XYZ/AG   599 0005 1405 DL1ABC     579 0017 1406\r\n"},
      {"BARTG-SPRINT", "W9XYZ/AG          0005 DL1ABC            0017\r\n"},
      {"NAQP-RTTY", "W9XYZ/AG   YOUR-NAME  IL  DL1ABC     HANS          \r\n"},
  };
  for (const auto& [contest, line] : cases) {
    // Every contest writes the same W9XYZ_AG.LOG again, so the file has to be read before the next
    // round.
    Runtime(host).settings.SetString("CONTEST", "ENTRYGEN", contest);
    ASSERT_EQ(Run(), kExitOk) << contest;
    EXPECT_NE(File("W9XYZ_AG.LOG").find("QSO: 14080 RY 2026-03-07 1405 " + std::string(line)),
              std::string::npos)
        << contest << "\n"
        << File("W9XYZ_AG.LOG");
  }
}

// Twelve-character calls on both sides stay whole in every contest's line, each with a blank after it.
TEST_F(EntryGen, EveryContestKeepsBothCallsWhole) {
  // In BARTG-RTTY and NAQP-RTTY the exchange starts 11 columns after the own call begins. A
  // 12-character call with its blank needs 13, so the rest of the line moves right by two instead
  // of the call losing letters.
  TQsoRecord qso = QsoAt("KP4/W1ABCDEF", 14, 5);
  qso.SentSerial = 5;
  qso.RecdSerial = 17;
  qso.SentTime = TimeOfDay(14 * 3600 + 5 * 60);
  qso.RecdExtra = 14 * 3600 + 6 * 60;
  qso.Comments = "HANS";
  qso.SentQth = "IL";
  qso.RecdQth = "PR";
  StoreRecords("TEST", {qso});
  Runtime(host).settings.SetString("CALLSIGN", "ENTRYGEN", "VP2E/W9XYZ/P");
  const std::pair<const char*, const char*> cases[] = {
      {"ARRL-RTTY", "VP2E/W9XYZ/P  599 IL     KP4/W1ABCDEF  599 PR     \r\n"},
      {"TARA-RTTY", "VP2E/W9XYZ/P  599 IL     KP4/W1ABCDEF  599 PR     \r\n"},
      {"CQ-WPX-RTTY", "VP2E/W9XYZ/P  599 0005   KP4/W1ABCDEF  599 0017\r\n"},
      {"BARTG-RTTY", "VP2E/W9XYZ/P 599 0005 1405 KP4/W1ABCDEF 599 0017 1406\r\n"},
      {"BARTG-SPRINT", "VP2E/W9XYZ/P      0005 KP4/W1ABCDEF      0017\r\n"},
      {"NAQP-RTTY", "VP2E/W9XYZ/P YOUR-NAME  IL  KP4/W1ABCDEF HANS       PR \r\n"},
  };
  for (const auto& [contest, line] : cases) {
    Runtime(host).settings.SetString("CONTEST", "ENTRYGEN", contest);
    ASSERT_EQ(Run(), kExitOk) << contest;
    // The line break in front ties the match to the start of a line.
    EXPECT_TRUE(Contains(File("VP2E_W9X.LOG"), "\r\nQSO: 14080 RY 2026-03-07 1405 " + std::string(line)))
        << contest << "\n"
        << File("VP2E_W9X.LOG");
  }
}

TEST_F(EntryGen, TheFormShowsTheKeptChoicesAndSavesThemOnCtrlEnter) {
  MakeRoundupLog("TEST", {{"W1AW", "CT"}});
  terminal.SetInteractive(true);
  // Down to the power field of the category row, one step on, then generate.
  terminal.Type("\t\t\t\t+\n");
  EXPECT_EQ(Run(), kExitOk);
  const std::string ini = File("ZEBU.INI");
  EXPECT_NE(ini.find("POWER-CATEGORY=LOW"), std::string::npos);
  EXPECT_NE(ini.find("ARRL-SECTION=WY"), std::string::npos);
  // The output name is not among the details given at the start, so finding it proves that the
  // form saved its values.
  EXPECT_NE(ini.find("FILENAMEOUT=W9XYZ_AG.LOG"), std::string::npos);
  EXPECT_NE(File("W9XYZ_AG.LOG").find("CATEGORY: SINGLE-OP ALL LOW RY\r\n"), std::string::npos);
}

TEST_F(EntryGen, EscWritesNothing) {
  MakeRoundupLog("TEST", {{"W1AW", "CT"}});
  terminal.SetInteractive(true);
  const std::string before = File("ZEBU.INI");
  terminal.Type("\x1b");
  // Leaving the form is a cancel and not a failure, hence exit code 0 and nothing printed.
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_FALSE(disk.Exists("W9XYZ_AG.LOG"));
  EXPECT_EQ(File("ZEBU.INI").find("FILENAMEOUT"), std::string::npos);
  EXPECT_TRUE(terminal.Printed().empty());
}

}  // namespace
}  // namespace zebu
