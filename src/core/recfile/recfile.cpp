/*
 * Stores records of one size at offset number * size, with the header kept in memory and written
 * out when the file is made, flushed or closed. File access goes through Guarded, which turns host
 * errors into RecFileError. Single reads fetch a run of records into a window that WriteRecord
 * keeps up to date. Freed records are taken again last in, first out, and a chain that proves
 * unsound is given up rather than followed.
 */
#include "core/recfile/recfile.h"

#include <algorithm>
#include <set>

#include "core/recfile/recfileerror.h"
#include "host/bytes.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr size_t kNameLength = 66;
constexpr size_t kReadAheadBytes = 8192;

}  // namespace

void CheckDataRecordSize(size_t item_size, const std::string& name) {
  if (item_size > kMaxDataRecSize) throw RecFileError(tastatus::kRecordTooLarge, Cut(name, kNameLength), 0);
  if (item_size < kMinRecSize) throw RecFileError(tastatus::kRecordTooSmall, Cut(name, kNameLength), 0);
}

std::string EncodeHeader(const TFileHeader& header, size_t item_size) {
  ByteWriter out;
  out.Put(header.FirstFree);
  out.Put(header.FreeCount);
  out.Put(header.HeaderLong);
  out.Put(header.ItemSize);
  out.FillTo(item_size);
  return out.Bytes();
}

TFileHeader DecodeHeader(std::string_view bytes) {
  ByteReader in(bytes);
  TFileHeader header;
  header.FirstFree = in.Get<int32_t>();
  header.FreeCount = in.Get<int32_t>();
  header.HeaderLong = in.Get<int32_t>();
  header.ItemSize = in.Get<uint16_t>();
  return header;
}

void TRecFile::Fail(int status, int32_t record) const { throw RecFileError(status, name_, record); }

// Runs one piece of file work and passes its result on. With no file open it fails with 103 before
// `work` runs; an IoError becomes a RecFileError with the same code and the record concerned.
template <class Work>
auto TRecFile::Guarded(int32_t record, Work work) {
  if (!file_) Fail(103, record);
  try {
    return work();
  } catch (const IoError& error) {
    Fail(error.Code(), record);
  }
}

bool TRecFile::Create(Files& files, const std::string& name, size_t item_size, bool synced) {
  // The whole name is opened: a name cut short could be another file's.
  name_ = name;
  try {
    file_ = files.Open(name_, OpenMode::Create);
  } catch (const IoError& error) {
    status_ = error.Code();
    return false;
  }
  CreateOn(std::move(file_), name_, item_size, synced);
  // CreateOn has synced the contents by now; the name is synced separately.
  if (synced) Guarded(0, [&] { files.SyncName(name_); });
  return true;
}

void TRecFile::CreateOn(std::unique_ptr<File> file, const std::string& name, size_t item_size, bool synced) {
  file_ = std::move(file);
  ahead_.clear();
  name_ = name;
  status_ = 0;
  item_size_ = item_size;
  read_only_ = false;
  header_ = TFileHeader{.ItemSize = static_cast<uint16_t>(item_size)};
  // The header counts as record 0, so the first record reserved gets number 1.
  record_count_ = 1;
  Guarded(0, [&] { file_->WriteAt(0, EncodeHeader(header_, item_size_)); });
  if (synced) Flush();
}

bool TRecFile::Open(Files& files, const std::string& name, size_t item_size, bool read_only, int other_size) {
  name_ = name;
  ahead_.clear();
  try {
    file_ = files.Open(name_, read_only ? OpenMode::Read : OpenMode::Update);
  } catch (const IoError& error) {
    status_ = error.Code();
    return false;
  }
  status_ = 0;
  item_size_ = item_size;
  read_only_ = read_only;
  const std::string bytes = Guarded(0, [&] { return file_->ReadAt(0, item_size_); });
  header_ = DecodeHeader(bytes);
  // The length is tested as well as the stored size, so a file too short to hold a full header is
  // refused here, whatever was decoded from it.
  if (bytes.size() < item_size_ || header_.ItemSize != item_size_) {
    file_.reset();
    Fail(other_size, 0);
  }
  // The division leaves out an incomplete record at the end: 1000 bytes in records of 87 count as
  // 11, header included.
  record_count_ =
      static_cast<int32_t>(Guarded(0, [&] { return file_->Size(); }) / static_cast<int64_t>(item_size_));
  // At most every record but the header can be free. A count outside that range discredits the
  // chain, so new records will be appended instead.
  if (header_.FreeCount < 0 || header_.FreeCount > record_count_ - 1) DropFreeChain();
  return true;
}

void TRecFile::Close() {
  if (!file_) return;
  // The header is written but not synced; a caller that needs it to survive a power cut calls
  // Flush first.
  if (!read_only_) Guarded(0, [&] { file_->WriteAt(0, EncodeHeader(header_, item_size_)); });
  file_.reset();
  ahead_.clear();
}

void TRecFile::Flush() {
  if (read_only_) return;
  Guarded(0, [&] {
    file_->WriteAt(0, EncodeHeader(header_, item_size_));
    file_->Sync();
  });
}

std::string TRecFile::ReadRecord(int32_t number) {
  if (number < 0 || number >= record_count_) Fail(tastatus::kShortRead, number);
  if (number >= 1) {
    const auto held = static_cast<int32_t>(ahead_.size() / item_size_);
    if (number < ahead_first_ || number >= ahead_first_ + held) {
      // As many whole records as fit in 8192 bytes, but at least one and none past the last: 94
      // records of 87 bytes, or 5 pages of 1637.
      const size_t run = std::min(std::max<size_t>(1, kReadAheadBytes / item_size_),
                                  static_cast<size_t>(record_count_ - number));
      // Emptied before the read, so that a read that throws leaves no window behind and the next
      // call goes to the file again.
      ahead_.clear();
      std::string bytes = Guarded(number, [&] {
        return file_->ReadAt(int64_t{number} * static_cast<int64_t>(item_size_), run * item_size_);
      });
      // Records taken but not yet written lie beyond the file's end: only those that are there are held.
      bytes.resize(bytes.size() - bytes.size() % item_size_);
      if (bytes.empty()) Fail(tastatus::kShortRead, number);
      ahead_ = std::move(bytes);
      ahead_first_ = number;
    }
    return ahead_.substr(static_cast<size_t>(number - ahead_first_) * item_size_, item_size_);
  }
  std::string bytes = Guarded(
      number, [&] { return file_->ReadAt(int64_t{number} * static_cast<int64_t>(item_size_), item_size_); });
  if (bytes.size() != item_size_) Fail(tastatus::kShortRead, number);
  return bytes;
}

// Goes straight to the file and leaves the read-ahead window alone. A short result is an error
// here, while ReadRecord accepts a shorter run as long as the first record is there.
std::string TRecFile::ReadRecords(int32_t first, int32_t count) {
  if (first < 0 || count < 0 || first + count > record_count_) Fail(tastatus::kShortRead, first);
  const size_t size = static_cast<size_t>(count) * item_size_;
  std::string bytes =
      Guarded(first, [&] { return file_->ReadAt(int64_t{first} * static_cast<int64_t>(item_size_), size); });
  if (bytes.size() != size) Fail(tastatus::kShortRead, first);
  return bytes;
}

// Record 0 is refused, since the header is written only from header_. A number past the end is
// accepted and raises the count to number + 1.
void TRecFile::WriteRecord(int32_t number, std::string_view bytes) {
  if (number < 1 || bytes.size() != item_size_) Fail(tastatus::kShortWrite, number);
  if (read_only_) Fail(105, number);
  Guarded(number, [&] { file_->WriteAt(int64_t{number} * static_cast<int64_t>(item_size_), bytes); });
  record_count_ = std::max(record_count_, number + 1);
  // Without this a later ReadRecord would return the old bytes from the window. The window holds
  // whole records, so the replacement keeps its length.
  if (number >= ahead_first_ && static_cast<size_t>(number - ahead_first_) * item_size_ < ahead_.size())
    ahead_.replace(static_cast<size_t>(number - ahead_first_) * item_size_, item_size_, bytes);
}

int32_t TRecFile::LinkOf(int32_t number) {
  const std::string bytes = ReadRecord(number);
  return ByteReader(bytes).Get<int32_t>();
}

// Takes the head of the chain once its link has been checked. With 7 -> 3 -> end and FreeCount 2
// it returns 7 and leaves 3 as head with a count of 1. A bad head or link drops the whole chain
// and appends. Nothing is written here: an appended number can't be read until its record has been
// stored.
int32_t TRecFile::ReserveRecord() {
  if (header_.FirstFree != kNoRecord && Valid(header_.FirstFree)) {
    const int32_t number = header_.FirstFree;
    const int32_t next = LinkOf(number);
    if (next == kNoRecord || (Valid(next) && next != number)) {
      header_.FirstFree = next;
      header_.FreeCount = std::max(header_.FreeCount - 1, 0);
      return number;
    }
  }
  if (header_.FirstFree != kNoRecord) DropFreeChain();
  return record_count_++;
}

int32_t TRecFile::NewRecord(std::string_view bytes) {
  const int32_t number = ReserveRecord();
  WriteRecord(number, bytes);
  return number;
}

void TRecFile::FreeRecord(int32_t number) {
  if (!Valid(number)) Fail(tastatus::kShortWrite, number);
  std::string bytes = ReadRecord(number);
  ByteWriter link;
  link.Put(header_.FirstFree);
  // Only the first four bytes change; the rest of the freed record stays as it was.
  bytes.replace(0, 4, link.Bytes());
  WriteRecord(number, bytes);
  header_.FirstFree = number;
  ++header_.FreeCount;
}

std::vector<int32_t> TRecFile::FreeChain() {
  std::vector<int32_t> chain;
  std::set<int32_t> seen;
  for (int32_t number = header_.FirstFree; number != kNoRecord && Valid(number) && seen.insert(number).second;
       number = LinkOf(number)) {
    chain.push_back(number);
    if (std::ssize(chain) > header_.FreeCount) break;
  }
  return chain;
}

bool TRecFile::CheckFreeChain(const LiveTest& is_live) {
  std::set<int32_t> seen;
  int32_t number = header_.FirstFree;
  while (number != kNoRecord) {
    if (!Valid(number) || !seen.insert(number).second || std::ssize(seen) > header_.FreeCount) break;
    const std::string bytes = ReadRecord(number);
    if (is_live && is_live(number, bytes)) break;
    number = ByteReader(bytes).Get<int32_t>();
  }
  // Each break above leaves `number` at a real value, so kNoRecord means the end was reached. The
  // count must agree too: 5 -> 2 -> end with FreeCount 3 is dropped.
  if (number == kNoRecord && std::ssize(seen) == header_.FreeCount) return true;
  DropFreeChain();
  return false;
}

// Changes only the header in memory. The records that were on the chain are no longer offered for
// reuse, so the file grows instead.
void TRecFile::DropFreeChain() {
  header_.FirstFree = kNoRecord;
  header_.FreeCount = 0;
}

std::optional<std::string> TRecFile::Lock() {
  return Guarded(0, [&] { return file_->Lock(); });
}

}  // namespace zebu
