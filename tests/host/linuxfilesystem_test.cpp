/*
 * Runs LinuxFileSystem against real files in a temporary folder: reading and writing, open modes,
 * errors, locks, identities, folders and the shipped files' place. Each fixture test gets its own
 * folder, and At turns a bare name into a path in it. Failing calls throw IoError, while Info on a
 * missing file and Lock on a free one answer with an empty optional. The test of names in any case
 * goes through Files, which stands on the same file system.
 */
#include "host/linux/linuxfilesystem.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <regex>

#include <gtest/gtest.h>

#include "host/files.h"

namespace zebu {
namespace {

namespace fs = std::filesystem;

class LinuxFiles : public testing::Test {
 protected:
  // The test's name and a random number keep test runs side by side out of each other's folders.
  LinuxFiles()
      : folder_(fs::temp_directory_path() /
                ("zebu-files-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(std::random_device()()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~LinuxFiles() override { fs::remove_all(folder_); }

  std::string At(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
  LinuxFileSystem system_;
};

TEST_F(LinuxFiles, WhatIsWrittenIsReadBackAndTheSizeFollows) {
  const auto file = system_.Open(At("LOG.BIN"), OpenMode::Create);
  file->WriteAt(0, "0123456789");
  // Bytes 10 to 19 were never written and read back as zeros; the size is 20 + 2 = 22.
  file->WriteAt(20, "xy");
  file->Sync();
  EXPECT_EQ(file->Size(), 22);
  // The length is given because a plain literal would end at the first zero byte.
  EXPECT_EQ(file->ReadAt(8, 4), std::string("89\0\0", 4));
  EXPECT_EQ(file->ReadAt(20, 10), "xy");  // short only at the end
  file->Resize(5);
  EXPECT_EQ(file->ReadAt(0, 100), "01234");
  EXPECT_EQ(system_.Info(At("LOG.BIN"))->size, 5);
}

TEST_F(LinuxFiles, FailuresTellTheStatusAndTheReason) {
  try {
    system_.Open(At("MISSING.BIN"), OpenMode::Read);
    // Reached only when Open does not throw.
    FAIL();
  } catch (const IoError& error) {
    EXPECT_EQ(error.Status(), IoStatus::FileNotFound);
    EXPECT_EQ(error.Path(), At("MISSING.BIN"));
    EXPECT_EQ(error.Reason(), "No such file or directory");
  }
  EXPECT_THROW(system_.Open(At("NOFOLDER/X.BIN"), OpenMode::Create), IoError);
  EXPECT_THROW(system_.Open(folder_.string(), OpenMode::Update), IoError);
  EXPECT_THROW(system_.Remove(At("MISSING.BIN")), IoError);
  EXPECT_THROW(system_.Rename(At("MISSING.BIN"), At("OTHER.BIN")), IoError);
  EXPECT_FALSE(system_.Info(At("MISSING.BIN")));
  // The returned file is dropped at once, which leaves an empty file for the read-only open.
  system_.Open(At("R.TXT"), OpenMode::Create);
  const auto read_only = system_.Open(At("R.TXT"), OpenMode::Read);
  EXPECT_THROW(read_only->WriteAt(0, "x"), IoError);
}

TEST_F(LinuxFiles, OpenModesKeepOrEmptyAFile) {
  system_.Open(At("A.TXT"), OpenMode::Create)->WriteAt(0, "kept");
  EXPECT_EQ(system_.Open(At("A.TXT"), OpenMode::OpenOrCreate)->Size(), 4);
  EXPECT_EQ(system_.Open(At("A.TXT"), OpenMode::Update)->Size(), 4);
  // Create comes last of the four, since it empties the file whose kept size the two before it
  // check.
  EXPECT_EQ(system_.Open(At("A.TXT"), OpenMode::Create)->Size(), 0);
  EXPECT_THROW(system_.Open(At("B.TXT"), OpenMode::Update), IoError);
}

TEST_F(LinuxFiles, ALockedFileNamesWhoHoldsIt) {
  const auto first = system_.Open(At("CQWW.BIN"), OpenMode::Create);
  // An empty result means that the lock was taken; otherwise it names the holder.
  EXPECT_FALSE(first->Lock());
  const auto second = system_.Open(At("CQWW.BIN"), OpenMode::Update);
  // Refused although the same process holds it: the lock must belong to the open file. Plain fcntl
  // locks belong to the process and would let this through.
  const std::optional<std::string> holder = second->Lock();
  ASSERT_TRUE(holder);
  // The name is that of the test program, so renaming the program breaks this and the next test.
  EXPECT_TRUE(std::regex_match(*holder, std::regex("host_tests \\(process [0-9]+\\)"))) << *holder;
}

// The holder opens the log once more and closes it again, as the logger does when it copies the log: that
// may not hide who holds it.
TEST_F(LinuxFiles, AnotherProgramsLockNamesThatProgram) {
  // Made before the fork, because Update does not create a file.
  system_.Open(At("CQWW.BIN"), OpenMode::Create);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const auto held = system_.Open(At("CQWW.BIN"), OpenMode::Update);
    const bool locked = !held->Lock();
    system_.Open(At("CQWW.BIN"), OpenMode::Read);
    // Tells the parent that the attempt is over, so it does not try the lock too early.
    [[maybe_unused]] const ssize_t told = write(ready[1], locked ? "y" : "n", 1);
    // Keeps the file open, and with it the lock, until the parent kills this process.
    pause();
    // Leaves without the fixture's destructor, which would remove the folder that the parent still
    // uses.
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');
  const auto mine = system_.Open(At("CQWW.BIN"), OpenMode::Update);
  EXPECT_EQ(mine->Lock(), "host_tests (process " + std::to_string(holder) + ")");
  kill(holder, SIGKILL);
  // Waits until the holder is really gone; before that its lock could still stand.
  waitpid(holder, nullptr, 0);
  EXPECT_FALSE(mine->Lock());  // the lock ends with its holder
  close(ready[0]);
  close(ready[1]);
}

TEST_F(LinuxFiles, TwoNamesOfOneFileShareTheIdentity) {
  system_.Open(At("ONE.TXT"), OpenMode::Create);
  system_.Open(At("TWO.TXT"), OpenMode::Create);
  fs::create_symlink(At("ONE.TXT"), At("LINK.TXT"));
  // Info follows the link, so both names give the identity of ONE.TXT.
  EXPECT_EQ(system_.Info(At("ONE.TXT"))->identity, system_.Info(At("LINK.TXT"))->identity);
  EXPECT_NE(system_.Info(At("ONE.TXT"))->identity, system_.Info(At("TWO.TXT"))->identity);
}

TEST_F(LinuxFiles, FoldersAreMadeListedAndSynced) {
  system_.MakeFolder(At("BACKUP"));
  EXPECT_TRUE(system_.Info(At("BACKUP"))->is_folder);
  EXPECT_THROW(system_.MakeFolder(At("BACKUP")), IoError);
  system_.Open(At("BACKUP/x.bin"), OpenMode::Create);
  system_.Rename(At("BACKUP/x.bin"), At("y.bin"));
  system_.SyncFolder(folder_.string());
  std::vector<std::string> names = system_.List(folder_.string());
  // A folder is listed in no certain order.
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"BACKUP", "y.bin"}));
  // A missing folder gives an empty list, not an error.
  EXPECT_TRUE(system_.List(At("NOWHERE")).empty());
  EXPECT_GT(system_.FreeSpace(folder_.string()), 0);
}

TEST_F(LinuxFiles, NamesInAnyCaseFindTheFileOnDisk) {
  Files files(system_);
  system_.MakeFolder(At("Logs"));
  // The backslash counts as a separator and logs finds the existing Logs, while the new file keeps
  // the case it was given.
  files.Replace(At("logs\\cqww.BIN"), "contacts");
  EXPECT_EQ(system_.List(At("Logs")), std::vector<std::string>{"cqww.BIN"});
  EXPECT_EQ(files.Read(At("LOGS/CQWW.BIN")), "contacts");
  // Another spelling replaces the file under its name on disk; a second file beside it would show
  // in the list.
  files.Replace(At("Logs/CQWW.bin"), "more");
  EXPECT_EQ(system_.List(At("Logs")), std::vector<std::string>{"cqww.BIN"});
}

TEST(LinuxShippedFiles, LieInShareBesideTheProgramsBin) {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  // Two levels up from the program: /x/bin/host_tests gives /x/share/zebu.
  EXPECT_EQ(LinuxFileSystem().ShippedFolder(), (program.parent_path().parent_path() / "share/zebu").string());
}

}  // namespace
}  // namespace zebu
