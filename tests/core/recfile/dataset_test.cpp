/*
 * Tests the data file and its key index working as one set. Insert, Delete and Find have to keep
 * both in step, and Open compares them and tells by its result which part is missing or damaged.
 * The fixture supplies a fresh set with records of 20 bytes and keys of up to 8.
 */
#include "core/recfile/dataset.h"

#include <gtest/gtest.h>

#include "support/fakefilesystem.h"

namespace zebu {
namespace {

using namespace std::string_literals;

struct SetFixture {
  FakeFileSystem disk;
  Files files{disk};
  TDataSet set;

  SetFixture() { EXPECT_TRUE(set.Make(files, "D.BIN", 20, "D.NDX", 8)); }
  // The two leading zero bytes mark a record as in use for the check in the opening test.
  static std::string Record(char fill) { return std::string(2, '\0') + std::string(18, fill); }
};

TEST(DataSet, AKeyThatIsThereStoresNothing) {
  SetFixture fixture;
  ASSERT_TRUE(fixture.set.Insert(SetFixture::Record('a'), "KEY1"));
  EXPECT_EQ(fixture.set.TaRecNo(), 1);
  // Flushing before both looks at the disk makes the comparison cover bytes that were still held
  // in memory.
  fixture.set.Flush();
  const std::string before = *fixture.disk.FileBytes("D.BIN");
  EXPECT_FALSE(fixture.set.Insert(SetFixture::Record('b'), "KEY1"));
  fixture.set.Flush();
  EXPECT_EQ(*fixture.disk.FileBytes("D.BIN"), before);
}

// With false, Find accepts the beginning of a key, so 8D passes over the key 8C A0 00 10. With
// true the whole key has to match, and 8C A0 alone finds nothing. A deleted key can't be updated,
// and its record goes to the next insert.
TEST(DataSet, FindsExactlyOrTheFirstKeyThatHoldsTheText) {
  SetFixture fixture;
  fixture.set.Insert(SetFixture::Record('a'), "\x8C\xA0\x00\x10"s);
  fixture.set.Insert(SetFixture::Record('b'), "\x8D\x01\x00\x00"s);
  EXPECT_EQ(fixture.set.Find("\x8C", false)->Bytes, SetFixture::Record('a'));
  EXPECT_EQ(fixture.set.Find("\x8D", false)->Bytes, SetFixture::Record('b'));
  EXPECT_FALSE(fixture.set.Find("\x8E", false));
  EXPECT_FALSE(fixture.set.Find("\x8C\xA0", true));
  EXPECT_TRUE(fixture.set.Find("\x8D\x01\x00\x00"s, true));

  ASSERT_TRUE(fixture.set.Delete("\x8C\xA0\x00\x10"s));
  EXPECT_EQ(fixture.set.Data().UsedRecordCount(), 1);
  EXPECT_FALSE(fixture.set.Update(SetFixture::Record('c'), "\x8C\xA0\x00\x10"s));
  fixture.set.Reset();
  EXPECT_EQ(fixture.set.Next()->Key, "\x8D\x01\x00\x00"s);
  EXPECT_FALSE(fixture.set.Next());
  EXPECT_EQ(fixture.set.Insert(SetFixture::Record('d'), "NEW"), true);
  EXPECT_EQ(fixture.set.TaRecNo(), 1) << "the freed record again";
}

TEST(DataSet, OpeningChecksTheIndexAgainstTheRecordsInUse) {
  SetFixture fixture;
  fixture.set.Insert(SetFixture::Record('a'), "A");
  fixture.set.Insert(SetFixture::Record('b'), "B");
  fixture.set.Close();
  auto live = [](int32_t, std::string_view bytes) { return bytes[0] == 0 && bytes[1] == 0; };
  TDataSet reopened;
  EXPECT_EQ(reopened.Open(fixture.files, "D.BIN", 20, "D.NDX", 8, false, live), TDataSet::Opened::Ok);
  // The first byte 05 makes record 2 fail the live test, so one record is in use against two keys
  // in the index.
  reopened.Data().WriteRecord(2, "\x05" + std::string(19, 'x'));  // freed behind the index's back
  reopened.Close();
  EXPECT_EQ(reopened.Open(fixture.files, "D.BIN", 20, "D.NDX", 8, false, live),
            TDataSet::Opened::IndexDamaged);
  EXPECT_EQ(reopened.Open(fixture.files, "D.BIN", 20, "NONE.NDX", 8, false, live), TDataSet::Opened::NoIndex);
  EXPECT_EQ(reopened.Open(fixture.files, "NONE.BIN", 20, "D.NDX", 8), TDataSet::Opened::NoDataFile);
}

}  // namespace
}  // namespace zebu
