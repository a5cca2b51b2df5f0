/*
 * Keeps the contacts of a log in a data file of fixed-length records with an index keyed by date
 * and time, and ends all work on the files after a disk error. The constructor opens, makes or
 * re-indexes the log; NextQso and PrevQso then walk it in key order from one shared position. A
 * StoredQso from a walk or an addition pairs a record number with its key, and a rewrite or
 * deletion goes through only while the index still has that pair. Work on an open log runs inside
 * Guarded, which gives up data_ and lock_ when a RecFileError comes up.
 */
#include "core/log/logfile.h"

#include <set>

#include <fmt/core.h>

#include "core/currentband.h"
#include "core/failures.h"
#include "core/log/safecopy.h"
#include "core/recfile/recfileerror.h"
#include "host/bytes.h"
#include "host/text.h"

namespace zebu {
namespace {

// Added contacts start at a whole minute, so a clash moves into the seconds: those of 14:05 get
// 14:05:00, 14:05:03 and so on up to 14:05:57, and a 21st moves on to 14:06:00.
constexpr TimeOfDay kKeyStep{3};
constexpr int32_t kSecondsPerDay = 86400;

// A record whose status word is 0 holds a contact, perhaps a damaged one; any other is free.
bool IsStatusLive(std::string_view bytes) { return bytes.size() >= 2 && bytes[0] == 0 && bytes[1] == 0; }

bool IsLiveRecord(int32_t /*number*/, std::string_view bytes) { return IsStatusLive(bytes); }

// An empty call counts here as well, while ReIndex frees a live record for the word DELETE alone.
bool IsToBeDeleted(const TQsoRecord& qso) { return qso.Call.empty() || qso.Call == "DELETE"; }

}  // namespace

// The check for a closed log stands outside the try, so its error 103 reaches the caller without
// DiskIoError reporting it. A RecFileError from the work itself closes the log first and is then
// thrown on as the same object.
template <class Work>
auto TLogFile::Guarded(Work work) {
  if (!data_) throw RecFileError(103, LogFileName("BIN"), 0);
  try {
    return work();
  } catch (RecFileError& error) {
    DiskIoError(error);
    throw;
  }
}

TLogFile::TLogFile(Files& files, const TUtcClock& clock, const Trace& trace, Notices& notices,
                   const std::string& base_name, Opening opening)
    : files_(files),
      clock_(clock),
      trace_(trace),
      notices_(notices),
      base_name_(base_name),
      read_only_(opening == Opening::ReadOnly),
      data_(std::make_unique<TDataSet>()) {
  Guarded([&] { OpenOrMake(opening); });
}

TLogFile::~TLogFile() {
  try {
    Close();
  } catch (const std::exception& error) {
    // Every change that was promised to be on disk is there; this can only be the header's last write.
    trace_.TraceLine(fmt::format("Diskio: closing {} failed: {}", LogFileName("BIN"), error.what()));
  }
}

std::string TLogFile::LogFileName(std::string_view extension) const {
  return WithExtension(base_name_, extension);
}

// Writes ZEBU.ERR and tells the operator, once; then gives the files up without writing to them again.
void TLogFile::DiskIoError(RecFileError& error) {
  // Once data_ is gone, Close returns at once, also when the destructor calls it, and later work
  // is refused by Guarded.
  data_.reset();
  lock_.reset();
  if (error.Reported()) return;
  ReportRecFileError(error, files_, clock_.Local(), trace_, notices_);
  try {
    notices_.MessageBox4("DISK IO ERROR", Cut(error.Text(), 50), "Unable to continue!",
                         "ZEBU will now terminate.");
  } catch (...) {
    // The program is ending anyway; the error is what must reach the top.
  }
}

// The lock is held through a file handle of its own, which lives in lock_ until Close or
// DiskIoError drops it. An IoError becomes a RecFileError so that Guarded reports it like any
// other disk error.
void TLogFile::TakeLock() {
  if (read_only_) return;
  const std::string name = LogFileName("BIN");
  try {
    lock_ = files_.Open(name, OpenMode::Update);
    if (const std::optional<std::string> holder = lock_->Lock()) {
      lock_.reset();
      data_.reset();
      throw ProgramExit(kExitFailure, fmt::format("The log {} is in use by {}.", name, *holder));
    }
  } catch (const IoError& error) {
    throw RecFileError(error.Code(), name, 0);
  }
}

void TLogFile::OpenOrMake(Opening opening) {
  const std::string data_name = LogFileName("BIN");
  const std::string index_name = LogFileName("NDX");
  if (!files_.Exists(data_name)) {
    if (opening == Opening::Existing || opening == Opening::ReadOnly) {
      data_.reset();
      throw ProgramExit(kExitFailure, fmt::format("There is no log {}.", data_name));
    }
    if (!data_->Make(files_, data_name, kQsoRecordSize, index_name, kKeyLength)) {
      data_.reset();
      notices_.MessageBox4("SEVERE ERROR", "Unable to create the log file",
                           "Be sure there is room on the disk, or the", "floppy is not write protected.");
      throw ProgramExit(kExitFailure, fmt::format("Unable to create the log file {}.", data_name));
    }
    // The lock opens the file by name, so a new log can be locked only after it is made.
    TakeLock();
    return;
  }
  // An existing log is locked before it is opened, so that a log in use elsewhere is neither read
  // nor re-indexed.
  if (!read_only_) TakeLock();
  // An index that is made anew in any case is not checked first.
  const TDataSet::Opened opened =
      opening == Opening::ReIndexed
          ? data_->OpenData(files_, data_name, kQsoRecordSize, read_only_, IsLiveRecord)
          : data_->Open(files_, data_name, kQsoRecordSize, index_name, kKeyLength, read_only_, IsLiveRecord);
  if (opened == TDataSet::Opened::NoDataFile) throw RecFileError(data_->TaStatus(), data_name, 0);
  if (opening == Opening::ReIndexed) {
    // The copy must come before ReIndex, which writes to the data file itself: it makes the free
    // chain anew and frees DELETE records.
    SafeCopy(files_, trace_, data_name, LogFileName("BI2"), CopyOver::Yes);
  } else if (opened == TDataSet::Opened::Ok) {
    return;
  } else {
    trace_.TraceLine(fmt::format("Diskio: the index {} is {}; it is built anew", index_name,
                                 opened == TDataSet::Opened::NoIndex ? "missing" : "damaged"));
  }
  ReIndex();
}

// Every record that holds no contact goes on the free chain, which is made anew, so that nothing is left
// neither indexed nor free. A log opened to be read only gets its index in memory and is not changed.
int TLogFile::ReIndex() {
  TRecFile& data = data_->Data();
  TKeyIndex& index = data_->Index();
  if (read_only_) {
    data_->MakeIndexInMemory(LogFileName("NDX"), kKeyLength);
  } else {
    data_->MakeIndex(files_, LogFileName("NDX"), kKeyLength);
    data.DropFreeChain();
  }
  std::vector<int32_t> unused;
  int indexed = 0;
  // The records are read in runs, since the whole log is read at every start.
  constexpr int32_t kRun = 512;
  std::string run;
  // Record 0 is not a contact, so the count runs from 1 to RecordCount() - 1. With 1000 records, a
  // run of 512 is read at number 1 and one of 487 at number 513.
  for (int32_t number = 1; number < data.RecordCount(); ++number) {
    const int32_t place = (number - 1) % kRun;
    if (place == 0) run = data.ReadRecords(number, std::min(kRun, data.RecordCount() - number));
    const std::string_view bytes =
        std::string_view(run).substr(static_cast<size_t>(place) * kQsoRecordSize, kQsoRecordSize);
    const std::optional<TQsoRecord> qso = DecodeQso(bytes);
    // A damaged record with a live status is not freed. In a log opened to be read only, a DELETE
    // record is indexed like the others.
    if (!IsStatusLive(bytes) || (qso && qso->Call == "DELETE" && !read_only_)) {
      unused.push_back(number);
      continue;
    }
    if (!qso)
      trace_.TraceLine(fmt::format("ReIndex: record {} is damaged; it is kept but not shown", number));
    // The stored record keeps its time; only the key moves on until it is free.
    ByteReader in(std::string_view(bytes).substr(4));
    // Date and time come from the raw bytes, since a damaged record has no decoded contact to take
    // them from.
    const auto date = static_cast<DayNumber>(in.Get<uint16_t>());
    TimeOfDay time(in.Get<int32_t>());
    for (QsoKey key = zebu::KeyOf(date, time); !index.InsertKey(number, key); key = zebu::KeyOf(date, time)) {
      time += kKeyStep;
    }
    ++indexed;
  }
  if (read_only_) return indexed;
  for (auto number = unused.rbegin(); number != unused.rend(); ++number) data.FreeRecord(*number);
  data_->Flush();
  trace_.TraceLine("Diskio: Auto Re-Index complete");
  return indexed;
}

int TLogFile::QsoCount() {
  return Guarded([&] { return data_->Data().UsedRecordCount(); });
}

void TLogFile::Rewind() {
  resume_at_.reset();
  if (data_) data_->Reset();
}

// After DropQso the walk goes on from the dropped key. With keys 10, 20 and 30 and 20 dropped, a
// step forward finds 30; a step back first settles on 30 and then moves to 10.
std::optional<StoredQso> TLogFile::Step(bool forward) {
  return Guarded([&]() -> std::optional<StoredQso> {
    TKeyIndex& index = data_->Index();
    std::optional<IndexEntry> entry;
    if (resume_at_ && forward) {
      entry = index.FindKeyAtLeast(*resume_at_);
    } else if (resume_at_) {
      // With no key at or above the dropped one, the position is reset so that the step back
      // begins at the last key.
      if (!index.FindKeyAtLeast(*resume_at_)) index.ResetKeyPosition();
      entry = index.StepPrevKey();
    } else {
      entry = forward ? index.StepNextKey() : index.StepPrevKey();
    }
    resume_at_.reset();
    for (; entry; entry = forward ? index.StepNextKey() : index.StepPrevKey()) {
      if (std::optional<TQsoRecord> qso = DecodeQso(data_->Data().ReadRecord(entry->DataRef))) {
        return StoredQso{RecordNumber{entry->DataRef}, entry->Key, std::move(*qso)};
      }
      // The record is left out of the walk but noted, so UnreadableRecords knows just the ones a
      // walk has already met.
      unreadable_.insert(entry->DataRef);
    }
    return std::nullopt;
  });
}

std::optional<StoredQso> TLogFile::NextQso() { return Step(true); }

std::optional<StoredQso> TLogFile::PrevQso() { return Step(false); }

// This moves the shared position: a walk under way is lost and stands at the end afterwards.
std::vector<StoredQso> TLogFile::ReadAll() {
  std::vector<StoredQso> all;
  Rewind();
  while (std::optional<StoredQso> stored = NextQso()) all.push_back(std::move(*stored));
  return all;
}

StoredQso TLogFile::AddQso(const TQsoRecord& qso) {
  return Guarded([&] {
    TQsoRecord stored = qso;
    // The second remainder brings negative times into the day: -30 gives 86370, which the next
    // line cuts to 86340, or 23:59:00.
    const int32_t seconds = ((qso.Time.count() % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    stored.Time = TimeOfDay(seconds / 60 * 60);
    while (!data_->Insert(EncodeQso(stored), zebu::KeyOf(stored))) stored.Time += kKeyStep;
    data_->Flush();
    return StoredQso{RecordNumber{data_->TaRecNo()}, zebu::KeyOf(stored), stored};
  });
}

// A StoredQso is a copy and may be out of date: its key may be gone, or may now lead to another
// record.
bool TLogFile::IsThere(const StoredQso& stored) {
  const std::optional<int32_t> found = data_->Index().FindExactKey(stored.key);
  return found && *found == static_cast<int32_t>(stored.number);
}

// An unchanged date and time keep the old key, which may differ from the record's time after
// ReIndex. Unlike in AddQso, a new time is not cut to the minute. The result carries the key and
// time actually stored, so the caller must go on with it and not with the old copy.
std::optional<StoredQso> TLogFile::RewriteQso(const StoredQso& stored, const TQsoRecord& edited) {
  return Guarded([&]() -> std::optional<StoredQso> {
    if (!IsThere(stored)) return std::nullopt;
    const auto number = static_cast<int32_t>(stored.number);
    TQsoRecord record = edited;
    QsoKey key = stored.key;
    if (edited.Date != stored.qso.Date || edited.Time != stored.qso.Time) {
      TKeyIndex& index = data_->Index();
      // The old key goes first so that the contact can't clash with itself: moved from 14:05:03 to
      // a taken 14:05:00, it gets 14:05:03 back.
      index.RemoveKey(stored.key);
      for (key = zebu::KeyOf(record); !index.InsertKey(number, key); key = zebu::KeyOf(record)) {
        record.Time += kKeyStep;
      }
    }
    data_->Data().WriteRecord(number, EncodeQso(record));
    data_->Flush();
    return StoredQso{stored.number, key, record};
  });
}

// Neither the index nor the disk is brought up to date here: the key stays even if the date or
// time differs, and the caller has to call Flush.
bool TLogFile::PutQsoAt(RecordNumber number, const TQsoRecord& qso) {
  return Guarded([&] {
    const auto at = static_cast<int32_t>(number);
    if (at < 1 || !DecodeQso(data_->Data().ReadRecord(at))) return false;
    data_->Data().WriteRecord(at, EncodeQso(qso));
    return true;
  });
}

bool TLogFile::DeleteQso(const StoredQso& stored) {
  return Guarded([&] {
    if (!IsThere(stored)) return false;
    data_->Data().FreeRecord(static_cast<int32_t>(stored.number));
    data_->Index().RemoveKey(stored.key);
    data_->Flush();
    return true;
  });
}

// When nothing was deleted, the walk's position is not redirected.
bool TLogFile::DropQso(const StoredQso& stored) {
  const bool dropped = DeleteQso(stored);
  if (dropped) resume_at_ = stored.key;
  return dropped;
}

std::vector<int32_t> TLogFile::UnreadableRecords() {
  return Guarded([&] {
    std::vector<int32_t> numbers(unreadable_.begin(), unreadable_.end());
    if (const std::optional<int32_t> cut =
            CutShortRecord(data_->Data(), files_.FileSizeOf(LogFileName("BIN"))))
      numbers.push_back(*cut);
    return numbers;
  });
}

void TLogFile::Flush() {
  Guarded([&] { data_->Flush(); });
}

// A second call does nothing. The lock is given up last, after the files are flushed and closed.
void TLogFile::Close() {
  if (!data_) return;
  Guarded([&] {
    if (!read_only_) data_->Flush();
    data_->Close();
  });
  data_.reset();
  lock_.reset();
}

// Without settings, or with a word that names no band, the band stays as it was; the contest is
// not touched either.
void TLogFile::ClearQso(TQsoRecord& qso, const TSettingsFile* settings) {
  qso.Spare = 1;
  if (settings) {
    if (const std::optional<Band> band = BandOfMeters(settings->GetWord("Band", "CURRENT", 20)))
      qso.Band = *band;
  }
  qso.RecdRs = 59;
  qso.Call.clear();
  qso.Country.clear();
  qso.RecdQth.clear();
  qso.Comments.clear();
  qso.Date = DayNumber{0};
  qso.Time = qso.SentTime = TimeOfDay{0};
  qso.RecdZone = 0;
  qso.RecdSerial = qso.SentSerial = 0;
  qso.RecdExtra = 0;
  qso.Points = 0;
  qso.ZoneMult = qso.CountryMult = qso.QthMult = qso.OtherMult = qso.Dupe = false;
}

// Records count from 0, so with 10 of them the piece left over at the end of the file is number
// 10.
std::optional<int32_t> CutShortRecord(const TRecFile& data, std::optional<int64_t> file_size) {
  if (!file_size || *file_size % static_cast<int64_t>(kQsoRecordSize) == 0) return std::nullopt;
  return data.RecordCount();
}

// For 23 numbers the list has the first 20 and then "and 3 more".
std::string UnreadableNote(const std::vector<int32_t>& numbers) {
  if (numbers.empty()) return {};
  // A badly damaged file must not flood the screen: the trace has them all.
  constexpr size_t kShown = 20;
  std::vector<std::string> shown;
  for (size_t i = 0; i < std::min(kShown, numbers.size()); ++i) shown.push_back(std::to_string(numbers[i]));
  if (numbers.size() > kShown) shown.push_back(fmt::format("and {} more", numbers.size() - kShown));
  const bool one = numbers.size() == 1;
  return fmt::format("{} record{} could not be read and {} left out: {}", numbers.size(), one ? "" : "s",
                     one ? "is" : "are", Join(shown, ", "));
}

// The first contact that is neither free, damaged nor marked for deletion decides. The result is
// empty when there is no such contact or the file is missing or can't be opened. No lock is taken.
std::optional<Contest> LogContestNumber(Files& files, const std::string& base_name) {
  const std::string name = WithExtension(base_name, "BIN");
  if (!files.Exists(name)) return std::nullopt;
  TRecFile data;
  if (!data.Open(files, name, kQsoRecordSize, true)) return std::nullopt;
  data.CheckFreeChain(IsLiveRecord);
  const std::vector<int32_t> chain = data.FreeChain();
  const std::set<int32_t> freed(chain.begin(), chain.end());
  for (int32_t number = 1; number < data.RecordCount(); ++number) {
    if (freed.contains(number)) continue;
    const std::optional<TQsoRecord> qso = DecodeQso(data.ReadRecord(number));
    if (!qso || IsToBeDeleted(*qso)) continue;
    const int contest = static_cast<int>(qso->Contest);
    // The number comes from the file and may lie beyond the last contest, so it is checked before
    // it is handed on.
    if (contest > static_cast<int>(Contest::BartgSprint)) {
      throw ProgramExit(
          kExitFailure,
          fmt::format("The log {} is of contest number {}, which is not a contest of ZEBU.", name, contest));
    }
    return qso->Contest;
  }
  return std::nullopt;
}

}  // namespace zebu
