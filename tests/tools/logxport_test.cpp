/*
 * Exports a log as ADIF text and compares the output byte for byte. The tests store contacts, call
 * Run with file names as an operator would type them, and read the .ADI file and the closing
 * summary. They fix the order of the records, the length given with each field, which fields are
 * left out, and that the input log is never overwritten.
 */
#include <gtest/gtest.h>

#include "core/recfile/recfile.h"
#include "host/text.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

// The text before the first contact, which is also the complete output for a log without contacts.
constexpr std::string_view kHeader =
    "ADIF Export for ZEBU by QZ9Y v 1.2\r\n"
    "Made by LOGXPORT of ZEBU by QZ9Y, the RTTY contest logger.\r\n"
    "\r\n"
    "<eoh>\r\n";

struct LogXport : ToolFixture {
  int Run(Arguments arguments) { return RunLogXport(host, arguments); }
};

// In the order stored. Each field's length is its value's: a one-digit RS, states of one and three letters,
// no date at all.
TEST_F(LogXport, WritesEachContactWithTheLengthsOfItsValues) {
  TQsoRecord us = QsoAt("W1AW", 14, 5, 9);
  us.Country = "W";
  us.RecdQth = "CT";
  // A one-digit RS gets a closing 9, giving 59 with length 2, whereas the default report of the
  // last contact gives 599 with length 3.
  us.RecdRs = 5;
  // The blanks at both ends are not exported, so the length is 8 and not 10.
  us.Comments = " nice sig ";
  // The copy has the same time as the first contact. StoreRecords keeps the two apart by 3 s,
  // which is why 140503 is expected for K1ZZ.
  TQsoRecord odd = us;
  odd.Call = "K1ZZ";
  odd.RecdQth = "ENY";
  odd.Mode = Mode::Cw;
  odd.Band = Band::M80;
  odd.Comments.clear();
  TQsoRecord undated = us;
  undated.Call = "K2AA";
  undated.RecdQth = "N";
  // Without a date the qso_date field is left out altogether, while both time fields are still
  // written as 000000.
  undated.Date = kNoDate;
  undated.Time = TimeOfDay{0};
  undated.Comments.clear();
  TQsoRecord dx = QsoAt("DL1ABC", 14, 7);
  dx.Country = "DL";
  // No state field is expected for this contact although its QTH is not empty.
  dx.RecdQth = "XX";
  dx.Contest = Contest::Wpx;
  StoreRecords("TEST", {us, odd, undated, dx});

  // A bare name in lower case stands for TEST.BIN, and the output name is made from it.
  ASSERT_EQ(Run({"test"}), kExitOk);
  EXPECT_EQ(
      File("TEST.ADI"),
      std::string(kHeader) +
          "<call:4>W1AW <qso_date:8:d>20260307 <time_on:6>140500 <time_off:6>140500 <rst_sent:3>599 "
          "<rst_rcvd:2>59 <mode:4>RTTY <band:3>20M <contest_id:17>ARRL RTTY Roundup <comment:8>nice sig "
          "<state:2>CT <eor>\r\n"
          "<call:4>K1ZZ <qso_date:8:d>20260307 <time_on:6>140503 <time_off:6>140503 <rst_sent:3>599 "
          "<rst_rcvd:2>59 <mode:2>CW <band:3>80M <contest_id:17>ARRL RTTY Roundup <state:3>ENY <eor>\r\n"
          "<call:4>K2AA <time_on:6>000000 <time_off:6>000000 <rst_sent:3>599 <rst_rcvd:2>59 <mode:4>RTTY "
          "<band:3>20M <contest_id:17>ARRL RTTY Roundup <state:1>N <eor>\r\n"
          "<call:6>DL1ABC <qso_date:8:d>20260307 <time_on:6>140700 <time_off:6>140700 <rst_sent:3>599 "
          "<rst_rcvd:3>599 <mode:4>RTTY <band:3>20M <contest_id:17>CQ/RJ WW RTTY WPX <eor>\r\n");
  EXPECT_TRUE(Contains(terminal.Printed(),
                       "Conversion complete!\n\nInputfile.....TEST.BIN\n"
                       "Outputfile....TEST.ADI\n# records.....4\n"));
}

TEST_F(LogXport, SkipsFreedRecordsAndReadsTheDataFileInStoredOrder) {
  StoreRecords("TEST", {QsoAt("W1AW", 14, 5), QsoAt("K1ZZ", 13, 0), QsoAt("K2AA", 15, 0)});
  {
    Runtime runtime(host);
    TRecFile data;
    ASSERT_TRUE(data.Open(runtime.files, "TEST.BIN", kQsoRecordSize));
    // Frees W1AW, the first record. It must vanish from the text and from the count, which falls
    // from 3 to 2.
    data.FreeRecord(1);
    data.Close();
  }
  // The extension may be given, and the output name is put in capitals: out.adi becomes OUT.ADI.
  ASSERT_EQ(Run({"TEST.BIN", "out.adi"}), kExitOk);
  const std::string text = File("OUT.ADI");
  EXPECT_FALSE(Contains(text, "W1AW"));
  EXPECT_LT(text.find("K1ZZ"), text.find("K2AA"));
  EXPECT_TRUE(Contains(terminal.Printed(), "# records.....2\n"));
}

TEST_F(LogXport, ALogOfNoContactsGivesTheHeaderAlone) {
  StoreRecords("EMPTY", {});
  ASSERT_EQ(Run({"EMPTY"}), kExitOk);
  EXPECT_EQ(File("EMPTY.ADI"), kHeader);
  EXPECT_TRUE(Contains(terminal.Printed(), "# records.....0\n"));
}

TEST_F(LogXport, RefusesToWriteOverItsInputAndSaysWhatFailed) {
  StoreRecords("TEST", {QsoAt("W1AW", 14, 5)});
  const std::string log = File("TEST.BIN");
  // The first case names one file twice in different letter case, so the comparison must ignore
  // case. The second names a log that does not exist.
  const struct {
    Arguments arguments;
    std::string_view said;
  } cases[] = {
      {{"TEST.BIN", "test.bin"}, "it is the input file"},
      {{"NOPE"}, "Error opening input file NOPE.BIN"},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.said);
    EXPECT_EQ(Run(failure.arguments), kExitFailure);
    EXPECT_TRUE(Contains(terminal.PrintedErrors(), "The conversion failed."));
    EXPECT_TRUE(Contains(terminal.PrintedErrors(), failure.said));
  }
  // The refusal has to come before the output is opened, or the log would already have been
  // emptied.
  EXPECT_EQ(File("TEST.BIN"), log);
  EXPECT_FALSE(disk.Exists("NOPE.BIN"));
}

TEST_F(LogXport, WrongArgumentsShowTheUsage) {
  // At most two names are accepted. A third brings up the usage text, which counts as a normal
  // end.
  EXPECT_EQ(Run({"A", "B", "C"}), kExitOk);
  EXPECT_TRUE(Contains(terminal.Printed(), "      LOGXPORT <infile> [<outfile>]\n"));
}

}  // namespace
}  // namespace zebu
