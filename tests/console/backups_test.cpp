#include "console/backups.h"

#include <gtest/gtest.h>

#include "support/teststation.h"

namespace zebu {
namespace {

// A Roundup log of two contacts, and the backups over the same disk.
struct BackupFixture {
  BackupFixture() {
    station.Log({"W1AW", "CT"});
    station.Log({"K1ZZ", "ME"});
  }

  LogBackups& Backups() {
    if (!backups) {
      backups.emplace(ui, files, station.Settings(), trace, notices, station.Rules().Log(), "TEST");
    }
    return *backups;
  }
  std::string Bytes(const std::string& name) { return station.Disk().FileBytes(name).value_or("(none)"); }
  std::string LastMessage() const { return notices.messages.empty() ? "" : notices.messages.back(); }

  TestStation station{Contest::ArrlRoundup};
  Files files{station.Disk()};
  FakeTerminal terminal;
  FakeTimer timer{[this] { return terminal.InputWaiting(); }};
  Ui ui{terminal, timer};
  TUtcClock clock{timer, station.Settings()};
  Trace trace{files, clock, station.Settings()};
  RecordingNotices notices;
  std::optional<LogBackups> backups;
};

TEST(LogBackups, SaveLogCopiesThePairIntoTheBackupFolder) {
  BackupFixture f;
  f.Backups().SaveLog(' ');
  EXPECT_EQ(f.LastMessage(), "SAVELOG complete to A:\\");
  EXPECT_EQ(f.Bytes("BACKUP/TEST.BIN"), f.Bytes("TEST.BIN"));
  EXPECT_EQ(f.Bytes("BACKUP/TEST.NDX"), f.Bytes("TEST.NDX"));
  EXPECT_FALSE(f.station.Disk().Exists("BACKUP/TEST.BI$"));

  // A second save replaces the first with the log as it is now.
  f.station.Log({"K2AA", "NJ"});
  f.Backups().SaveLog('a');
  EXPECT_EQ(f.LastMessage(), "SAVELOG complete to A:\\");
  EXPECT_EQ(f.Bytes("BACKUP/TEST.BIN"), f.Bytes("TEST.BIN"));
}

TEST(LogBackups, SaveLogTakesOnlyTheFloppiesOrTheAutosavePath) {
  BackupFixture f;
  f.Backups().SaveLog('c');
  EXPECT_EQ(f.LastMessage(), "SAVELOG permitted only to drive A,B, and ' '");
  f.Backups().SaveLog('B');
  EXPECT_EQ(f.LastMessage(), "SAVELOG Floppy Drive B:\\ not ready!");
  EXPECT_FALSE(f.station.Disk().Exists("BACKUP/TEST.BIN"));
}

// Each way the backup can fail leaves the earlier backup and the log as they were, and says so.
TEST(LogBackups, AFailedBackupLeavesTheEarlierOneAndTheLogWhole) {
  struct Case {
    const char* name;
    FsOp op;
    int nth;  // of the copy's operations of that kind; 0 for a disk that is full
    std::string message;
  };
  const Case cases[] = {
      {"a full disk", FsOp::Write, 0, "Not enough free space on A:\\  Need "},
      {"the data file's copy fails", FsOp::Write, 1, "SAVELOG failed!"},
      {"the index's copy fails", FsOp::Sync, 2, "SAVELOG failed!"},
      {"the last rename fails", FsOp::Rename, 4, "SAVELOG failed!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackupFixture f;
    FakeFileSystem& disk = f.station.Disk();
    f.Backups().SaveLog(' ');
    const std::string old_bin = f.Bytes("BACKUP/TEST.BIN");
    const std::string old_ndx = f.Bytes("BACKUP/TEST.NDX");
    f.station.Log({"K2AA", "NJ"});
    const std::string log_bin = f.Bytes("TEST.BIN");
    // The backup flushes the log before it copies; the failure is to hit the copy.
    const int before = disk.Count(c.op);
    f.station.Rules().Log().Flush();
    const int by_flush = disk.Count(c.op) - before;

    if (c.nth == 0) {
      disk.SetFreeSpace(100);
    } else {
      disk.FailNth(c.op, by_flush + c.nth);
    }
    f.Backups().SaveLog(' ');
    disk.StopFailing();
    disk.SetFreeSpace(int64_t{1} << 30);

    ASSERT_GE(f.notices.messages.size(), 2u);
    EXPECT_EQ(f.LastMessage(), "SAVELOG failed!");
    if (c.nth == 0) {
      EXPECT_TRUE(f.notices.messages.end()[-2].starts_with(c.message)) << f.notices.messages.end()[-2];
    }
    // Past the first rename the new data file is in place beside the old index, which a log rebuilds when it
    // is behind its data file.
    if (c.op != FsOp::Rename) {
      EXPECT_EQ(f.Bytes("BACKUP/TEST.BIN"), old_bin);
    }
    EXPECT_EQ(f.Bytes("BACKUP/TEST.NDX"), old_ndx);
    EXPECT_FALSE(disk.Exists("BACKUP/TEST.BI$"));
    EXPECT_FALSE(disk.Exists("BACKUP/TEST.ND$"));
    EXPECT_EQ(f.Bytes("TEST.BIN"), log_bin);
    f.station.Restart();
    EXPECT_EQ(f.station.Rules().QsoCount(), 3);
  }
}

// A backup into the log's own folder would replace the live log with its copy.
TEST(LogBackups, TheLogsOwnFolderIsRefusedByAnyName) {
  for (const char* path : {".\\", "C:\\", "c:", ".", "./"}) {
    SCOPED_TRACE(path);
    BackupFixture f;
    f.station.Settings().SetString("Path", "Autosave", path);
    f.station.Disk().MakeFolder("BACKUP");
    const std::string log_bin = f.Bytes("TEST.BIN");
    f.Backups().SaveLog(' ');
    EXPECT_EQ(f.LastMessage(), "SAVELOG failed!");
    EXPECT_NE(f.notices.received.find("Cannot save into directory you are executing from!"),
              std::string::npos);
    EXPECT_EQ(f.Bytes("TEST.BIN"), log_bin);
    EXPECT_FALSE(f.station.Disk().Exists("TEST.BI$"));
    f.station.Restart();
    EXPECT_EQ(f.station.Rules().QsoCount(), 2);
  }
}

TEST(LogBackups, AnAutosavePathThatIsMissingIsReportedAtTheStart) {
  BackupFixture f;
  f.station.Settings().SetString("Path", "Autosave", "LOGS\\SAVED");
  EXPECT_EQ(f.Backups().AutoSavePath(), "LOGS\\SAVED\\");
  EXPECT_EQ(f.notices.boxes,
            std::vector<std::string>{"AUTOSAVE ERROR|Invalid autosave path specified in "
                                     "ZEBU.INI,|Path=LOGS\\SAVED|must exist on the specified drive."});
}

DateTime At(int hour, int minute) { return {DayNumber{46000}, TimeOfDay((hour * 60 + minute) * 60)}; }

TEST(LogBackups, AutosaveOffersItselfOnceAnHourAtItsMinute) {
  BackupFixture f;
  f.station.Settings().SetString("Minute", "Autosave", "75");  // 60 and above are minute 0
  LogBackups& backups = f.Backups();
  EXPECT_EQ(backups.AutoSaveMinute(), 0);

  backups.AutoSaveCheck(false, At(10, 0));
  EXPECT_FALSE(f.station.Disk().Exists("BACKUP/TEST.BIN")) << "autosave is off by default";

  backups.AutoSaveOn();
  EXPECT_EQ(f.station.Settings().GetString("Enabled", "AutoSave"), "True");
  backups.AutoSaveCheck(false, At(10, 1));
  backups.AutoSaveCheck(true, At(10, 0));
  EXPECT_FALSE(f.station.Disk().Exists("BACKUP/TEST.BIN"));

  // Left alone, the offer is taken once its 540 ticks are over.
  const Instant offered = f.timer.Now();
  backups.AutoSaveCheck(false, At(10, 0));
  EXPECT_EQ(f.timer.Now() - offered, Ticks(540));
  EXPECT_EQ(f.LastMessage(), "Autosave complete to A:\\");
  EXPECT_TRUE(f.station.Disk().Exists("BACKUP/TEST.BIN"));

  // Once in the hour; a key other than Enter skips the next hour's offer.
  f.station.Disk().Remove("BACKUP/TEST.BIN");
  backups.AutoSaveCheck(false, At(10, 0));
  f.terminal.Type("x");
  backups.AutoSaveCheck(false, At(11, 0));
  EXPECT_FALSE(f.station.Disk().Exists("BACKUP/TEST.BIN"));
  f.terminal.Type("\r");
  backups.AutoSaveCheck(false, At(12, 0));
  EXPECT_TRUE(f.station.Disk().Exists("BACKUP/TEST.BIN"));

  backups.AutoSaveOff();
  EXPECT_EQ(f.station.Settings().GetString("Enabled", "AutoSave"), "False");
}

}  // namespace
}  // namespace zebu
