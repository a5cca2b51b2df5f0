// A file of fixed-length records. Record 0 is the header; freed records form a chain through their first four
// bytes and are reused before the file grows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/files.h"

namespace zebu {

constexpr size_t kMaxDataRecSize = 87;
constexpr size_t kMinRecSize = 14;
constexpr int32_t kNoRecord = -1;

// The first 14 bytes of record 0; the rest of it is zero.
struct TFileHeader {
  int32_t FirstFree = kNoRecord;
  int32_t FreeCount = 0;
  int32_t HeaderLong = 0;  // an index's root page
  uint16_t ItemSize = 0;
};

// A data record must be 14 to 87 bytes long (fatal 1001 and 1000).
void CheckDataRecordSize(size_t item_size, const std::string& name);

std::string EncodeHeader(const TFileHeader& header, size_t item_size);
TFileHeader DecodeHeader(std::string_view bytes);

// Every failure to read or write throws RecFileError with the file's name and the record.
class TRecFile {
 public:
  // Whether a record on the free chain is in fact in use, so that the chain must not be followed.
  using LiveTest = std::function<bool(int32_t number, std::string_view record)>;

  // False, with TaStatus() the host's code, when the file cannot be made; a bad size is fatal. Unless
  // `synced` is false, the empty file and its name survive a power cut once this returns.
  bool Create(Files& files, const std::string& name, size_t item_size, bool synced = true);
  // The same on a file that is open already, such as one in memory.
  void CreateOn(std::unique_ptr<File> file, const std::string& name, size_t item_size, bool synced = true);
  // False, with TaStatus(), when the file cannot be opened. A header of another record size is fatal, with
  // the status `other_size`.
  bool Open(Files& files, const std::string& name, size_t item_size, bool read_only = false,
            int other_size = 1003);
  // Writes the header and gives the file up.
  void Close();
  // Writes the header and syncs: what was written before survives a power cut.
  void Flush();
  bool IsOpen() const { return file_ != nullptr; }

  std::string ReadRecord(int32_t number);
  // `count` records from `first` on, in one read: for walking the whole file.
  std::string ReadRecords(int32_t first, int32_t count);
  void WriteRecord(int32_t number, std::string_view bytes);
  // Reuses the first freed record, or appends.
  int32_t NewRecord(std::string_view bytes);
  void FreeRecord(int32_t number);

  // Follows the free chain once. When it leads outside the file, back into itself, to a record that `is_live`
  // or not as far as FreeCount says, it is dropped (the records on it stay as they are) and this gives false.
  bool CheckFreeChain(const LiveTest& is_live = {});
  // The records on the free chain, as far as it can be followed.
  std::vector<int32_t> FreeChain();
  void DropFreeChain();

  int32_t RecordCount() const { return record_count_; }
  int32_t UsedRecordCount() const { return record_count_ - header_.FreeCount - 1; }
  // A new page of an index takes its number here and is written later.
  int32_t ReserveRecord();
  const TFileHeader& Header() const { return header_; }
  void SetHeaderLong(int32_t value) { header_.HeaderLong = value; }
  size_t ItemSize() const { return item_size_; }
  const std::string& Name() const { return name_; }
  int TaStatus() const { return status_; }

  // Nothing, or who else holds the file.
  std::optional<std::string> Lock();

 private:
  [[noreturn]] void Fail(int status, int32_t record) const;
  template <class Work>
  auto Guarded(int32_t record, Work work);
  bool Valid(int32_t number) const { return number >= 1 && number < record_count_; }
  int32_t LinkOf(int32_t number);

  std::unique_ptr<File> file_;
  std::string name_;
  size_t item_size_ = 0;
  TFileHeader header_;
  int32_t record_count_ = 0;
  // The records after one that was read, read with it: the log is read through at every start, and one read
  // of many records costs about what a read of one does. Writes through this file change them too.
  int32_t ahead_first_ = 0;
  std::string ahead_;
  bool read_only_ = false;
  int status_ = 0;
};

}  // namespace zebu
