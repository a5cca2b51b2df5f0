#include "core/recfile/recfile.h"

#include <gtest/gtest.h>

#include "support/fakefilesystem.h"

namespace zebu {
namespace {

// A read takes the records after the one asked for along with it; what is written, freed or appended
// meanwhile must still be what is read, and a record taken but not yet written is no reason to fail.
TEST(RecFile, ReadsWhatWasWrittenAfterTheRecordsAroundItWereRead) {
  FakeFileSystem disk;
  Files files{disk};
  TRecFile file;
  ASSERT_TRUE(file.Create(files, "R.BIN", 20));
  const auto record = [](char fill) { return std::string(20, fill); };
  for (char fill : {'a', 'b', 'c', 'd'}) file.NewRecord(record(fill));

  EXPECT_EQ(file.ReadRecord(1), record('a'));
  file.WriteRecord(2, record('B'));
  EXPECT_EQ(file.ReadRecord(2), record('B'));
  file.FreeRecord(3);
  EXPECT_EQ(file.ReadRecord(3).substr(4), record('c').substr(4));
  EXPECT_NE(file.ReadRecord(3), record('c'));
  EXPECT_EQ(file.ReadRecords(1, 2), record('a') + record('B'));

  const int32_t reserved = file.ReserveRecord();
  EXPECT_EQ(reserved, 3) << "the freed record again";
  const int32_t appended = file.ReserveRecord();
  EXPECT_EQ(file.ReadRecord(4), record('d')) << "read with the appended record not yet written";
  file.WriteRecord(appended, record('e'));
  EXPECT_EQ(file.ReadRecord(appended), record('e'));
  EXPECT_EQ(file.ReadRecord(4), record('d'));
}

}  // namespace
}  // namespace zebu
