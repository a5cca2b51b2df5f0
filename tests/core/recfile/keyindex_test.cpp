/*
 * Tests the index tree, its page format and the record file underneath. Pages hold up to 96 items,
 * and those below the root at least 48; the tests drive splits, borrowing and merging by key
 * counts chosen around these limits. The tree is judged by its walk, by pages read back from the
 * fake disk and by comparison with a std::map. Other tests damage files on purpose and expect
 * Check and CheckFreeChain to refuse them.
 */
#include "core/recfile/keyindex.h"

#include <map>
#include <random>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/recfile/dataset.h"
#include "core/recfile/recfileerror.h"
#include "host/bytes.h"
#include "support/fakefilesystem.h"

namespace zebu {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// IndexEntry and outside the unnamed one. Keys are raw bytes and print as hex.
void PrintTo(const IndexEntry& entry, std::ostream* out) {
  for (char byte : entry.Key) *out << fmt::format("{:02X}", static_cast<uint8_t>(byte));
  *out << "@" << entry.DataRef;
}

namespace {

// The high byte goes first, so that keys sort as their numbers do: 300 becomes 00 00 01 2C and
// follows 255, 00 00 00 FF.
std::string KeyOfNumber(int n) {
  ByteWriter out;
  for (int shift = 24; shift >= 0; shift -= 8) out.Put(static_cast<uint8_t>(n >> shift));
  return out.Bytes();
}

struct IndexFixture {
  FakeFileSystem disk;
  Files files{disk};
  TKeyIndex index;

  IndexFixture() { index.Create(files, "TEST.NDX", 8, false); }

  // Changed pages may still be in memory, hence the flush before reading. The header is record 0,
  // so page n starts at n times the page size.
  TPage PageOnDisk(int32_t number) {
    index.Flush();
    const std::string bytes = *disk.FileBytes("TEST.NDX");
    return *DecodePage(std::string_view(bytes).substr(number * PageRecordSize(8), PageRecordSize(8)), 8);
  }

  // Starts from a reset position and leaves the index past its last key, so a test that needs a
  // position has to search again afterwards.
  std::vector<IndexEntry> Walk() {
    std::vector<IndexEntry> entries;
    index.ResetKeyPosition();
    while (const std::optional<IndexEntry> entry = index.StepNextKey()) entries.push_back(*entry);
    return entries;
  }
};

// A full root of 96 takes one key more: 1 to 48 stay left, 49 moves up as the only item of a new
// root, and 50 to 97 go right. The file then has four records: the header, two leaves and the
// root.
TEST(KeyIndex, TheNinetySeventhKeySplitsTheRootIntoTwoPagesOfFortyEight) {
  IndexFixture fixture;
  for (int n = 1; n <= 96; ++n) ASSERT_TRUE(fixture.index.InsertKey(n, KeyOfNumber(n)));
  EXPECT_EQ(fixture.PageOnDisk(fixture.index.Root()).Items.size(), 96u);

  ASSERT_TRUE(fixture.index.InsertKey(97, KeyOfNumber(97)));
  const TPage root = fixture.PageOnDisk(fixture.index.Root());
  ASSERT_EQ(root.Items.size(), 1u);
  EXPECT_EQ(root.Items[0].Key, KeyOfNumber(49));
  EXPECT_EQ(fixture.PageOnDisk(root.Left).Items.size(), 48u);
  EXPECT_EQ(fixture.PageOnDisk(root.Items[0].Right).Items.size(), 48u);

  const std::string bytes = *fixture.disk.FileBytes("TEST.NDX");
  EXPECT_EQ(bytes.size(), 4 * 1637u);
  const TFileHeader header = DecodeHeader(bytes);
  EXPECT_EQ(header.HeaderLong, fixture.index.Root());
  EXPECT_EQ(header.ItemSize, 1637);
}

TEST(KeyIndex, APageBytesAreCountLeftChildAndItemsOfSeventeenBytes) {
  TPage page{.Left = 7, .Items = {{.DataRef = 3, .Right = 9, .Key = "AB"}}};
  const std::string bytes = EncodePage(page, 8);
  ASSERT_EQ(bytes.size(), 1637u);
  // Count 1, left child 7, record 3, right child 9, then the key length 2 and "AB", all numbers
  // low byte first. An item is 4 + 4 + 1 + 8 = 17 bytes, so this one ends at offset 5 + 17 = 22
  // and the rest is zero.
  EXPECT_EQ(bytes.substr(0, 19), std::string("\x01\x07\0\0\0\x03\0\0\0\x09\0\0\0\x02"
                                             "AB\0\0\0",
                                             19));
  EXPECT_EQ(bytes.find_first_not_of('\0', 22), std::string::npos);
}

TEST(KeyIndex, DeletingBorrowsFromARichNeighbourAndMergesWithAPoorOne) {
  IndexFixture fixture;
  for (int n = 1; n <= 120; ++n) fixture.index.InsertKey(n, KeyOfNumber(n));
  // Left leaf 1..48, right leaf 50..120 (71 items) under the root item 49.
  fixture.index.RemoveKey(KeyOfNumber(1));
  TPage root = fixture.PageOnDisk(fixture.index.Root());
  ASSERT_EQ(root.Items.size(), 1u);
  // The left leaf falls to 47, below the minimum of 48, and takes half the difference: (71 - 47) /
  // 2 = 12. Both leaves end up with 59, and the root still has one item between them.
  EXPECT_EQ(fixture.PageOnDisk(root.Left).Items.size(), 47u + (71 - 47) / 2);
  EXPECT_EQ(fixture.PageOnDisk(root.Items[0].Right).Items.size(), 71u - (71 - 47) / 2);

  // Empty the right leaf down to 48 and take one from the left: the two merge into one page of 96.
  while (fixture.PageOnDisk(root.Items[0].Right).Items.size() > 48) {
    const TPage right = fixture.PageOnDisk(root.Items[0].Right);
    fixture.index.RemoveKey(right.Items.back().Key);
    // Each removal may change the tree, so the root is read again before its links are followed.
    root = fixture.PageOnDisk(fixture.index.Root());
  }
  while (fixture.PageOnDisk(root.Left).Items.size() > 48) {
    fixture.index.RemoveKey(fixture.PageOnDisk(root.Left).Items.front().Key);
    root = fixture.PageOnDisk(fixture.index.Root());
  }
  const std::vector<IndexEntry> before = fixture.Walk();
  ASSERT_EQ(root.Items.size(), 1u);
  // One leaf drops to 47, and its neighbour with 48 has none to spare. Together with the root's
  // item they make 47 + 1 + 48 = 96, a full page, which becomes the root and a leaf at once.
  fixture.index.RemoveKey(before.front().Key);
  const TPage merged = fixture.PageOnDisk(fixture.index.Root());
  EXPECT_TRUE(merged.IsLeaf());
  EXPECT_EQ(merged.Items.size(), 96u);
  EXPECT_EQ(fixture.Walk(), std::vector<IndexEntry>(before.begin() + 1, before.end()));
}

TEST(KeyIndex, StepsPastTheEndAndStartsAgainFromTheFirst) {
  IndexFixture fixture;
  for (int n = 1; n <= 3; ++n) fixture.index.InsertKey(n, KeyOfNumber(n));
  ASSERT_TRUE(fixture.index.FindExactKey(KeyOfNumber(3)));
  // Stepping past an end returns nothing once, and the next step goes on from the other end: after
  // 3 comes nothing and then 1; before 1 comes nothing and then 3.
  EXPECT_FALSE(fixture.index.StepNextKey());
  EXPECT_FALSE(fixture.index.TaOk());
  EXPECT_EQ(fixture.index.StepNextKey()->DataRef, 1);
  EXPECT_FALSE(fixture.index.StepPrevKey());
  EXPECT_EQ(fixture.index.StepPrevKey()->DataRef, 3);
  // Key 1 with a byte added sorts after key 1 and before key 2, so the search has to land on 2.
  EXPECT_EQ(fixture.index.FindKeyAtLeast(KeyOfNumber(1) + "\x01")->DataRef, 2);
}

// Random inserts, deletions and walks on a tree of three levels, with only five pages in memory, agree with
// a map; so does the index read back from its file.
TEST(KeyIndex, AThreeLevelTreeAgreesWithAMap) {
  IndexFixture fixture;
  std::map<std::string, int32_t> expected;
  // The fixed seed makes every run the same, so a failure can be repeated.
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> pick(1, 30000);
  auto check_walks = [&] {
    std::vector<IndexEntry> forward = fixture.Walk();
    std::vector<IndexEntry> map_entries;
    for (const auto& [key, ref] : expected) map_entries.push_back({key, ref});
    // Reporting the place of the first difference keeps a failure readable with thousands of
    // entries.
    const auto [mine, theirs] = std::ranges::mismatch(forward, map_entries);
    ASSERT_TRUE(mine == forward.end() && theirs == map_entries.end())
        << "first difference at " << (mine - forward.begin()) << " of " << forward.size();
    std::vector<IndexEntry> backward;
    fixture.index.ResetKeyPosition();
    while (const std::optional<IndexEntry> entry = fixture.index.StepPrevKey()) backward.push_back(*entry);
    std::ranges::reverse(backward);
    ASSERT_EQ(backward, map_entries);
  };
  for (int round = 0; round < 14000; ++round) {
    const int n = pick(random);
    const std::string key = KeyOfNumber(n);
    // Every third round deletes and the other two insert, so the tree grows while pages also
    // shrink and merge.
    if (round % 3 == 2) {
      const std::optional<int32_t> removed = fixture.index.RemoveKey(key);
      const auto found = expected.find(key);
      ASSERT_EQ(removed.has_value(), found != expected.end());
      if (removed) {
        EXPECT_EQ(*removed, found->second);
        expected.erase(found);
      }
    } else {
      ASSERT_EQ(fixture.index.InsertKey(round + 1, key), !expected.contains(key));
      // emplace leaves a key that is already there alone, just as InsertKey refuses it, so both
      // keep the first record number.
      expected.emplace(key, round + 1);
    }
    if (round % 997 == 0) {
      check_walks();
      const std::string probe = KeyOfNumber(pick(random));
      const auto at_least = expected.lower_bound(probe);
      const std::optional<IndexEntry> found = fixture.index.FindKeyAtLeast(probe);
      ASSERT_EQ(found.has_value(), at_least != expected.end());
      if (found) {
        EXPECT_EQ(found->Key, at_least->first);
        // The search also sets the position, so the next step has to give the following key, or
        // nothing after the last one.
        const std::optional<IndexEntry> next = fixture.index.StepNextKey();
        ASSERT_EQ(next.has_value(), std::next(at_least) != expected.end());
      }
    }
  }
  check_walks();
  TPage page = fixture.PageOnDisk(fixture.index.Root());
  int levels = 1;
  while (!page.IsLeaf()) page = fixture.PageOnDisk(page.Left), ++levels;
  EXPECT_EQ(levels, 3);

  // Closing and opening again makes the checks below work on what reached the file.
  fixture.index.Close();
  ASSERT_TRUE(fixture.index.Open(fixture.files, "TEST.NDX", 8, false));
  const std::optional<std::vector<IndexEntry>> checked = fixture.index.Check(1 << 20);
  ASSERT_TRUE(checked);
  EXPECT_EQ(checked->size(), expected.size());
  check_walks();
}

TEST(KeyIndex, ADamagedFileIsFoundOutWithoutFollowingIt) {
  IndexFixture fixture;
  for (int n = 1; n <= 200; ++n) fixture.index.InsertKey(n, KeyOfNumber(n));
  fixture.index.Close();
  const std::string good = *fixture.disk.FileBytes("TEST.NDX");
  const int32_t root = DecodeHeader(good).HeaderLong;
  const size_t root_at = static_cast<size_t>(root) * 1637;

  // Each call starts from the good bytes, so the damages don't add up. Check returns the entries
  // of a sound tree and nothing for a broken one.
  auto damaged_with = [&](size_t offset, std::string bytes) {
    std::string copy = good;
    copy.replace(offset, bytes.size(), bytes);
    fixture.disk.SetFile("TEST.NDX", copy);
    EXPECT_TRUE(fixture.index.Open(fixture.files, "TEST.NDX", 8, false));
    return fixture.index.Check(1000);
  };
  ByteWriter loop;
  loop.Put(root);
  EXPECT_FALSE(damaged_with(root_at + 1, loop.Bytes())) << "the root as its own child";
  // 0x50 is page 80, while 200 keys fill only a few pages.
  EXPECT_FALSE(damaged_with(root_at + 1, "\x50\0\0\0")) << "a page beyond the end";
  EXPECT_FALSE(damaged_with(root_at, "\x61")) << "97 items";
  EXPECT_FALSE(damaged_with(root_at + 13, "\x09")) << "a key longer than its field";
  // Length 6 takes in two padding bytes behind the four-byte key. It fits the field of 8 and the
  // key still sorts between its neighbours, so the tree passes.
  EXPECT_TRUE(damaged_with(root_at + 13, "\x06"));
}

// A freed record keeps the link to the next free one in its first four bytes, and FF FF FF FF ends
// the chain. RecordCount includes the header, so it stays at 3 with two records, while
// UsedRecordCount leaves out both the header and freed records.
TEST(RecFile, AFreedRecordIsReusedBeforeTheFileGrows) {
  FakeFileSystem disk;
  Files files(disk);
  TRecFile file;
  ASSERT_TRUE(file.Create(files, "DATA.BIN", 20));
  EXPECT_EQ(*disk.FileBytes("DATA.BIN"),
            std::string("\xFF\xFF\xFF\xFF\0\0\0\0\0\0\0\0\x14\0", 14) + std::string(6, '\0'));
  const std::string record(20, 'x');
  EXPECT_EQ(file.NewRecord(record), 1);
  EXPECT_EQ(file.NewRecord(record), 2);
  file.FreeRecord(1);
  EXPECT_EQ(file.UsedRecordCount(), 1);
  EXPECT_EQ(file.ReadRecord(1).substr(0, 4), "\xFF\xFF\xFF\xFF");
  EXPECT_EQ(file.NewRecord(record), 1);
  EXPECT_EQ(file.RecordCount(), 3);
}

TEST(RecFile, AFreeChainIntoALiveRecordOrOutOfTheFileIsDropped) {
  FakeFileSystem disk;
  Files files(disk);
  for (const int32_t link : {2, 9, 1}) {  // record 2 is in use; 9 is beyond the end; 1 loops
    TRecFile file;
    ASSERT_TRUE(file.Create(files, "DATA.BIN", 20));
    file.NewRecord(std::string(20, 'a'));
    file.NewRecord(std::string(20, '\0'));
    file.FreeRecord(1);
    ByteWriter bad;
    bad.Put(link);
    file.WriteRecord(1, bad.Bytes() + std::string(16, 'a'));
    file.Close();
    file.Open(files, "DATA.BIN", 20);
    // Following a bad link would hand out record 2, which is in use, or one outside the file. Once
    // the chain is dropped, the new record is appended as number 3 and freed record 1 is not used
    // again.
    EXPECT_FALSE(file.CheckFreeChain([](int32_t, std::string_view bytes) { return bytes[0] == '\0'; }))
        << link;
    EXPECT_EQ(file.NewRecord(std::string(20, 'n')), 3) << link;
    EXPECT_EQ(file.ReadRecord(2), std::string(20, '\0')) << link;
  }
}

TEST(RecFile, ARecordSizeOtherThanTheFilesIsFatal) {
  FakeFileSystem disk;
  Files files(disk);
  TRecFile file;
  ASSERT_TRUE(file.Create(files, "DATA.BIN", 20));
  file.Close();
  try {
    file.Open(files, "DATA.BIN", 87);
    FAIL();
  } catch (const RecFileError& error) {
    EXPECT_EQ(error.TaStatus(), 1003);
    EXPECT_EQ(error.Text(), "Data File created with different record size");
  }
  // A missing file is no fatal error: Open returns false and leaves status 2, whereas a wrong
  // record size throws.
  EXPECT_FALSE(file.Open(files, "OTHER.BIN", 20));
  EXPECT_EQ(file.TaStatus(), 2);
  TDataSet set;
  EXPECT_THROW(set.Make(files, "BIG.BIN", 88, "BIG.NDX", 8), RecFileError);
}

}  // namespace
}  // namespace zebu
