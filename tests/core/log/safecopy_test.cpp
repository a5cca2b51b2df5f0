/*
 * Tests SafeCopy on a fake disk: a finished copy is complete, and a failed one leaves the target
 * as it was. The loop over failing operations and the small disk cover the ways a copy can break
 * off, and DosErrorText supplies the messages.
 */
#include "core/log/safecopy.h"

#include <gtest/gtest.h>

#include "core/log/logstation.h"

namespace zebu {
namespace {

TEST(SafeCopy, CopiesAWholeFileInBlocks) {
  LogStation station;
  const std::string bytes(40000, 'q');
  station.disk.SetFile("CQWW.BIN", bytes);
  EXPECT_TRUE(SafeCopy(station.files, station.trace, "CQWW.BIN", "CQWW.BI2"));
  EXPECT_EQ(station.Bytes("CQWW.BI2"), bytes);
  EXPECT_FALSE(station.disk.Exists("CQWW.BI2.$$$"));
  EXPECT_FALSE(SafeCopy(station.files, station.trace, "CQWW.BIN", "CQWW.BI2")) << "an existing target stays";
  EXPECT_FALSE(SafeCopy(station.files, station.trace, "NONE.BIN", "NONE.BI2"));
}

// CopyOver::Yes rules out the existing target as the reason for refusal, so each failure comes
// from the operation under test. The second part has 30000 bytes free for a file of 40000, and no
// partial target may remain.
TEST(SafeCopy, AFailedCopyReportsFailureAndLeavesTheOldTarget) {
  for (const FsOp failing :
       {FsOp::Open, FsOp::Read, FsOp::Write, FsOp::Sync, FsOp::Rename, FsOp::FreeSpace}) {
    LogStation station;
    station.disk.SetFile("CQWW.BIN", std::string(40000, 'n'));
    station.disk.SetFile("CQWW.BI2", "old");
    station.disk.FailEvery(failing);
    EXPECT_FALSE(SafeCopy(station.files, station.trace, "CQWW.BIN", "CQWW.BI2", CopyOver::Yes));
    station.disk.StopFailing();
    EXPECT_EQ(station.Bytes("CQWW.BI2"), "old") << static_cast<int>(failing);
  }
  LogStation station;
  station.disk.SetFile("CQWW.BIN", std::string(40000, 'n'));
  station.disk.SetFreeSpace(30000);
  EXPECT_FALSE(SafeCopy(station.files, station.trace, "CQWW.BIN", "CQWW.BI2"));
  EXPECT_FALSE(station.disk.Exists("CQWW.BI2"));
}

TEST(SafeCopy, DosErrorTextsNameTheCode) {
  EXPECT_EQ(DosErrorText("SafeCopy, Reset f1", 2), "SafeCopy, Reset f1 file not found");
  // The blank at the end of the first text is not doubled in the result.
  EXPECT_EQ(DosErrorText("SafeCopy, Reset f2, file exists ", 0), "SafeCopy, Reset f2, file exists no error");
  EXPECT_EQ(DosErrorText("x", 101), "x unknown error=101");
}

}  // namespace
}  // namespace zebu
