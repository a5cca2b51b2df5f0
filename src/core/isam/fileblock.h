// A fileblock: a data file NAME.DAT of fixed-length records, an index NAME.IX with up to 100 keys, each a
// B-tree, and the journal NAME.DIA. Every change is one step: the state before it is written to the journal
// and synced first, then the files are written and synced, then the journal is cut back to one byte. A
// journal that is longer at an open is played back, so a power cut at any write leaves the fileblock as it
// was before the change or as it is after it.
//
// Nothing here throws for a failure: each operation sets Error() (0 = success) and Succeeded().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/files.h"

namespace zebu {

namespace isamerror {
constexpr int kOk = 0;
constexpr int kNoDataFile = 9903;       // NAME.DAT does not exist
constexpr int kRebuildIndex = 10010;    // NAME.IX is missing, can't be opened, or must be rebuilt
constexpr int kRecordTooShort = 10020;  // a record length below 21
constexpr int kTooManyKeys = 10050;
constexpr int kBadKeyLength = 10055;
constexpr int kBadPageSize = 10120;
constexpr int kBadStoredKeyLength = 10121;
constexpr int kKeyTooLong = 10125;
constexpr int kRecordZero = 10130;
constexpr int kBadRecordNumber = 10135;
constexpr int kIoFailure = 10140;
constexpr int kDamagedPage = 10160;
constexpr int kDamagedChain = 10170;
constexpr int kBadJournal = 10180;
constexpr int kKeyNotFound = 10210;   // a search found nothing
constexpr int kNoSuchEntry = 10220;   // an entry to delete is not there
constexpr int kDuplicateKey = 10230;  // the key admits no duplicate
}  // namespace isamerror

// 1 not found and the like, 2 lock conflicts, 3 and 4 the rest (3: the fileblock can't be opened at all).
int IsamErrorClass(int error);

struct IsamKey {
  int length = 1;  // 1..30
  bool duplicates = false;
};

struct IsamEntry {
  int32_t ref = 0;
  std::string text;
};

class TFileBlock {
 public:
  explicit TFileBlock(Files& files) : files_(files) {}
  ~TFileBlock() { Close(); }
  TFileBlock(const TFileBlock&) = delete;
  TFileBlock& operator=(const TFileBlock&) = delete;

  // Deletes any old NAME.DAT, NAME.IX and NAME.DIA and makes the fileblock empty; it is not left open.
  bool Create(const std::string& name, int record_length, const std::vector<IsamKey>& keys);
  // Plays back a journal that is left over, then opens. 9903 without a data file, 10010 when the index must
  // be rebuilt (the data file is then open, for a rebuild).
  bool Open(const std::string& name);
  void Close();
  bool IsOpen() const { return dat_ != nullptr && ix_ != nullptr; }

  // Compacts the data file through NAME.SAV and builds the index anew. A record that `keep` refuses is
  // dropped; `build_key` gives a record's text of key j. A record whose key is refused as a duplicate is
  // written to NAME.MSG and lost.
  using KeyBuilder = std::function<std::string(const std::string& record, int key)>;
  bool Rebuild(const std::string& name, int record_length, const std::vector<IsamKey>& keys,
               const KeyBuilder& build_key, bool index_empty_keys);

  // Data records. Each of these writes is one change of its own.
  std::optional<int32_t> AddRecord(const std::string& record);
  bool PutRecord(int32_t ref, const std::string& record);
  bool DeleteRecord(int32_t ref);
  std::optional<std::string> GetRecord(int32_t ref);

  // Keys: one change each.
  bool AddKey(int key, int32_t ref, const std::string& text);
  bool DeleteKey(int key, int32_t ref, const std::string& text);

  // Several changes as one: everything between Begin and Commit is journalled together.
  void BeginChange();
  bool CommitChange();

  // Searches; each sets the key's position to what it found. Not found is error 10210.
  std::optional<IsamEntry> FindKey(int key, const std::string& text);
  std::optional<IsamEntry> NextKey(int key);
  std::optional<IsamEntry> NextDiffKey(int key, const std::string& text);
  std::optional<IsamEntry> PrevDiffKey(int key, const std::string& text);

  int32_t UsedRecords() const { return highest_ - free_count_; }
  int KeyCount() const { return static_cast<int>(keys_.size()); }
  // As the index has them.
  const std::vector<IsamKey>& Keys() const { return keys_; }
  int RecordLength() const { return record_length_; }
  int32_t EntryCount(int key) const { return key_heads_.at(static_cast<size_t>(key - 1)).entries; }

  int Error() const { return error_; }
  bool Succeeded() const { return error_ == 0; }
  // The system's words for the last read or write that failed (error 10140), such as a full disk.
  const std::string& IoReason() const { return io_reason_; }
  const std::string& Name() const { return name_; }

 private:
  struct KeyHead {
    int32_t first_free = -1;
    int32_t free_count = 0;
    int32_t highest = 0;
    int32_t page_size = 0;
    int32_t root = 0;
    uint8_t duplicates = 0;
    int32_t entries = 0;
  };
  struct Item {
    int32_t ref = 0;
    int32_t right = 0;
    std::string text;
  };
  struct Page {
    int32_t left = 0;
    std::vector<Item> items;
  };
  using PageId = std::pair<int, int32_t>;  // key (1..), page; key 0 is a data slot

  bool Fail(int error);
  bool Io(const std::function<void()>& work);
  std::string DataHeaderBytes() const;
  std::string KeyHeadBytes(const KeyHead& head) const;
  int PlaceOf(int key) const;
  int RowSize() const;
  int KeyLength(int key) const { return keys_[static_cast<size_t>(key - 1)].length; }

  // Reads go through the change's pending writes.
  std::optional<std::string> ReadSlot(int32_t slot);
  void WriteSlot(int32_t slot, const std::string& bytes);
  std::optional<Page> ReadPage(int key, int32_t number);
  void WritePage(int key, int32_t number, const Page& page);
  std::string EncodePage(int key, const Page& page) const;
  std::optional<Page> DecodePage(int key, const std::string& bytes) const;
  void Remember(int key, int32_t number, const std::string& before);
  int32_t TakeSlot();
  std::optional<int32_t> TakePage(int key);
  void FreePage(int key, int32_t number);

  int Compare(int key, const std::string& a, int32_t a_ref, const std::string& b, int32_t b_ref) const;
  // The smallest entry above (or from) the pair, or the largest below it.
  std::optional<IsamEntry> Above(int key, const std::string& text, int32_t ref, bool or_equal);
  std::optional<IsamEntry> Below(int key, const std::string& text, int32_t ref);
  // A search's end: what it found becomes the key's position, and finding nothing is kKeyNotFound.
  std::optional<IsamEntry> Settle(int key, const std::optional<IsamEntry>& found);
  std::optional<Item> Insert(int key, int32_t number, const Item& item, int depth);
  bool Remove(int key, int32_t number, const std::string& text, int32_t ref, int depth);
  bool TakeLargest(int key, int32_t number, Item& largest, int depth);
  void Repair(int key, Page& parent, size_t child);

  bool PlayBack();
  bool ReadHeaders();
  // Whether every slot and page up to the highest is in its file. A header that says more is damaged, after
  // any journal is played back, and the next record or page would grow the file to where it points.
  bool WithinFiles();

  Files& files_;
  std::string name_;
  std::unique_ptr<File> dat_, ix_, dia_;
  int record_length_ = 0;
  std::vector<IsamKey> keys_;
  int32_t first_free_ = -1, free_count_ = 0, highest_ = 0;
  std::vector<KeyHead> key_heads_;
  std::map<int, std::optional<IsamEntry>> positions_;
  int error_ = 0;
  std::string io_reason_;

  // The change under way.
  int change_depth_ = 0;
  std::map<PageId, std::string> pending_;
  std::set<PageId> remembered_;
  std::string images_;
  int32_t taken_link_ = -2;
  int32_t start_free_ = -1, start_free_count_ = 0, start_highest_ = 0;
  std::vector<KeyHead> start_heads_;
};

}  // namespace zebu
