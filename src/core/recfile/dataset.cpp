/*
 * Stores records under unique keys by pairing a data file with an index that maps each key to a
 * record number. Changes look the key up first, then touch the data file, then the index where the
 * key comes or goes. Find, Next and Prev all end in Read and share one position inside the index,
 * which the lookups of Insert, Update and Delete disturb as well. Changes reach the disk for
 * certain with Flush.
 */
#include "core/recfile/dataset.h"

#include <set>

#include "core/recfile/recfileerror.h"
#include "host/text.h"

namespace zebu {

bool TDataSet::Make(Files& files, const std::string& data_name, size_t record_size,
                    const std::string& index_name, size_t key_length) {
  CheckDataRecordSize(record_size, data_name);
  ok_ = data_.Create(files, data_name, record_size);
  if (ok_) index_.Create(files, index_name, key_length, false);
  return ok_;
}

TDataSet::Opened TDataSet::Open(Files& files, const std::string& data_name, size_t record_size,
                                const std::string& index_name, size_t key_length, bool read_only,
                                const TRecFile::LiveTest& is_live) {
  // OpenData answers NoIndex when all is well, so NoDataFile is the one result that stops here.
  if (const Opened opened = OpenData(files, data_name, record_size, read_only, is_live);
      opened == Opened::NoDataFile)
    return opened;
  if (!files.Exists(index_name)) return Opened::NoIndex;
  try {
    if (!index_.Open(files, index_name, key_length, false, read_only)) return Opened::NoIndex;
    const std::optional<std::vector<IndexEntry>> entries = index_.Check(data_.RecordCount());
    if (!entries || std::ssize(*entries) != data_.UsedRecordCount()) return Opened::IndexDamaged;
    // The index must hold exactly the records in use: each once, and none from the free chain.
    const std::vector<int32_t> chain = data_.FreeChain();
    const std::set<int32_t> freed(chain.begin(), chain.end());
    std::set<int32_t> indexed;
    for (const IndexEntry& entry : *entries) {
      if (freed.contains(entry.DataRef) || !indexed.insert(entry.DataRef).second) return Opened::IndexDamaged;
    }
    // Record numbers start at 1 and end below RecordCount(). With a count of 5 and record 3 on the
    // free chain, 1, 2 and 4 are compared; without a live test each of them must be in the index.
    for (int32_t number = 1; number < data_.RecordCount(); ++number) {
      if (freed.contains(number)) continue;
      const bool live = !is_live || is_live(number, data_.ReadRecord(number));
      if (live != indexed.contains(number)) return Opened::IndexDamaged;
    }
  } catch (const RecFileError& error) {
    // An index whose pages have another size can be built anew from the data, so it counts as
    // damaged; other failures go on to the caller.
    if (error.TaStatus() != tastatus::kIndexPageSize) throw;
    return Opened::IndexDamaged;
  }
  return Opened::Ok;
}

TDataSet::Opened TDataSet::OpenData(Files& files, const std::string& data_name, size_t record_size,
                                    bool read_only, const TRecFile::LiveTest& is_live) {
  CheckDataRecordSize(record_size, data_name);
  ok_ = data_.Open(files, data_name, record_size, read_only);
  if (!ok_) return Opened::NoDataFile;
  data_.CheckFreeChain(is_live);
  return Opened::NoIndex;
}

void TDataSet::MakeIndex(Files& files, const std::string& index_name, size_t key_length) {
  index_.Create(files, index_name, key_length, false, false);
}

void TDataSet::MakeIndexInMemory(const std::string& index_name, size_t key_length) {
  index_.CreateInMemory(index_name, key_length, false);
}

void TDataSet::Close() {
  index_.Close();
  data_.Close();
}

void TDataSet::Flush() {
  data_.Flush();
  index_.Flush();
}

bool TDataSet::Insert(std::string_view record, const std::string& key) {
  ok_ = !index_.FindExactKey(key);
  // A key that was found would leave the walk standing on it. After the reset a refused insert
  // ends a walk just as a successful one does.
  index_.ResetKeyPosition();
  if (!ok_) return false;
  // The record comes first because the index entry needs its number.
  rec_no_ = data_.NewRecord(record);
  ok_ = index_.InsertKey(rec_no_, key);
  return ok_;
}

bool TDataSet::Update(std::string_view record, const std::string& key) {
  const std::optional<int32_t> found = index_.FindExactKey(key);
  ok_ = found.has_value();
  if (!ok_) return false;
  rec_no_ = *found;
  data_.WriteRecord(rec_no_, record);
  return true;
}

bool TDataSet::Delete(const std::string& key) {
  const std::optional<int32_t> found = index_.FindExactKey(key);
  ok_ = found.has_value();
  if (!ok_) return false;
  rec_no_ = *found;
  data_.FreeRecord(rec_no_);
  // Removing the key also clears the index position, so a walk that is to go on after a deletion
  // must find its place again by key.
  index_.RemoveKey(key, rec_no_);
  return true;
}

std::optional<FoundRecord> TDataSet::Read(const std::optional<IndexEntry>& entry) {
  ok_ = entry.has_value();
  if (!ok_) return std::nullopt;
  rec_no_ = entry->DataRef;
  return FoundRecord{entry->DataRef, entry->Key, data_.ReadRecord(entry->DataRef)};
}

std::optional<FoundRecord> TDataSet::Find(const std::string& key, bool exact) {
  if (exact) {
    const std::optional<int32_t> found = index_.FindExactKey(key);
    // The index compares only its key length, so the key handed back is cut the same way.
    return Read(found ? std::optional<IndexEntry>(IndexEntry{Cut(key, index_.KeyLength()), *found})
                      : std::nullopt);
  }
  // Only one candidate is looked at: for "AB" a first key "ABC" is taken, but with "AC" and "XAB"
  // in the index "AC" comes first and the result is nothing.
  std::optional<IndexEntry> found = index_.FindKeyAtLeast(key);
  if (found && !Contains(found->Key, key)) found.reset();
  return Read(found);
}

std::optional<FoundRecord> TDataSet::Next() { return Read(index_.StepNextKey()); }

std::optional<FoundRecord> TDataSet::Prev() { return Read(index_.StepPrevKey()); }

}  // namespace zebu
