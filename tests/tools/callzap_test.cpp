/*
 * Drives the program that deletes a call's contacts from a log and the one that writes out the
 * calls of a log. StoreRecords fills a log on the fixture's disk, Run queues the typed call and
 * starts the deletion, and Calls reads back what is left. Printed text, error text and the disk
 * are then checked, so a refusal must also leave the log and the directory as they were.
 */
#include <gtest/gtest.h>

#include "core/recfile/recfile.h"
#include "host/text.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

struct CallZap : ToolFixture {
  int Run(Arguments arguments, std::string call) {
    // The answer is queued first because the program asks for the call while RunCallZap is
    // running.
    terminal.AddInputLine(std::move(call));
    return RunCallZap(host, arguments);
  }
  std::vector<std::string> Calls(const std::string& base = "TEST") {
    std::vector<std::string> calls;
    for (const StoredQso& stored : Contacts(base)) calls.push_back(stored.qso.Call);
    return calls;
  }
};

// Contacts stored at one time and indexed anew are keyed 3 s apart, so their keys differ from their times.
TEST_F(CallZap, DeletesExactlyTheContactsOfTheCall) {
  StoreRecords("TEST", {QsoAt("W1AW", 12, 0), QsoAt("W1AW", 12, 0), QsoAt("W1AWX", 12, 0),
                        QsoAt("K1ZZ", 12, 1), QsoAt("W1AW", 12, 0)});
  {
    // The block ends this Runtime and its open data file before the program opens the same log.
    Runtime runtime(host);
    TRecFile data;
    ASSERT_TRUE(data.Open(runtime.files, "TEST.BIN", kQsoRecordSize));
    // Record 4, K1ZZ at 12:01, is left out, so it keeps a time of its own.
    for (int32_t number : {1, 2, 3, 5}) {
      TQsoRecord qso = *DecodeQso(data.ReadRecord(number));
      // Sets the four back to 12:00:00 exactly. With new keys 3 s apart, record 5 is keyed
      // 12:00:09 while its contact still says 12:00:00.
      qso.Time = TimeOfDay{12 * 3600};
      data.WriteRecord(number, EncodeQso(qso));
    }
    data.Flush();
    data.Close();
    runtime.files.DeleteFileIfPresent("TEST.NDX");
  }
  // Blanks and lower case in the answer do not matter, but the whole call must match, so W1AWX
  // stays.
  ASSERT_EQ(Run({"TEST"}, " w1aw "), kExitOk);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"W1AWX", "K1ZZ"}));
  EXPECT_TRUE(Contains(terminal.Printed(),
                       "Mtr Date     Time Callsign\n--- -------- ---- --------\n"
                       "20M 03/07/26 1200 W1AW         DELETED!\n"
                       "20M 03/07/26 1200 W1AW         DELETED!\n"
                       "20M 03/07/26 1200 W1AW         DELETED!\n"
                       "\nAll QSO's with W1AW have been deleted!\n"));
}

TEST_F(CallZap, ACallThatIsNotThereDeletesNothing) {
  StoreRecords("TEST", {QsoAt("W1AW", 12, 0)});
  ASSERT_EQ(Run({"TEST.BIN"}, "K9ZZZ"), kExitOk);
  EXPECT_EQ(Calls(), std::vector<std::string>{"W1AW"});
  EXPECT_FALSE(Contains(terminal.Printed(), "DELETED!"));
}

TEST_F(CallZap, EveryFailureIsSaidWithExitCodeOne) {
  StoreRecords("TEST", {QsoAt("W1AW", 12, 0)});
  EXPECT_EQ(Run({"NOPE"}, "W1AW"), kExitFailure);
  EXPECT_TRUE(Contains(terminal.PrintedErrors(), "there is no log NOPE.BIN"));
  EXPECT_FALSE(disk.Exists("NOPE.BIN"));
  disk.HoldLock("TEST.BIN", "zebu (process 4711)");
  EXPECT_EQ(Run({"TEST"}, "W1AW"), kExitFailure);
  EXPECT_TRUE(Contains(terminal.PrintedErrors(), "in use by zebu (process 4711)"));
  EXPECT_EQ(Calls(), std::vector<std::string>{"W1AW"});
}

TEST_F(CallZap, TheLogIsPickedFromAListOnATerminal) {
  StoreRecords("CQWW", {QsoAt("W1AW", 12, 0)});
  StoreRecords("TEST", {QsoAt("W1AW", 12, 0)});
  terminal.SetInteractive(true);
  terminal.Type("\x1b[B\r");  // Down to the second log, and Enter
  ASSERT_EQ(Run({}, "W1AW"), kExitOk);
  // An empty TEST and an untouched CQWW show that the list has CQWW above TEST.
  EXPECT_TRUE(Calls("TEST").empty());
  EXPECT_EQ(Calls("CQWW"), std::vector<std::string>{"W1AW"});
}

TEST_F(CallZap, MstrGenListsEveryContactsCallInTimeOrder) {
  // Stored out of time order: K1ZZ at 12:00 must come out before W1AW at 12:05. Its trailing blank
  // is dropped, and W1AW is listed twice because repeats are kept.
  StoreRecords("A_RATHER_LONG_LOG_NAME", {QsoAt("W1AW", 12, 5), QsoAt("K1ZZ ", 12, 0), QsoAt("W1AW", 13, 0)});
  EXPECT_EQ(RunMstrGen(host, {"A_RATHER_LONG_LOG_NAME"}), kExitOk);
  EXPECT_EQ(File("A_RATHER_LONG_LOG_NAME.CAL"), "K1ZZ\r\nW1AW\r\nW1AW\r\n");
  StoreRecords("EMPTY", {});
  EXPECT_EQ(RunMstrGen(host, {"EMPTY.BIN"}), kExitOk);
  EXPECT_EQ(File("EMPTY.CAL"), "");
}

TEST_F(CallZap, MstrGenFailsWithoutALog) {
  EXPECT_EQ(RunMstrGen(host, {}), kExitFailure);
  // Without an argument the failure is silent on both streams. This is checked before the next
  // run, which adds error text to the same terminal.
  EXPECT_TRUE(terminal.Printed().empty());
  EXPECT_TRUE(terminal.PrintedErrors().empty());
  EXPECT_EQ(RunMstrGen(host, {"NOPE"}), kExitFailure);
  EXPECT_TRUE(Contains(terminal.PrintedErrors(), "Couldnt TAOpen the dataset."));
  EXPECT_FALSE(disk.Exists("NOPE.CAL"));
}

}  // namespace
}  // namespace zebu
