// A B-tree of keys, each with a data record number, stored page by page in a record file. Five pages are
// kept in memory; a changed page reaches the file when its place in memory is needed, or at Flush or Close.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/recfile/page.h"
#include "core/recfile/recfile.h"

namespace zebu {

struct IndexEntry {
  std::string Key;
  int32_t DataRef = 0;
  bool operator==(const IndexEntry&) const = default;
};

class TKeyIndex {
 public:
  static constexpr int kCachedPages = 5;

  // A new, empty index; one that cannot be made is fatal. A key length above 12 is fatal (1002). One that is
  // filled at once need not be `synced` empty: what a power cut leaves of it is found damaged and made anew.
  void Create(Files& files, const std::string& name, size_t key_length, bool allow_duplicates,
              bool synced = true);
  // The same in memory, under a name for messages.
  void CreateInMemory(const std::string& name, size_t key_length, bool allow_duplicates);
  // False when the file cannot be opened; another page size is fatal (1004).
  bool Open(Files& files, const std::string& name, size_t key_length, bool allow_duplicates,
            bool read_only = false);
  void Close();
  // Writes every changed page and the root, and syncs.
  void Flush();

  // Each sets TaOk(). A key that is there already (without duplicates) is not added. Both clear the position.
  bool InsertKey(int32_t data_ref, std::string key);
  // With duplicates, the item of this record. Gives the record that the removed item held.
  std::optional<int32_t> RemoveKey(std::string key, int32_t data_ref = 0);

  // These set the position.
  std::optional<int32_t> FindExactKey(std::string key);
  std::optional<IndexEntry> FindKeyAtLeast(std::string key);
  // From the position, or from the first (last) key when there is none. Past the end the position is cleared.
  std::optional<IndexEntry> StepNextKey();
  std::optional<IndexEntry> StepPrevKey();
  void ResetKeyPosition() { path_.clear(); }

  // Every entry in key order, read without trusting the file: nothing when a page is beyond the end or
  // damaged, a page is reached twice, the leaves are not all at one depth, keys are out of order or a record
  // is not below `record_limit`. A free chain through pages of the tree is dropped.
  std::optional<std::vector<IndexEntry>> Check(int32_t record_limit);

  bool TaOk() const { return ok_; }
  int32_t Root() const { return root_; }
  TRecFile& Pages() { return file_; }
  size_t KeyLength() const { return key_length_; }

 private:
  struct Slot {
    int32_t number = 0;
    TPage page;
    bool dirty = false;
  };
  struct Found {
    bool found;
    int position;  // the item found, or the child to go on in (0 = leftmost)
  };

  int Compare(const std::string& a, int32_t a_ref, const std::string& b, int32_t b_ref) const;
  Found Search(const TPage& page, const std::string& key, int32_t data_ref) const;
  static int32_t Child(const TPage& page, int position) {
    return position == 0 ? page.Left : page.Items[static_cast<size_t>(position) - 1].Right;
  }

  TPage Load(int32_t number);
  // The cached page itself, valid until the next page is loaded or stored: for a look that copies nothing.
  const TPage& Peek(int32_t number);
  // The same, to be changed in its slot, which is then written back in time.
  TPage& Modify(int32_t number);
  void Store(int32_t number, const TPage& page);
  int32_t NewPage(const TPage& page);
  void FreePage(int32_t number);
  Slot& TakeSlot(int32_t number);
  void WriteBack(Slot& slot);
  void Touch(size_t slot);
  void WriteAll();
  [[noreturn]] void Damaged(int32_t page) const;

  std::optional<TPageItem> Insert(int32_t page_number, const TPageItem& item, int depth);
  bool Delete(int32_t page_number, const std::string& key, int32_t data_ref, int32_t& removed, int depth);
  bool DeletePredecessor(int32_t page_number, TPageItem& predecessor, int depth);
  bool Repair(int32_t parent_number, int position);

  std::optional<IndexEntry> Current();
  void DescendFirst(int32_t page_number);
  void DescendLast(int32_t page_number);

  TRecFile file_;
  size_t key_length_ = 8;
  bool allow_duplicates_ = false;
  int32_t root_ = 0;
  bool ok_ = true;
  bool read_only_ = false;
  std::array<Slot, kCachedPages> slots_{};
  std::array<size_t, kCachedPages> lru_ = {0, 1, 2, 3, 4};  // least recently used first
  // From the root down: a page and, in every page but the last, the child gone into; in the last, the item.
  std::vector<std::pair<int32_t, int>> path_;
};

}  // namespace zebu
