/*
 * Keeps fixed-length records in a .DAT file, one B-tree per key in a shared .IX file, and an undo
 * journal in a .DIA file. A change gathers its new slots and pages in pending_ between BeginChange
 * and CommitChange, and reads look there first. The commit saves the old contents to the journal
 * before it overwrites the files, so that Open can play back an interrupted change. Records and
 * keys are separate: the caller adds and deletes the keys of a record itself. Failures are left in
 * error_, which the commit consults.
 */
#include "core/isam/fileblock.h"

#include <algorithm>
#include <climits>

#include "host/bytes.h"

namespace zebu {
namespace {

// A page other than the root holds 31 to 62 items. Splitting and joining pages both rely on the
// maximum being twice the minimum.
constexpr int kMaxItems = 62;
constexpr int kMinItems = 31;
// Five 32-bit numbers and one byte, 5 * 4 + 1. A record must be at least this long, because the
// header lives in slot 0.
constexpr int kHeaderUsed = 21;
constexpr int kKeyHeadSize = 26;
constexpr uint16_t kHeaderTag = 1000;
constexpr uint16_t kEndTag = 2000;
// Differs from -1, which is a real link value: the end of a free chain.
constexpr int32_t kNoneTaken = -2;
// Bounds the descent through a tree, so that a damaged page that points back to an ancestor ends
// in an error and not in an endless loop.
constexpr int kMaxDepth = 40;

// Six bytes hold the item count and the leftmost child; each item has two 32-bit numbers and one
// more byte besides its text. A key of 10 characters gives 62 * 19 + 6 = 1184.
int PageSizeOf(int key_length) { return kMaxItems * (key_length + 9) + 6; }

std::string WithExt(const std::string& name, const char* extension) { return name + "." + extension; }

}  // namespace

int IsamErrorClass(int error) {
  if (error == 0) return 0;
  switch (error) {
    case 9900:
    case 10065:
    case 10110:
    case 10306:
    case 10330:
    case 10332:
    case 10335:
    case 10355:
    case 10397:
    case 10399: return 2;
    default: break;
  }
  if (error == 9903 || (error >= 10200 && error <= 10299) || error == 10410) return 1;
  if (error >= 10001 && error <= 10009) return 3;
  return 4;
}

// The constant false lets a caller record an error and leave in one statement; where an optional
// is due, the comma operator puts nullopt in its place.
bool TFileBlock::Fail(int error) {
  error_ = error;
  return false;
}

bool TFileBlock::Io(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const IoError& error) {
    io_reason_ = error.Reason();
    return Fail(isamerror::kIoFailure);
  }
}

std::string TFileBlock::DataHeaderBytes() const {
  ByteWriter out;
  out.Put(first_free_);
  out.Put(free_count_);
  out.Put(highest_);
  out.Put(int32_t{record_length_});
  out.Put(static_cast<int32_t>(keys_.size()));
  out.Put(uint8_t{0});  // save mode: never marked as changed
  // The zeros up to the record length make the header fill slot 0, so record n starts at n *
  // record_length_ and numbering begins at 1.
  out.FillTo(static_cast<size_t>(record_length_));
  return out.Bytes();
}

std::string TFileBlock::KeyHeadBytes(const KeyHead& head) const {
  ByteWriter out;
  out.Put(head.first_free);
  out.Put(head.free_count);
  out.Put(head.highest);
  out.Put(head.page_size);
  out.Put(head.root);
  out.Put(head.duplicates);
  out.Put(uint8_t{0});
  out.Put(head.entries);
  return out.Bytes();
}

// The index is laid out in rows: row n holds page n of each tree side by side, and row 0 holds the
// heads. With key lengths 10 and 5 the pages take 1184 and 874 bytes, so page 3 of key 2 lies at 3
// * 2058 + 1184 = 7358.
int TFileBlock::PlaceOf(int key) const {
  int place = 0;
  for (int k = 1; k < key; ++k) place += PageSizeOf(KeyLength(k));
  return place;
}

int TFileBlock::RowSize() const { return PlaceOf(KeyCount() + 1); }

// --- Create, open, close ---

bool TFileBlock::Create(const std::string& name, int record_length, const std::vector<IsamKey>& keys) {
  Close();
  error_ = 0;
  if (record_length < kHeaderUsed) return Fail(isamerror::kRecordTooShort);
  if (keys.empty() || keys.size() > 100) return Fail(isamerror::kTooManyKeys);
  for (const IsamKey& key : keys)
    if (key.length < 1 || key.length > 30) return Fail(isamerror::kBadKeyLength);
  name_ = name;
  record_length_ = record_length;
  keys_ = keys;
  first_free_ = -1, free_count_ = 0, highest_ = 0;
  key_heads_.clear();
  for (const IsamKey& key : keys)
    key_heads_.push_back(
        {.page_size = PageSizeOf(key.length), .duplicates = key.duplicates ? uint8_t{1} : uint8_t{0}});
  const bool made = Io([&] {
    // The data file is deleted last and, below, written first. If the work stops in between, Open
    // can find no usable data file, or one without its index, and reports which.
    for (const char* extension : {"IX", "DIA", "DAT"}) files_.DeleteFileIfPresent(WithExt(name, extension));
    std::string row(static_cast<size_t>(RowSize()), '\0');
    for (int k = 1; k <= KeyCount(); ++k)
      row.replace(static_cast<size_t>(PlaceOf(k)), kKeyHeadSize,
                  KeyHeadBytes(key_heads_[static_cast<size_t>(k - 1)]));
    const std::pair<const char*, std::string> contents[] = {
        {"DAT", DataHeaderBytes()}, {"IX", row}, {"DIA", std::string(1, '\0')}};
    for (const auto& [extension, bytes] : contents) {
      std::unique_ptr<File> file = files_.Open(WithExt(name, extension), OpenMode::Create);
      file->WriteAt(0, bytes);
      file->Sync();
      files_.SyncName(WithExt(name, extension));
    }
  });
  keys_.clear();
  return made;
}

bool TFileBlock::Open(const std::string& name) {
  Close();
  error_ = 0;
  name_ = name;
  // A data file without its whole header holds no record: its creation was cut short, by a full disk say.
  // Beside the save file of a rebuild it asks for the rebuild again; alone, it is made anew as a missing one
  // is.
  const std::optional<int64_t> size = files_.FileSizeOf(WithExt(name, "DAT"));
  if (!size || *size < kHeaderUsed)
    return Fail(files_.Exists(WithExt(name, "SAV")) ? isamerror::kRebuildIndex : isamerror::kNoDataFile);
  if (!Io([&] { dat_ = files_.Open(WithExt(name, "DAT"), OpenMode::Update); })) return false;
  const bool opened = Io([&] {
    dia_ = files_.Open(WithExt(name, "DIA"), OpenMode::OpenOrCreate);
    // The first byte is permanent and the journal starts at offset 1, so a length above 1 means
    // that a change did not finish.
    if (dia_->Size() == 0) {
      dia_->WriteAt(0, std::string(1, '\0'));
      dia_->Sync();
      files_.SyncName(WithExt(name, "DIA"));
    }
    if (files_.Exists(WithExt(name, "IX"))) ix_ = files_.Open(WithExt(name, "IX"), OpenMode::Update);
  });
  // Playback needs the record length and the page sizes to find its places, so the headers are
  // read before it, and again after it, when their numbers may have gone back.
  if (!opened || !ReadHeaders()) {
    Close();
    return false;
  }
  if (dia_->Size() > 1 && !PlayBack()) {
    Close();
    return false;
  }
  if (!ReadHeaders() || !WithinFiles()) {
    Close();
    return false;
  }
  // A rebuild that was cut short left its save file: the data file is not whole.
  if (!ix_ || files_.Exists(WithExt(name, "SAV"))) {
    // The data file stays open here, unlike after the failures above. Rebuild counts on this error
    // and then opens the index itself.
    ix_.reset();
    return Fail(isamerror::kRebuildIndex);
  }
  return true;
}

bool TFileBlock::ReadHeaders() {
  std::string head;
  if (!Io([&] { head = dat_->ReadAt(0, kHeaderUsed); })) return false;
  if (head.size() < kHeaderUsed) return Fail(isamerror::kDamagedPage);
  ByteReader in(head);
  first_free_ = in.Get<int32_t>();
  free_count_ = in.Get<int32_t>();
  highest_ = in.Get<int32_t>();
  record_length_ = in.Get<int32_t>();
  const int32_t key_count = in.Get<int32_t>();
  const uint8_t changed = in.Get<uint8_t>();
  if (record_length_ < kHeaderUsed || key_count < 1 || key_count > 100 || highest_ < 0 || free_count_ < 0 ||
      free_count_ > highest_)
    return Fail(isamerror::kDamagedPage);
  if (!ix_) {
    keys_.assign(static_cast<size_t>(key_count), IsamKey{});
    return true;
  }
  keys_.clear();
  key_heads_.clear();
  int place = 0;
  for (int k = 1; k <= key_count; ++k) {
    std::string bytes;
    if (!Io([&] { bytes = ix_->ReadAt(place, kKeyHeadSize); })) return false;
    if (bytes.size() < kKeyHeadSize) return Fail(isamerror::kRebuildIndex);
    ByteReader key_in(bytes);
    KeyHead key_head;
    key_head.first_free = key_in.Get<int32_t>();
    key_head.free_count = key_in.Get<int32_t>();
    key_head.highest = key_in.Get<int32_t>();
    key_head.page_size = key_in.Get<int32_t>();
    key_head.root = key_in.Get<int32_t>();
    key_head.duplicates = key_in.Get<uint8_t>();
    key_in.Get<uint8_t>();
    key_head.entries = key_in.Get<int32_t>();
    if (key_head.page_size < 6 || (key_head.page_size - 6) % kMaxItems != 0)
      return Fail(isamerror::kBadPageSize);
    // Inverts PageSizeOf: 1184 gives 1178 / 62 - 9 = 10.
    const int length = (key_head.page_size - 6) / kMaxItems - 9;
    if (length < 1 || length > 30) return Fail(isamerror::kBadStoredKeyLength);
    if (key_head.root < 0 || key_head.root > key_head.highest) return Fail(isamerror::kDamagedPage);
    keys_.push_back({length, key_head.duplicates != 0});
    key_heads_.push_back(key_head);
    place += key_head.page_size;
  }
  if (changed == 1) return Fail(isamerror::kRebuildIndex);
  return true;
}

bool TFileBlock::WithinFiles() {
  int64_t dat_size = 0, ix_size = 0;
  if (!Io([&] {
        dat_size = dat_->Size();
        if (ix_) ix_size = ix_->Size();
      }))
    return false;
  // Slots 0 to highest_ must fit. With 100-byte records and highest_ at 5, 600 bytes give 6 and
  // pass, while 599 give 5 and fail.
  if (highest_ >= dat_size / record_length_) return Fail(isamerror::kDamagedPage);
  if (!ix_) return true;
  for (const KeyHead& head : key_heads_)
    if (head.highest >= ix_size / RowSize()) return Fail(isamerror::kRebuildIndex);
  return true;
}

void TFileBlock::Close() {
  dat_.reset();
  ix_.reset();
  dia_.reset();
  positions_.clear();
  pending_.clear();
  remembered_.clear();
  images_.clear();
  change_depth_ = 0;
}

// --- The journal ---

// Header entries put back the state of every header; the images put back the slots and pages as they were.
bool TFileBlock::PlayBack() {
  std::string journal;
  if (!Io([&] { journal = dia_->ReadAt(1, static_cast<size_t>(dia_->Size() - 1)); })) return false;
  ByteReader in(journal);
  struct Head {
    int key;
    std::string bytes;
    int32_t link;
  };
  std::vector<Head> heads;
  struct Image {
    int key;
    int32_t number;
    std::string bytes;
  };
  std::vector<Image> images;
  while (true) {
    const std::string_view tag_bytes = in.GetBytes(2);
    if (tag_bytes.size() < 2) break;
    const uint16_t tag = ByteReader(tag_bytes).Get<uint16_t>();
    if (tag == kEndTag) break;
    if (tag == kHeaderTag) {
      Head head;
      head.key = in.Get<uint16_t>();
      head.bytes = std::string(in.GetBytes(kKeyHeadSize));
      head.link = in.Get<int32_t>();
      if (!in.Ok()) break;  // a cut-off entry was never acted on
      heads.push_back(head);
    } else if (tag >= 1 && tag <= kMaxItems) {
      Image image;
      image.key = in.Get<uint16_t>();
      image.number = in.Get<int32_t>();
      const uint16_t length = in.Get<uint16_t>();
      image.bytes = std::string(in.GetBytes(length));
      if (!in.Ok()) break;
      images.push_back(image);
    } else {
      return Fail(isamerror::kBadJournal);
    }
  }
  // Playing back twice gives the same files, as old contents go to fixed places. The journal is
  // cut to one byte only after the files are synced, so a playback that is itself interrupted runs
  // again at the next Open.
  return Io([&] {
    int64_t rows = 1;
    for (const Image& image : images) {
      if (image.key == 0) {
        dat_->WriteAt(int64_t{image.number} * record_length_, image.bytes);
      } else if (ix_ && image.key <= KeyCount()) {
        ix_->WriteAt(int64_t{image.number} * RowSize() + PlaceOf(image.key), image.bytes);
      }
    }
    for (const Head& head : heads) {
      ByteReader fields(head.bytes);
      const int32_t first_free = fields.Get<int32_t>();
      fields.Get<int32_t>();
      const int32_t highest = fields.Get<int32_t>();
      ByteWriter link;
      link.Put(head.link);
      if (head.key == 0) {
        dat_->WriteAt(0, head.bytes.substr(0, kHeaderUsed));
        // Cuts off the slots that the change had appended: a former highest of 5 leaves six slots,
        // the header included.
        dat_->Resize(int64_t{highest + 1} * record_length_);
        // The change had taken the first free slot, so its link into the free chain is put back
        // too.
        if (head.link != kNoneTaken && first_free > 0)
          dat_->WriteAt(int64_t{first_free} * record_length_, link.Bytes());
      } else if (ix_ && head.key <= KeyCount()) {
        ix_->WriteAt(PlaceOf(head.key), head.bytes);
        // The keys share the rows, so the index may shrink only as far as the tree with the most
        // pages allows.
        rows = std::max<int64_t>(rows, highest + 1);
        if (head.link != kNoneTaken && first_free > 0)
          ix_->WriteAt(int64_t{first_free} * RowSize() + PlaceOf(head.key), link.Bytes());
      }
    }
    dat_->Sync();
    if (ix_) {
      if (ix_->Size() > rows * RowSize()) ix_->Resize(rows * RowSize());
      ix_->Sync();
    }
    dia_->Resize(1);
    dia_->Sync();
  });
}

void TFileBlock::BeginChange() {
  // Nested calls join the outer change, which lets Rebuild run many AddKey calls as one.
  if (change_depth_++ > 0) return;
  pending_.clear();
  remembered_.clear();
  images_.clear();
  taken_link_ = kNoneTaken;
  start_free_ = first_free_, start_free_count_ = free_count_, start_highest_ = highest_;
  start_heads_ = key_heads_;
}

bool TFileBlock::CommitChange() {
  // An inner commit writes nothing and only reports; the outermost one decides for the whole
  // change.
  if (--change_depth_ > 0) return error_ == 0;
  const auto undo_memory = [&] {
    first_free_ = start_free_, free_count_ = start_free_count_, highest_ = start_highest_;
    key_heads_ = start_heads_;
    pending_.clear();
  };
  // The files are still untouched, since the new contents exist only in pending_. Restoring the
  // counters and heads in memory is enough.
  if (error_ != 0) {
    undo_memory();
    return false;
  }
  if (pending_.empty()) return true;
  ByteWriter journal;
  {
    ByteWriter head;
    head.Put(start_free_);
    head.Put(start_free_count_);
    head.Put(start_highest_);
    head.Put(int32_t{record_length_});
    head.Put(static_cast<int32_t>(keys_.size()));
    // Padded from 21 to 26 bytes to share the entry form of the key heads; PlayBack writes back
    // the first 21 alone.
    head.FillTo(kKeyHeadSize);
    journal.Put(kHeaderTag);
    journal.Put(uint16_t{0});
    journal.PutBytes(head.Bytes());
    journal.Put(taken_link_);
  }
  for (int k = 1; k <= KeyCount(); ++k) {
    journal.Put(kHeaderTag);
    journal.Put(static_cast<uint16_t>(k));
    journal.PutBytes(KeyHeadBytes(start_heads_[static_cast<size_t>(k - 1)]));
    // Trees need no separate link: a page from the free chain is remembered when WritePage first
    // replaces it.
    journal.Put(kNoneTaken);
  }
  journal.PutBytes(images_);
  const bool written = Io([&] {
    // The old contents must be on disk before the first slot or page is overwritten. Otherwise an
    // interruption could leave the files half changed with nothing to restore them from.
    dia_->WriteAt(1, journal.Bytes());
    dia_->Sync();
    int32_t rows = 1;
    for (const KeyHead& head : key_heads_) rows = std::max(rows, head.highest + 1);
    // Trees with fewer pages leave gaps in the last rows. WithinFiles counts whole rows, so the
    // file has to reach the end of the last one.
    if (ix_->Size() < int64_t{rows} * RowSize()) ix_->Resize(int64_t{rows} * RowSize());
    for (const auto& [id, bytes] : pending_) {
      if (id.first == 0) {
        dat_->WriteAt(int64_t{id.second} * record_length_, bytes);
      } else {
        ix_->WriteAt(int64_t{id.second} * RowSize() + PlaceOf(id.first), bytes);
      }
    }
    dat_->WriteAt(0, DataHeaderBytes());
    for (int k = 1; k <= KeyCount(); ++k)
      ix_->WriteAt(PlaceOf(k), KeyHeadBytes(key_heads_[static_cast<size_t>(k - 1)]));
    dat_->Sync();
    ix_->Sync();
    // This cut completes the change: until it takes effect, Open undoes what was written above.
    dia_->Resize(1);
    dia_->Sync();
  });
  pending_.clear();
  if (!written) {
    undo_memory();
    // Put the files back as they were, if the disk lets us; else the next open will.
    const int error = error_;
    // The result of the playback is dropped and error_ is put back afterwards, so the caller sees
    // the failure that began this.
    if (dia_->Size() > 1) PlayBack();
    error_ = error;
  }
  return written;
}

void TFileBlock::Remember(int key, int32_t number, const std::string& before) {
  // What is numbered above the former highest did not exist before the change; playback removes it
  // by shortening the file, so it needs no image. A second call for the same place is ignored, or
  // it would save a state from midway.
  const int32_t highest = key == 0 ? start_highest_ : start_heads_[static_cast<size_t>(key - 1)].highest;
  if (number > highest || !remembered_.insert({key, number}).second) return;
  ByteWriter image;
  // PlayBack recognises an image by a tag of 1 to 62. A page gives its item count; a data slot, or
  // a page whose count is outside that range, gives 1.
  uint16_t tag = 1;
  if (key != 0) {
    const uint16_t count = ByteReader(before).Get<uint16_t>();
    if (count >= 1 && count <= kMaxItems) tag = count;
  }
  image.Put(tag);
  image.Put(static_cast<uint16_t>(key));
  image.Put(number);
  image.Put(static_cast<uint16_t>(before.size()));
  image.PutBytes(before);
  images_ += image.Bytes();
}

// --- Slots and pages ---

std::optional<std::string> TFileBlock::ReadSlot(int32_t slot) {
  if (const auto found = pending_.find({0, slot}); found != pending_.end()) return found->second;
  std::string bytes;
  if (!Io([&] { bytes = dat_->ReadAt(int64_t{slot} * record_length_, static_cast<size_t>(record_length_)); }))
    return std::nullopt;
  if (bytes.size() != static_cast<size_t>(record_length_)) {
    Fail(isamerror::kDamagedPage);
    return std::nullopt;
  }
  return bytes;
}

void TFileBlock::WriteSlot(int32_t slot, const std::string& bytes) {
  // The old slot has to be read before pending_ takes the new bytes, as ReadSlot would answer with
  // those from then on. If the read fails, error_ is set and the commit gives up the change.
  if (!pending_.contains({0, slot}) && slot <= start_highest_) {
    if (const std::optional<std::string> before = ReadSlot(slot)) Remember(0, slot, *before);
  }
  pending_[{0, slot}] = bytes;
}

std::string TFileBlock::EncodePage(int key, const Page& page) const {
  const auto length = static_cast<size_t>(KeyLength(key));
  ByteWriter out;
  out.Put(static_cast<uint16_t>(page.items.size()));
  out.Put(page.left);
  for (const Item& item : page.items) {
    out.Put(item.ref);
    out.Put(item.right);
    out.PutString(item.text, length);
  }
  out.FillTo(static_cast<size_t>(PageSizeOf(KeyLength(key))));
  return out.Bytes();
}

std::optional<TFileBlock::Page> TFileBlock::DecodePage(int key, const std::string& bytes) const {
  const auto length = static_cast<size_t>(KeyLength(key));
  ByteReader in(bytes);
  const uint16_t count = in.Get<uint16_t>();
  if (count > kMaxItems) return std::nullopt;
  Page page;
  page.left = in.Get<int32_t>();
  for (uint16_t i = 0; i < count; ++i) {
    Item item;
    item.ref = in.Get<int32_t>();
    item.right = in.Get<int32_t>();
    item.text = in.GetString(length);
    page.items.push_back(item);
  }
  if (!in.Ok()) return std::nullopt;
  return page;
}

std::optional<TFileBlock::Page> TFileBlock::ReadPage(int key, int32_t number) {
  const KeyHead& head = key_heads_[static_cast<size_t>(key - 1)];
  if (number < 1 || number > head.highest) {
    Fail(isamerror::kDamagedPage);
    return std::nullopt;
  }
  std::string bytes;
  if (const auto found = pending_.find({key, number}); found != pending_.end()) {
    bytes = found->second;
  } else if (!Io([&] {
               bytes = ix_->ReadAt(int64_t{number} * RowSize() + PlaceOf(key),
                                   static_cast<size_t>(head.page_size));
             })) {
    return std::nullopt;
  }
  std::optional<Page> page = DecodePage(key, bytes);
  if (!page) Fail(isamerror::kDamagedPage);
  return page;
}

void TFileBlock::WritePage(int key, int32_t number, const Page& page) {
  if (!pending_.contains({key, number}) && number <= start_heads_[static_cast<size_t>(key - 1)].highest) {
    std::string before;
    if (Io([&] {
          before = ix_->ReadAt(int64_t{number} * RowSize() + PlaceOf(key),
                               static_cast<size_t>(PageSizeOf(KeyLength(key))));
        }))
      Remember(key, number, before);
  }
  pending_[{key, number}] = EncodePage(key, page);
}

int32_t TFileBlock::TakeSlot() {
  // Freed slots are used before new ones. Each keeps the number of the next in its first four
  // bytes: if first_free_ is 7 and slot 7 holds 3, the call gives 7 and first_free_ becomes 3.
  if (first_free_ == -1) return ++highest_;
  const int32_t slot = first_free_;
  if (slot < 1 || slot > highest_) {
    Fail(isamerror::kDamagedChain);
    return 0;
  }
  const std::optional<std::string> bytes = ReadSlot(slot);
  if (!bytes) return 0;
  const int32_t next = ByteReader(*bytes).Get<int32_t>();
  // -1 ends the chain. A 0 in this place is the mark of a live record, as Rebuild reads it, so on
  // the chain it means damage.
  if (next == 0 || next > highest_ || next < -1) {
    Fail(isamerror::kDamagedChain);
    return 0;
  }
  // Kept from the first slot taken in a change, for the header entry of the journal.
  if (taken_link_ == kNoneTaken) taken_link_ = next;
  WriteSlot(slot, *bytes);  // remembers the slot as it was
  first_free_ = next;
  --free_count_;
  return slot;
}

std::optional<int32_t> TFileBlock::TakePage(int key) {
  KeyHead& head = key_heads_[static_cast<size_t>(key - 1)];
  // The caller has to follow with WritePage, which remembers the old page and replaces the link
  // with real contents.
  if (head.first_free == -1) return ++head.highest;
  const int32_t number = head.first_free;
  if (number < 1 || number > head.highest) {
    Fail(isamerror::kDamagedChain);
    return std::nullopt;
  }
  std::string bytes;
  if (const auto found = pending_.find({key, number}); found != pending_.end()) {
    bytes = found->second;
  } else if (!Io([&] { bytes = ix_->ReadAt(int64_t{number} * RowSize() + PlaceOf(key), 4); })) {
    return std::nullopt;
  }
  const int32_t next = ByteReader(bytes).Get<int32_t>();
  if (next == 0 || next > head.highest || next < -1) {
    Fail(isamerror::kDamagedChain);
    return std::nullopt;
  }
  head.first_free = next;
  --head.free_count;
  return number;
}

void TFileBlock::FreePage(int key, int32_t number) {
  KeyHead& head = key_heads_[static_cast<size_t>(key - 1)];
  if (!pending_.contains({key, number})) WritePage(key, number, Page{});  // remembers it as it was
  ByteWriter link;
  link.Put(head.first_free);
  std::string& bytes = pending_[{key, number}];
  // The link takes the place of the item count and part of the left child, so a page must be out
  // of the tree before it is freed.
  bytes.replace(0, 4, link.Bytes());
  head.first_free = number;
  ++head.free_count;
}

// --- Data records ---

std::optional<int32_t> TFileBlock::AddRecord(const std::string& record) {
  error_ = 0;
  if (!IsOpen()) return Fail(isamerror::kIoFailure), std::nullopt;
  BeginChange();
  const int32_t slot = TakeSlot();
  if (slot > 0) {
    std::string bytes = record;
    bytes.resize(static_cast<size_t>(record_length_), '\0');
    WriteSlot(slot, bytes);
  }
  if (!CommitChange()) return std::nullopt;
  return slot;
}

bool TFileBlock::PutRecord(int32_t ref, const std::string& record) {
  error_ = 0;
  if (ref == 0) return Fail(isamerror::kRecordZero);
  if (ref < 0 || ref > highest_) return Fail(isamerror::kBadRecordNumber);
  BeginChange();
  std::string bytes = record;
  bytes.resize(static_cast<size_t>(record_length_), '\0');
  WriteSlot(ref, bytes);
  return CommitChange();
}

bool TFileBlock::DeleteRecord(int32_t ref) {
  error_ = 0;
  if (ref < 1 || ref > highest_) return Fail(isamerror::kBadRecordNumber);
  BeginChange();
  if (std::optional<std::string> bytes = ReadSlot(ref)) {
    ByteWriter link;
    link.Put(first_free_);
    // Just the first four bytes change. The keys of the record stay in their trees until DeleteKey
    // removes them.
    bytes->replace(0, 4, link.Bytes());
    WriteSlot(ref, *bytes);
    first_free_ = ref;
    ++free_count_;
  }
  return CommitChange();
}

std::optional<std::string> TFileBlock::GetRecord(int32_t ref) {
  error_ = 0;
  if (ref < 1 || ref > highest_) return Fail(isamerror::kBadRecordNumber), std::nullopt;
  return ReadSlot(ref);
}

// --- The B-trees ---

int TFileBlock::Compare(int key, const std::string& a, int32_t a_ref, const std::string& b,
                        int32_t b_ref) const {
  // In a tree with duplicates, equal texts are ordered by record number, so an entry has one fixed
  // place and Remove can find the right one. Without duplicates the number is ignored.
  const int by_text = a.compare(b);
  if (by_text != 0) return by_text < 0 ? -1 : 1;
  if (!keys_[static_cast<size_t>(key - 1)].duplicates) return 0;
  return a_ref < b_ref ? -1 : (a_ref > b_ref ? 1 : 0);
}

namespace {
int32_t ChildOf(const auto& page, size_t position) {
  // A page with 3 items has 4 children, at positions 0 to 3; the child at a position holds the
  // entries just before the item at that position.
  return position == 0 ? page.left : page.items[position - 1].right;
}
}  // namespace

std::optional<TFileBlock::Item> TFileBlock::Insert(int key, int32_t number, const Item& item, int depth) {
  // The result is the item that the parent must take in after a split. Nullopt means either that
  // nothing moves up or that a step failed, and error_ tells which.
  if (depth > kMaxDepth) return Fail(isamerror::kDamagedPage), std::nullopt;
  std::optional<Page> page = ReadPage(key, number);
  if (!page) return std::nullopt;
  size_t at = 0;
  while (at < page->items.size() &&
         Compare(key, page->items[at].text, page->items[at].ref, item.text, item.ref) < 0)
    ++at;
  // A left child of 0 marks a leaf. An inner page takes in only what a split below sends up.
  if (page->left == 0) {
    page->items.insert(page->items.begin() + static_cast<ptrdiff_t>(at), item);
  } else {
    std::optional<Item> up = Insert(key, ChildOf(*page, at), item, depth + 1);
    if (error_ != 0) return std::nullopt;
    if (!up) return std::nullopt;
    page->items.insert(page->items.begin() + static_cast<ptrdiff_t>(at), *up);
  }
  if (page->items.size() <= static_cast<size_t>(kMaxItems)) {
    WritePage(key, number, *page);
    return std::nullopt;
  }
  const std::optional<int32_t> right_number = TakePage(key);
  if (!right_number) return std::nullopt;
  Page right;
  // The page has 63 items here: 0 to 30 stay, 31 goes up, and 32 to 62 move to the new page, which
  // makes 31 on each side. The child after the middle item becomes the left one of the new page,
  // since its entries lie between the middle and item 32.
  Item middle = page->items[kMinItems];
  right.left = middle.right;
  right.items.assign(page->items.begin() + kMinItems + 1, page->items.end());
  page->items.resize(kMinItems);
  middle.right = *right_number;
  WritePage(key, number, *page);
  WritePage(key, *right_number, right);
  return middle;
}

bool TFileBlock::AddKey(int key, int32_t ref, const std::string& text) {
  error_ = 0;
  if (key < 1 || key > KeyCount()) return Fail(isamerror::kDamagedPage);
  if (text.size() > static_cast<size_t>(KeyLength(key))) return Fail(isamerror::kKeyTooLong);
  KeyHead& head = key_heads_[static_cast<size_t>(key - 1)];
  // This test comes before BeginChange, so a duplicate leaves no pending write. Rebuild depends on
  // that when it clears the error and goes on.
  if (!keys_[static_cast<size_t>(key - 1)].duplicates) {
    const std::optional<IsamEntry> there = Above(key, text, INT32_MIN, true);
    if (error_ != 0) return false;
    if (there && there->text == text) return Fail(isamerror::kDuplicateKey);
  }
  BeginChange();
  const Item item{ref, 0, text};
  if (head.root == 0) {
    if (const std::optional<int32_t> root = TakePage(key)) {
      WritePage(key, *root, Page{0, {item}});
      key_heads_[static_cast<size_t>(key - 1)].root = *root;
    }
  } else if (const std::optional<Item> up = Insert(key, head.root, item, 0); up && error_ == 0) {
    // The old root was split, so the tree grows by one level: the new root has the old one on its
    // left and the item sent up, whose right child is the other half.
    if (const std::optional<int32_t> root = TakePage(key)) {
      KeyHead& now = key_heads_[static_cast<size_t>(key - 1)];
      WritePage(key, *root, Page{now.root, {*up}});
      now.root = *root;
    }
  }
  if (error_ == 0) ++key_heads_[static_cast<size_t>(key - 1)].entries;
  // The remembered place is dropped, so a following NextKey starts from the first entry.
  positions_.erase(key);
  return CommitChange();
}

void TFileBlock::Repair(int key, Page& parent, size_t child) {
  const int32_t child_number = ChildOf(parent, child);
  std::optional<Page> page = ReadPage(key, child_number);
  // A page short of 31 items borrows from its left neighbour, or else from the right one if there
  // is one; if neither can spare an item, two pages are joined. The parent changes in memory
  // alone, and TakeLargest and Remove write it afterwards.
  if (!page || page->items.size() >= static_cast<size_t>(kMinItems)) return;
  if (child > 0) {
    const int32_t left_number = ChildOf(parent, child - 1);
    std::optional<Page> left = ReadPage(key, left_number);
    if (!left) return;
    Item& separator = parent.items[child - 1];
    if (left->items.size() > static_cast<size_t>(kMinItems)) {
      // The item passes through the parent: the separator comes down, and the neighbour's last
      // item takes its place. separator.right stays, as it still names this child. The old
      // page->left must be used before the next line replaces it.
      page->items.insert(page->items.begin(), Item{separator.ref, page->left, separator.text});
      page->left = left->items.back().right;
      separator.ref = left->items.back().ref;
      separator.text = left->items.back().text;
      left->items.pop_back();
      WritePage(key, left_number, *left);
      WritePage(key, child_number, *page);
      return;
    }
    // The last child has no right neighbour, so it joins the left one. The result fits: 31 items,
    // the separator and the remaining 30 make exactly 62. Erasing the separator also drops the
    // parent's pointer to the freed page.
    if (child >= parent.items.size()) {
      left->items.push_back(Item{separator.ref, page->left, separator.text});
      left->items.insert(left->items.end(), page->items.begin(), page->items.end());
      parent.items.erase(parent.items.begin() + static_cast<ptrdiff_t>(child - 1));
      WritePage(key, left_number, *left);
      FreePage(key, child_number);
      return;
    }
  }
  const int32_t right_number = ChildOf(parent, child + 1);
  std::optional<Page> right = ReadPage(key, right_number);
  if (!right) return;
  Item& separator = parent.items[child];
  if (right->items.size() > static_cast<size_t>(kMinItems)) {
    // Mirrors the loan from the left. The old right->left goes along with the separator, because
    // its entries lie between the separator and the neighbour's first item.
    page->items.push_back(Item{separator.ref, right->left, separator.text});
    right->left = right->items.front().right;
    separator.ref = right->items.front().ref;
    separator.text = right->items.front().text;
    right->items.erase(right->items.begin());
    WritePage(key, right_number, *right);
    WritePage(key, child_number, *page);
    return;
  }
  page->items.push_back(Item{separator.ref, right->left, separator.text});
  page->items.insert(page->items.end(), right->items.begin(), right->items.end());
  parent.items.erase(parent.items.begin() + static_cast<ptrdiff_t>(child));
  WritePage(key, child_number, *page);
  FreePage(key, right_number);
}

bool TFileBlock::TakeLargest(int key, int32_t number, Item& largest, int depth) {
  if (depth > kMaxDepth) return Fail(isamerror::kDamagedPage);
  std::optional<Page> page = ReadPage(key, number);
  if (!page || page->items.empty()) return Fail(isamerror::kDamagedPage);
  // The largest entry of a subtree is the last of its rightmost leaf. It is taken out there, and
  // each level on the way back repairs its last child.
  if (page->left == 0) {
    largest = page->items.back();
    page->items.pop_back();
    WritePage(key, number, *page);
    return true;
  }
  const size_t last = page->items.size();
  if (!TakeLargest(key, ChildOf(*page, last), largest, depth + 1)) return false;
  Repair(key, *page, last);
  WritePage(key, number, *page);
  return error_ == 0;
}

bool TFileBlock::Remove(int key, int32_t number, const std::string& text, int32_t ref, int depth) {
  if (depth > kMaxDepth) return Fail(isamerror::kDamagedPage);
  std::optional<Page> page = ReadPage(key, number);
  if (!page) return false;
  size_t at = 0;
  while (at < page->items.size() && Compare(key, page->items[at].text, page->items[at].ref, text, ref) < 0)
    ++at;
  const bool here =
      at < page->items.size() && Compare(key, page->items[at].text, page->items[at].ref, text, ref) == 0;
  if (here && page->left == 0) {
    page->items.erase(page->items.begin() + static_cast<ptrdiff_t>(at));
    WritePage(key, number, *page);
    return true;
  }
  // An entry of an inner page also divides its children and cannot simply be erased. The largest
  // entry below the child before it takes over its place, so that a leaf loses the item instead.
  if (here) {
    Item largest;
    if (!TakeLargest(key, ChildOf(*page, at), largest, depth + 1)) return false;
    page->items[at].ref = largest.ref;
    page->items[at].text = largest.text;
  } else {
    if (page->left == 0) return Fail(isamerror::kNoSuchEntry);
    if (!Remove(key, ChildOf(*page, at), text, ref, depth + 1)) return false;
  }
  // Comes after the replacement, since Repair may move the item at this position into a child.
  // This page may itself fall short now; the level above repairs it.
  Repair(key, *page, at);
  WritePage(key, number, *page);
  return error_ == 0;
}

bool TFileBlock::DeleteKey(int key, int32_t ref, const std::string& text) {
  error_ = 0;
  if (key < 1 || key > KeyCount()) return Fail(isamerror::kDamagedPage);
  KeyHead& head = key_heads_[static_cast<size_t>(key - 1)];
  if (head.root == 0) return Fail(isamerror::kNoSuchEntry);
  // Compare ignores record numbers in such a tree, so Remove would also take out an entry that
  // belongs to another record. Hence ref is checked first.
  if (!keys_[static_cast<size_t>(key - 1)].duplicates) {
    const std::optional<IsamEntry> there = Above(key, text, INT32_MIN, true);
    if (error_ != 0) return false;
    if (!there || there->text != text || there->ref != ref) return Fail(isamerror::kNoSuchEntry);
  }
  BeginChange();
  if (Remove(key, head.root, text, ref, 0)) {
    KeyHead& now = key_heads_[static_cast<size_t>(key - 1)];
    // The root may hold fewer than 31 items, but once it is empty its one remaining child becomes
    // the root. For an emptied leaf that child is 0, which stands for an empty tree.
    if (std::optional<Page> root = ReadPage(key, now.root); root && root->items.empty()) {
      const int32_t old_root = now.root;
      now.root = root->left;
      FreePage(key, old_root);
    }
    --key_heads_[static_cast<size_t>(key - 1)].entries;
  }
  positions_.erase(key);
  return CommitChange();
}

std::optional<IsamEntry> TFileBlock::Above(int key, const std::string& text, int32_t ref, bool or_equal) {
  std::optional<IsamEntry> best;
  int32_t number = key_heads_[static_cast<size_t>(key - 1)].root;
  for (int depth = 0; number != 0; ++depth) {
    if (depth > kMaxDepth) return Fail(isamerror::kDamagedPage), std::nullopt;
    const std::optional<Page> page = ReadPage(key, number);
    if (!page) return std::nullopt;
    size_t at = 0;
    while (at < page->items.size()) {
      const int order = Compare(key, page->items[at].text, page->items[at].ref, text, ref);
      if (order > 0 || (or_equal && order == 0)) break;
      ++at;
    }
    // A candidate from a deeper page lies nearer to the place sought, so it replaces the one from
    // above.
    if (at < page->items.size()) best = IsamEntry{page->items[at].ref, page->items[at].text};
    number = ChildOf(*page, at);
  }
  return best;
}

std::optional<IsamEntry> TFileBlock::Below(int key, const std::string& text, int32_t ref) {
  std::optional<IsamEntry> best;
  int32_t number = key_heads_[static_cast<size_t>(key - 1)].root;
  for (int depth = 0; number != 0; ++depth) {
    if (depth > kMaxDepth) return Fail(isamerror::kDamagedPage), std::nullopt;
    const std::optional<Page> page = ReadPage(key, number);
    if (!page) return std::nullopt;
    size_t at = 0;
    while (at < page->items.size() && Compare(key, page->items[at].text, page->items[at].ref, text, ref) < 0)
      ++at;
    if (at > 0) best = IsamEntry{page->items[at - 1].ref, page->items[at - 1].text};
    number = ChildOf(*page, at);
  }
  return best;
}

std::optional<IsamEntry> TFileBlock::Settle(int key, const std::optional<IsamEntry>& found) {
  // An earlier error takes precedence over "not found". In both cases the remembered place stays,
  // so NextKey at the end of a tree fails again when repeated.
  if (error_ != 0) return std::nullopt;
  if (!found) return Fail(isamerror::kKeyNotFound), std::nullopt;
  positions_[key] = found;
  return found;
}

std::optional<IsamEntry> TFileBlock::FindKey(int key, const std::string& text) {
  error_ = 0;
  if (!IsOpen() || key < 1 || key > KeyCount()) return Fail(isamerror::kKeyNotFound), std::nullopt;
  // INT32_MIN makes the search stop at the lowest record number among equal texts. Above may also
  // give the next greater text, which is then refused.
  std::optional<IsamEntry> found = Above(key, text, INT32_MIN, true);
  if (found && found->text != text) found.reset();
  return Settle(key, found);
}

std::optional<IsamEntry> TFileBlock::NextKey(int key) {
  error_ = 0;
  if (!IsOpen() || key < 1 || key > KeyCount()) return Fail(isamerror::kKeyNotFound), std::nullopt;
  const auto position = positions_.find(key);
  return Settle(key, position == positions_.end() || !position->second
                         ? Above(key, "", INT32_MIN, true)
                         : Above(key, position->second->text, position->second->ref, false));
}

std::optional<IsamEntry> TFileBlock::NextDiffKey(int key, const std::string& text) {
  error_ = 0;
  if (!IsOpen() || key < 1 || key > KeyCount()) return Fail(isamerror::kKeyNotFound), std::nullopt;
  // INT32_MAX sorts after the duplicates of this text, so they are skipped; PrevDiffKey uses
  // INT32_MIN to stop before the first of them.
  return Settle(key, Above(key, text, INT32_MAX, false));
}

std::optional<IsamEntry> TFileBlock::PrevDiffKey(int key, const std::string& text) {
  error_ = 0;
  if (!IsOpen() || key < 1 || key > KeyCount()) return Fail(isamerror::kKeyNotFound), std::nullopt;
  return Settle(key, Below(key, text, INT32_MIN));
}

// --- Rebuild ---

bool TFileBlock::Rebuild(const std::string& name, int record_length, const std::vector<IsamKey>& keys,
                         const KeyBuilder& build_key, bool index_empty_keys) {
  Close();
  error_ = 0;
  const std::string save = WithExt(name, "SAV");
  // A save file that is there already is the whole old data file of a rebuild that was cut short.
  if (!files_.Exists(save)) {
    if (!files_.Exists(WithExt(name, "DAT"))) return Fail(isamerror::kNoDataFile);
    if (!Io([&] { files_.Rename(WithExt(name, "DAT"), save); })) return false;
  }
  std::string old;
  if (!Io([&] { old = files_.Read(save); })) return false;
  if (!Create(name, record_length, keys)) return false;
  // The save file keeps the next open asking for a rebuild until this one is complete.
  if (!Open(name) && error_ != isamerror::kRebuildIndex) return false;
  error_ = 0;
  if (!ix_ && !Io([&] { ix_ = files_.Open(WithExt(name, "IX"), OpenMode::Update); })) return false;
  if (!ReadHeaders()) return false;

  BeginChange();
  for (size_t offset = static_cast<size_t>(record_length);
       offset + static_cast<size_t>(record_length) <= old.size();
       offset += static_cast<size_t>(record_length)) {
    const std::string record = old.substr(offset, static_cast<size_t>(record_length));
    // A freed slot holds a link here, which is not 0. The live records close up: if old slot 2 was
    // freed, slot 3 becomes record 2, so record numbers from before the rebuild may no longer fit.
    if (ByteReader(record).Get<int32_t>() != 0) continue;
    WriteSlot(TakeSlot(), record);
  }
  if (!CommitChange()) return false;

  std::string messages;
  std::vector<bool> lost(static_cast<size_t>(highest_ + 1), false);
  // The trees are filled within one outer change, so an error leaves none of them half built.
  BeginChange();
  for (int key = 1; key <= KeyCount() && error_ == 0; ++key) {
    for (int32_t ref = 1; ref <= highest_ && error_ == 0; ++ref) {
      if (lost[static_cast<size_t>(ref)]) continue;
      const std::optional<std::string> record = ReadSlot(ref);
      if (!record) break;
      const std::string text = build_key(*record, key).substr(0, 30);
      if (!index_empty_keys && text.empty()) continue;
      if (AddKey(key, ref, text)) continue;
      if (error_ != isamerror::kDuplicateKey) break;
      error_ = 0;
      messages += "Key " + text + "\r\nwith Number " + std::to_string(key) +
                  " duplicate!\r\nDump follows\r\n" + *record + "\r\n";
      // The record is already in the trees of the earlier keys and must leave them before its slot
      // is freed. A key that was skipped as empty is not there, and that error is cleared below.
      for (int earlier = 1; earlier < key; ++earlier)
        DeleteKey(earlier, ref, build_key(*record, earlier).substr(0, 30));
      error_ = 0;
      DeleteRecord(ref);
      lost[static_cast<size_t>(ref)] = true;
    }
  }
  if (!CommitChange()) return false;
  // If the report cannot be written, the save file remains, and the next Open asks for a rebuild
  // again.
  if (!messages.empty() && !Io([&] { files_.Replace(WithExt(name, "MSG"), messages); })) {
    error_ = 9500;
    return false;
  }
  Close();
  // Deleting the save file marks the rebuild as complete, so it comes after the records and trees
  // are committed.
  return Io([&] {
    files_.DeleteFileIfPresent(save);
    files_.SyncName(WithExt(name, "DAT"));
  });
}

}  // namespace zebu
