#include <gtest/gtest.h>

#include "core/recfile/keyindex.h"
#include "core/recfile/recfile.h"
#include "host/text.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

struct Rebuild : ToolFixture {
  // Five contacts stored at one second, as a network or an import can leave them, then one freed and one
  // marked DELETE by the logger of old.
  void MakeLog() {
    std::vector<TQsoRecord> records;
    for (const char* call : {"W1AW", "K1ZZ", "K2AA", "K3BB", "K4CC", "K5DD"})
      records.push_back(QsoAt(call, 12, 0));
    records[4].SentQth = "IL";
    StoreRecords("TEST", records);
    Runtime runtime(host);
    TRecFile data;
    ASSERT_TRUE(data.Open(runtime.files, "TEST.BIN", kQsoRecordSize));
    // Every record at exactly the same time, as the logger would never store them.
    for (int32_t number = 1; number <= 6; ++number) {
      std::optional<TQsoRecord> qso = DecodeQso(data.ReadRecord(number));
      qso->Time = TimeOfDay{12 * 3600};
      if (number == 3) qso->Call = "DELETE";
      data.WriteRecord(number, EncodeQso(*qso));
    }
    data.FreeRecord(6);
    data.Flush();
    data.Close();
  }

  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const StoredQso& stored : Contacts("TEST")) calls.push_back(stored.qso.Call);
    return calls;
  }

  TFileHeader Header() {
    Runtime runtime(host);
    TRecFile data;
    data.Open(runtime.files, "TEST.BIN", kQsoRecordSize, true);
    return data.Header();
  }
};

TEST_F(Rebuild, TreeFixBacksUpThenIndexesEveryLiveContactHoweverManyShareATime) {
  MakeLog();
  const std::string before = File("TEST.BIN");
  disk.SetFile("TEST.NDX", "garbage");
  ASSERT_EQ(RunTreeFix(host, {"TEST"}), kExitOk);
  EXPECT_EQ(File("TEST.BAK"), before);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"W1AW", "K1ZZ", "K3BB", "K4CC"}));
  // The records keep their time; only the keys move on, 3 s at a time.
  const std::vector<StoredQso> contacts = Contacts("TEST");
  EXPECT_EQ(contacts[3].qso.Time, TimeOfDay{12 * 3600});
  EXPECT_EQ(contacts[3].key, KeyOf(contacts[3].qso.Date, TimeOfDay{12 * 3600 + 9}));
  // The free chain is forgotten but for the DELETE record, which is freed now; record 6 stays out.
  EXPECT_EQ(Header().FreeCount, 1);
  EXPECT_EQ(Header().FirstFree, 3);
  EXPECT_TRUE(Contains(terminal.Printed(), "New index created: TEST.NDX\n"));
}

TEST_F(Rebuild, TreeFixLeavesTheLogAloneWhenTheBackupCannotBeMade) {
  MakeLog();
  const std::string data = File("TEST.BIN");
  const std::string index = File("TEST.NDX");
  disk.FailEvery(FsOp::Rename);
  EXPECT_EQ(RunTreeFix(host, {"TEST"}), kExitFailure);
  EXPECT_TRUE(Contains(terminal.PrintedErrors(), "the backup TEST.BAK could not be made"));
  EXPECT_EQ(File("TEST.BIN"), data);
  EXPECT_EQ(File("TEST.NDX"), index);
}

TEST_F(Rebuild, PackLogSetsEveryOwnQthAndKeepsTheFreeChain) {
  MakeLog();
  terminal.AddInputLine("test");
  ASSERT_EQ(RunPackLog(host, {}), kExitOk);
  EXPECT_TRUE(Contains(terminal.Printed(), "Bin File Name: "));
  const std::vector<StoredQso> contacts = Contacts("TEST");
  ASSERT_EQ(contacts.size(), 4u);
  for (const StoredQso& stored : contacts) EXPECT_EQ(stored.qso.SentQth, "CA") << stored.qso.Call;
  EXPECT_EQ(contacts[3].key, KeyOf(contacts[3].qso.Date, TimeOfDay{12 * 3600 + 3}));
  EXPECT_EQ(Header().FreeCount, 2);
}

TEST_F(Rebuild, ALongNameIsNotCutAndAMissingLogIsSaid) {
  StoreRecords("A_RATHER_LONG_LOG_NAME_2026", {QsoAt("W1AW", 12, 0)});
  StoreRecords("A_RATHER_LONG_LOG_N", {QsoAt("K1ZZ", 12, 0)});
  ASSERT_EQ(RunPackLog(host, {"A_RATHER_LONG_LOG_NAME_2026"}), kExitOk);
  EXPECT_EQ(Contacts("A_RATHER_LONG_LOG_NAME_2026")[0].qso.SentQth, "CA");
  EXPECT_EQ(Contacts("A_RATHER_LONG_LOG_N")[0].qso.SentQth, "");
  for (auto* program : {&RunTreeFix, &RunPackLog}) {
    EXPECT_EQ(program(host, {"NOPE"}), kExitFailure);
    EXPECT_TRUE(Contains(terminal.PrintedErrors(), "NOPE.BIN: there is no such file"));
  }
  EXPECT_FALSE(disk.Exists("NOPE.BIN"));
}

TEST_F(Rebuild, NeitherChangesALogThatAnotherProgramHolds) {
  MakeLog();
  disk.HoldLock("TEST.BIN", "zebu (process 4711)");
  const std::string data = File("TEST.BIN");
  for (auto* program : {&RunTreeFix, &RunPackLog}) {
    EXPECT_EQ(program(host, {"TEST"}), kExitFailure);
    EXPECT_TRUE(Contains(terminal.PrintedErrors(), "in use by zebu (process 4711)"));
  }
  EXPECT_EQ(File("TEST.BIN"), data);
  EXPECT_FALSE(disk.Exists("TEST.BAK"));
}

// A power cut at any point of either program loses no contact: the logger finds them all at its next start.
TEST(RebuildPowerCut, LosesNoContact) {
  for (auto* program : {&RunTreeFix, &RunPackLog}) {
    for (int64_t cut = 1; cut < 200; cut += 3) {
      Rebuild station;
      station.MakeLog();
      station.disk.CutPowerAfter(cut);
      program(station.host, {"TEST"});
      station.disk.LosePower();
      station.disk.PowerOn();
      SCOPED_TRACE(cut);
      std::vector<std::string> calls = station.Calls();
      std::erase(calls, "DELETE");
      EXPECT_EQ(calls, (std::vector<std::string>{"W1AW", "K1ZZ", "K3BB", "K4CC"}));
    }
  }
}

}  // namespace
}  // namespace zebu
