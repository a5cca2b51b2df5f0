/*
 * Exercises a record file with two indexes on a fake disk: its layout, key order, duplicates,
 * rebuilding, and recovery from a full disk or a power cut. A change runs from BeginChange through
 * AddRecord and one AddKey per index to CommitChange. The tests close the block before they read
 * or replace the bytes of its files, then reopen it to see what Open accepts. The data lies in
 * DAT, the indexes in IX, the journal in DIA, and a rebuild reports dropped duplicates in MSG.
 */
#include "core/isam/fileblock.h"

#include <random>

#include <gtest/gtest.h>

#include "host/bytes.h"
#include "support/fakefilesystem.h"

namespace zebu {
namespace {

// Key 1 is three characters long and refuses duplicates; key 2 is twelve long and allows them.
const std::vector<IsamKey> kKeys = {{3, false}, {12, true}};
constexpr int kLength = 40;

// A record: Live, then a three-digit number and a call, as length-prefixed strings.
std::string Record(int number, const std::string& call) {
  ByteWriter out;
  out.Put(int32_t{0});
  std::string group = std::to_string(number);
  // Zero padding makes byte order equal number order, 7 becoming "007". The number may have at
  // most three digits, because 3 - group.size() is unsigned.
  group.insert(0, 3 - group.size(), '0');
  out.PutString(group, 3);
  out.PutString(call, 12);
  out.FillTo(kLength);
  return out.Bytes();
}
std::string KeyOf(const std::string& record, int key) {
  // The fields have no names, so they must be read in the order Record wrote them. Rebuild also
  // gets this function, to make the keys anew from each record.
  ByteReader in(record);
  in.Get<int32_t>();
  const std::string group = in.GetString(3);
  const std::string call = in.GetString(12);
  return key == 1 ? group : call;
}

class FileBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(block.Create("QTC", kLength, kKeys));
    ASSERT_TRUE(block.Open("QTC"));
  }
  // A failed ASSERT here ends only this helper, not the test that called it.
  void Add(int number, const std::string& call) {
    const std::string record = Record(number, call);
    block.BeginChange();
    const std::optional<int32_t> ref = block.AddRecord(record);
    ASSERT_TRUE(ref);
    ASSERT_TRUE(block.AddKey(1, *ref, KeyOf(record, 1)));
    ASSERT_TRUE(block.AddKey(2, *ref, KeyOf(record, 2)));
    ASSERT_TRUE(block.CommitChange());
  }
  // Every key-1 text in order, walked with NextDiffKey.
  std::vector<std::string> Groups() {
    std::vector<std::string> groups;
    // NextDiffKey goes to the first text after the given one, so the empty text starts the walk.
    for (auto entry = block.NextDiffKey(1, ""); entry; entry = block.NextDiffKey(1, entry->text))
      groups.push_back(entry->text);
    return groups;
  }

  // Each member is built on the one before it, so this order has to stay.
  FakeFileSystem disk;
  Files files{disk};
  TFileBlock block{files};
};

TEST_F(FileBlockTest, CreateWritesTheHeadersFramedAsStored) {
  block.Close();
  const std::string dat = *disk.FileBytes("QTC.DAT");
  ASSERT_EQ(dat.size(), size_t{kLength});
  ByteReader head(dat);
  EXPECT_EQ(head.Get<int32_t>(), -1);
  EXPECT_EQ(head.Get<int32_t>(), 0);
  EXPECT_EQ(head.Get<int32_t>(), 0);
  EXPECT_EQ(head.Get<int32_t>(), kLength);
  EXPECT_EQ(head.Get<int32_t>(), 2);
  const std::string ix = *disk.FileBytes("QTC.IX");
  ASSERT_EQ(ix.size(), size_t{750 + 1308});
  // The first page of key 1 takes 750 bytes, so key 2 begins at that offset with its own page of
  // 1308.
  ByteReader key2(std::string_view(ix).substr(750));
  key2.Get<int32_t>(), key2.Get<int32_t>(), key2.Get<int32_t>();
  EXPECT_EQ(key2.Get<int32_t>(), 1308);
  EXPECT_EQ(key2.Get<int32_t>(), 0);
  EXPECT_EQ(key2.Get<uint8_t>(), 1);
  // With no change under way the journal is a single byte.
  EXPECT_EQ(disk.FileBytes("QTC.DIA")->size(), 1u);
}

TEST_F(FileBlockTest, KeysWalkInByteOrderAcrossSplitsAndDeletions) {
  std::vector<int> order(300);
  for (int i = 0; i < 300; ++i) order[static_cast<size_t>(i)] = i + 1;
  // The fixed seed repeats the same insertion order from run to run.
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  for (int number : order) Add(number, number % 2 ? "G3ABC" : "G3A");
  std::vector<std::string> groups = Groups();
  ASSERT_EQ(groups.size(), 300u);
  EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
  // The call G3A sorts before G3ABC; equal calls in record order.
  const std::optional<IsamEntry> first = block.FindKey(2, "G3A");
  ASSERT_TRUE(first);
  // NextKey continues from where FindKey stopped, so no other key call may come between them.
  const std::optional<IsamEntry> second = block.NextKey(2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->text, "G3A");
  EXPECT_LT(first->ref, second->ref);
  // G3A has 150 entries, one for each even number, and NextDiffKey must step over them all.
  EXPECT_EQ(block.NextDiffKey(2, "G3A")->text, "G3ABC");
  EXPECT_EQ(block.PrevDiffKey(1, "100")->text, "099");

  for (int number = 1; number <= 300; number += 3) {
    // The number follows four bytes of Live and one length byte, hence offset 5.
    const std::optional<IsamEntry> entry = block.FindKey(1, Record(number, "").substr(5, 3));
    ASSERT_TRUE(entry) << number;
    // Numbers 1, 4, up to 298 go, 100 in all, which leaves 200 entries in key 1. The records and
    // key 2 are not touched.
    ASSERT_TRUE(block.DeleteKey(1, entry->ref, entry->text));
  }
  groups = Groups();
  EXPECT_EQ(groups.size(), 200u);
  EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
  block.Close();
  // Reopening shows that the shrunken index and its count reached the disk.
  ASSERT_TRUE(block.Open("QTC"));
  EXPECT_EQ(Groups(), groups);
  EXPECT_EQ(block.EntryCount(1), 200);
}

TEST_F(FileBlockTest, ADuplicateGroupIsRefusedAndNothingElseChanges) {
  Add(1, "DL1ABC");
  // No record 7 exists; the refusal comes from the text "001" alone.
  EXPECT_FALSE(block.AddKey(1, 7, "001"));
  EXPECT_EQ(block.Error(), isamerror::kDuplicateKey);
  EXPECT_EQ(IsamErrorClass(block.Error()), 1);
  EXPECT_EQ(block.EntryCount(1), 1);
}

TEST_F(FileBlockTest, AMissingIndexAsksForARebuildThatKeepsLiveRecordsAndDropsDuplicates) {
  Add(1, "DL1ABC");
  Add(2, "G3XYZ");
  Add(3, "OH2BH");
  block.DeleteRecord(2);
  block.Close();
  // A second live record with group 001, behind the index's back.
  std::string dat = *disk.FileBytes("QTC.DAT");
  // The header takes slot 0 and the three records slots 1 to 3, so the appended one becomes slot
  // 4. The highest slot, at offset 8 of the header, has to be raised to match.
  dat += Record(1, "K1ZZ");
  ByteWriter highest;
  highest.Put(int32_t{4});
  dat.replace(8, 4, highest.Bytes());
  disk.SetFile("QTC.DAT", dat);
  files.DeleteFileIfPresent("QTC.IX");

  EXPECT_FALSE(block.Open("QTC"));
  EXPECT_EQ(block.Error(), isamerror::kRebuildIndex);
  ASSERT_TRUE(block.Rebuild("QTC", kLength, kKeys, KeyOf, true));
  ASSERT_TRUE(block.Open("QTC"));
  // Of four slots, 2 was deleted and 4 repeats group 001, so slots 1 and 3 remain. The record in
  // the lower slot keeps the group.
  EXPECT_EQ(block.UsedRecords(), 2);
  EXPECT_EQ(Groups(), (std::vector<std::string>{"001", "003"}));
  EXPECT_EQ(KeyOf(*block.GetRecord(block.FindKey(1, "001")->ref), 2), "DL1ABC");
  const std::string messages = *disk.FileBytes("QTC.MSG");
  EXPECT_NE(messages.find("Key 001\r\nwith Number 1 duplicate!\r\nDump follows\r\n"), std::string::npos);
  // The save file must be gone after success, since one left behind makes Open ask for a rebuild.
  EXPECT_FALSE(disk.Exists("QTC.SAV"));
}

TEST_F(FileBlockTest, ACreationOrARebuildThatAFullDiskCutShortIsDoneAgainAtTheNextOpen) {
  // The data file of a creation is left without its header: the next open takes it for a missing file.
  TFileBlock other(files);
  disk.LimitSpace(0);
  EXPECT_FALSE(other.Create("NEW", kLength, kKeys));
  disk.Unlimited();
  EXPECT_FALSE(other.Open("NEW"));
  EXPECT_EQ(other.Error(), isamerror::kNoDataFile);

  // A rebuild keeps the old data file as its save file: the next open asks for the rebuild again.
  Add(1, "DL1ABC");
  Add(2, "G3XYZ");
  block.Close();
  files.DeleteFileIfPresent("QTC.IX");
  disk.LimitSpace(0);
  EXPECT_FALSE(block.Rebuild("QTC", kLength, kKeys, KeyOf, true));
  disk.Unlimited();
  EXPECT_FALSE(block.Open("QTC"));
  EXPECT_EQ(block.Error(), isamerror::kRebuildIndex);
  ASSERT_TRUE(block.Rebuild("QTC", kLength, kKeys, KeyOf, true));
  ASSERT_TRUE(block.Open("QTC"));
  EXPECT_EQ(Groups(), (std::vector<std::string>{"001", "002"}));
}

TEST_F(FileBlockTest, APowerCutAtAnyWriteLeavesTheChangeWholeOrUndone) {
  for (int i = 1; i <= 70; ++i) Add(i, "DL" + std::to_string(i) + "AA");  // the root has split
  block.Close();
  const std::map<std::string, std::string> before = {{"DAT", *disk.FileBytes("QTC.DAT")},
                                                     {"IX", *disk.FileBytes("QTC.IX")}};
  // The cut moves one step later on each round, until the change commits before the power fails.
  // That round ends the loop.
  for (int64_t cut = 1;; ++cut) {
    FakeFileSystem copy;
    for (const auto& [extension, bytes] : before) copy.SetFile("QTC." + extension, bytes);
    copy.SetFile("QTC.DIA", std::string(1, '\0'));
    Files copy_files(copy);
    TFileBlock changing(copy_files);
    ASSERT_TRUE(changing.Open("QTC"));
    // Set only after Open, so that the count covers the change and not the opening.
    copy.CutPowerAfter(cut);
    const std::string record = Record(71, "OH2BH");
    changing.BeginChange();
    const std::optional<int32_t> ref = changing.AddRecord(record);
    // The results of AddKey are ignored because the power may fail in any step; what counts is
    // CommitChange and the state after reopening.
    if (ref) changing.AddKey(1, *ref, "071"), changing.AddKey(2, *ref, "OH2BH");
    const bool done = changing.CommitChange();
    changing.Close();
    copy.LosePower();
    copy.PowerOn();
    // A fresh block opens the same files, so nothing held in memory can help the recovery.
    TFileBlock after(copy_files);
    ASSERT_TRUE(after.Open("QTC")) << "cut " << cut << " error " << after.Error();
    const bool has = after.FindKey(1, "071").has_value();
    // The record count and both keys must agree: 71 with the new contact everywhere, or 70 with it
    // nowhere.
    EXPECT_EQ(after.UsedRecords(), has ? 71 : 70) << cut;
    EXPECT_EQ(after.FindKey(2, "OH2BH").has_value(), has) << cut;
    EXPECT_EQ(after.EntryCount(1), after.UsedRecords());
    EXPECT_TRUE(after.FindKey(1, "070")) << cut;
    if (done) {
      // A commit that reported success must survive. The reverse is not asked: a change may be
      // whole although the commit failed.
      EXPECT_TRUE(has);
      break;
    }
  }
}

TEST_F(FileBlockTest, AJournalWithAStrangeTagIsADamagedFile) {
  block.Close();
  // The length is given because the text begins with a zero byte, where a plain C string would
  // end.
  disk.SetFile("QTC.DIA", std::string("\0\x07\x0b", 3));
  EXPECT_FALSE(block.Open("QTC"));
  EXPECT_EQ(block.Error(), isamerror::kBadJournal);
}

TEST_F(FileBlockTest, AHighestSlotOrPageBeyondItsFileIsDamage) {
  Add(1, "W1AW");
  block.Close();
  const std::string dat = *disk.FileBytes("QTC.DAT");
  const std::string ix = *disk.FileBytes("QTC.IX");
  // The bytes come in by value, so the good copy stays usable for the next case.
  const auto with_highest = [](std::string bytes, size_t at, int32_t highest) {
    ByteWriter out;
    out.Put(highest);
    return bytes.replace(at, 4, out.Bytes());
  };
  // One contact makes slot 1 the highest, so slot 2 lies past the end of the data. In the index, 1
  // << 26 pages of 750 bytes would need about 50 GB.
  const struct {
    std::string dat, ix;
    int error;
  } cases[] = {
      {with_highest(dat, 8, 2), ix, isamerror::kDamagedPage},         // the data header's highest slot
      {dat, with_highest(ix, 8, 1 << 26), isamerror::kRebuildIndex},  // the first key's highest page
  };
  // Each case pairs one damaged file with one good file. A damaged index asks for a rebuild, which
  // can draw on the records, while a damaged data header is an error of its own.
  for (const auto& c : cases) {
    disk.SetFile("QTC.DAT", c.dat);
    disk.SetFile("QTC.IX", c.ix);
    EXPECT_FALSE(block.Open("QTC"));
    EXPECT_EQ(block.Error(), c.error);
  }
}

}  // namespace
}  // namespace zebu
