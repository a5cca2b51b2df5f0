// Contacts that cannot be read are left out of what a program writes, but never without a word: the program
// says which records it left out and ends with exit code 1, and the data file stays as it was.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "host/text.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

struct Damaged : ToolFixture {
  Damaged() {
    disk.SetFile("ZEBU.INI",
                 "[PROFILE]\r\nCall=W9XYZ\r\nQth=IL\r\nAdvice=False\r\n"
                 "[ENTRYGEN]\r\nCALLSIGN=W9XYZ\r\nFILENAMEIN=TEST\r\nCONTEST=ARRL-RTTY\r\n");
    StoreRecords("TEST",
                 {QsoAt("W1AW", 12, 0), QsoAt("K1ZZ", 12, 1), QsoAt("K2AA", 12, 2), QsoAt("N1XX", 12, 3)});
    std::string data = File("TEST.BIN");
    data[2 * kQsoRecordSize + 12] = 40;                      // the call's length runs beyond its field
    data[3 * kQsoRecordSize + 10] = 7;                       // no such band
    data += EncodeQso(QsoAt("W3LPL", 12, 4)).substr(0, 30);  // the file ends inside record 5
    disk.SetFile("TEST.BIN", data);
  }
};

TEST_F(Damaged, EachProgramWritesWhatItCouldAndSaysWhatItLeftOut) {
  const std::string data = File("TEST.BIN");
  struct Case {
    std::string_view program;
    int (*run)(Host&, const Arguments&);
    Arguments arguments;
    std::string output;
  };
  for (const Case& each : std::vector<Case>{{"LOGXPORT", &RunLogXport, {"TEST"}, "TEST.ADI"},
                                            {"MSTRGEN", &RunMstrGen, {"TEST"}, "TEST.CAL"},
                                            {"ENTRYGEN", &RunEntryGen, {}, "W9XYZ.LOG"}}) {
    SCOPED_TRACE(each.program);
    EXPECT_EQ(each.run(host, each.arguments), kExitFailure);
    EXPECT_TRUE(Contains(
        terminal.PrintedErrors(),
        fmt::format("{}: TEST.BIN: 3 records could not be read and are left out: 2, 3, 5\n", each.program)))
        << terminal.PrintedErrors();
    const std::string written = File(each.output);
    EXPECT_TRUE(Contains(written, "W1AW") && Contains(written, "N1XX")) << written;
    EXPECT_FALSE(Contains(written, "K1ZZ") || Contains(written, "K2AA") || Contains(written, "W3LPL"))
        << written;
    EXPECT_EQ(File("TEST.BIN"), data);
  }
  EXPECT_EQ(File("TEST.CAL"), "W1AW\r\nN1XX\r\n");
}

// CALLZAP cannot tell whether such a record holds the call, so it cannot say that all of them went.
TEST_F(Damaged, CallZapDeletesWhatItCanReadAndSaysWhatItCouldNot) {
  terminal.AddInputLine("N1XX");
  EXPECT_EQ(RunCallZap(host, {"TEST"}), kExitFailure);
  EXPECT_TRUE(Contains(terminal.Printed(), "N1XX         DELETED!"));
  EXPECT_TRUE(Contains(terminal.PrintedErrors(),
                       "CALLZAP: TEST.BIN: 3 records could not be read and are left out: 2, 3, 5\n"));
  EXPECT_EQ(Contacts("TEST").size(), 1u);
}

TEST(UnreadableNote, NamesEveryRecordUpToTwentyAndCountsTheRest) {
  EXPECT_EQ(UnreadableNote({}), "");
  EXPECT_EQ(UnreadableNote({7}), "1 record could not be read and is left out: 7");
  std::vector<int32_t> many;
  for (int32_t number = 1; number <= 25; ++number) many.push_back(number);
  EXPECT_EQ(UnreadableNote(many),
            "25 records could not be read and are left out: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, "
            "15, 16, 17, 18, 19, 20, and 5 more");
}

}  // namespace
}  // namespace zebu
