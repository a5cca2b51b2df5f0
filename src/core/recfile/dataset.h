// A data file and the index that orders it, kept in step.
#pragma once

#include <optional>
#include <string>

#include "core/recfile/keyindex.h"
#include "core/recfile/recfile.h"

namespace zebu {

struct FoundRecord {
  int32_t Number = 0;
  std::string Key;
  std::string Bytes;
};

// Every operation sets TaOk() and, when it found or stored a record, TaRecNo(). A failed read or write
// throws RecFileError.
class TDataSet {
 public:
  enum class Opened {
    Ok,
    NoDataFile,    // TaStatus() says why
    NoIndex,       // the data file is open; the index must be made anew
    IndexDamaged,  // the same: the index is not sound, or does not hold exactly the records in use
  };

  // False when the data file cannot be made. The index is made without duplicates.
  bool Make(Files& files, const std::string& data_name, size_t record_size, const std::string& index_name,
            size_t key_length);
  // Opens both and checks them against each other. `is_live` tells a record in use: the free chain must not
  // lead to one (else it is dropped), and the index must hold each of them and no other.
  Opened Open(Files& files, const std::string& data_name, size_t record_size, const std::string& index_name,
              size_t key_length, bool read_only = false, const TRecFile::LiveTest& is_live = {});
  // Opens the data file alone, for a caller that makes the index anew: NoIndex, or NoDataFile. The free chain
  // is checked as by Open.
  Opened OpenData(Files& files, const std::string& data_name, size_t record_size, bool read_only = false,
                  const TRecFile::LiveTest& is_live = {});
  // After NoIndex or IndexDamaged: an empty index in its place, to be filled and flushed, or only in memory
  // for a data file that is read only. It is not synced empty: an index that a power cut cuts short is found
  // damaged at the next start and made anew.
  void MakeIndex(Files& files, const std::string& index_name, size_t key_length);
  void MakeIndexInMemory(const std::string& index_name, size_t key_length);
  void Close();
  // Both files, data first: once this returns, everything written survives a power cut.
  void Flush();

  // Stores nothing when the key is there.
  bool Insert(std::string_view record, const std::string& key);
  bool Update(std::string_view record, const std::string& key);
  bool Delete(const std::string& key);
  // Not exact: the first key from `key` on, taken only when it contains `key`.
  std::optional<FoundRecord> Find(const std::string& key, bool exact);
  std::optional<FoundRecord> Next();
  std::optional<FoundRecord> Prev();
  void Reset() { index_.ResetKeyPosition(); }

  bool TaOk() const { return ok_; }
  int32_t TaRecNo() const { return rec_no_; }
  int TaStatus() const { return data_.TaStatus(); }

  TRecFile& Data() { return data_; }
  TKeyIndex& Index() { return index_; }

 private:
  std::optional<FoundRecord> Read(const std::optional<IndexEntry>& entry);

  TRecFile data_;
  TKeyIndex index_;
  bool ok_ = true;
  int32_t rec_no_ = 0;
};

}  // namespace zebu
