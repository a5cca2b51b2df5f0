#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/log/qsorecord.h"
#include "core/notices.h"
#include "core/recfile/dataset.h"
#include "core/recfile/recfileerror.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/files.h"

namespace zebu {

// A contact's place in the data file. It stays the same for as long as the contact is in the log.
enum class RecordNumber : int32_t {};

struct StoredQso {
  RecordNumber number{};
  QsoKey key;  // after a re-index it can be later than the contact's own time
  TQsoRecord qso;
  bool operator==(const StoredQso&) const = default;
};

// A log: the data file <base>.BIN and its index <base>.NDX. It stores contacts and knows no contest.
//
// A failure of either file is fatal: ZEBU.ERR is written, the operator is told "DISK IO ERROR", the files are
// given up without another write, and RecFileError goes on to the program's top.
class TLogFile {
 public:
  static constexpr size_t kKeyLength = 8;

  enum class Opening {
    OpenOrCreate,  // as the logger does
    ReIndexed,     // the same, after copying the data file to <base>.BI2 and building the index anew
    Existing,      // to change a log that must exist
    ReadOnly,      // takes no lock and writes nothing
  };

  // Locks the log; when another program holds it, says who and ends this one (ProgramExit with code 1). An
  // index that is missing, damaged or behind the data file is rebuilt from the data file.
  TLogFile(Files& files, const TUtcClock& clock, const Trace& trace, Notices& notices,
           const std::string& base_name, Opening opening);
  // Closes the files. Every change but PutQsoAt is on disk already; Close() tells of a failure to close.
  ~TLogFile();
  TLogFile(const TLogFile&) = delete;
  TLogFile& operator=(const TLogFile&) = delete;

  // The log's name with another extension: the name of one of its reports.
  std::string LogFileName(std::string_view extension) const;
  static QsoKey KeyOf(const TQsoRecord& qso) { return zebu::KeyOf(qso); }

  int QsoCount();
  // Walking in key order. After Rewind the next step forward gives the first contact and the next step back
  // the last. Records that are not live or do not decode are passed by; at the end there is nothing, and the
  // next step starts again.
  void Rewind();
  std::optional<StoredQso> NextQso();
  std::optional<StoredQso> PrevQso();
  std::vector<StoredQso> ReadAll();

  // Stores the contact under a free key and syncs both files: once this returns, it survives a power cut.
  // The contact's time is cut to the whole minute, and moved 3 s later for each key that is taken.
  StoredQso AddQso(const TQsoRecord& qso);
  // Writes `edited` over that very contact and syncs. A changed date or time gives it a new key, 3 s later
  // for each key that is taken. Nothing, and nothing written, when that contact is no longer in the log.
  std::optional<StoredQso> RewriteQso(const StoredQso& stored, const TQsoRecord& edited);
  // Writes over the live record of that number, for a change that leaves the date and time alone. It is on
  // disk after the next Flush. False when the record is not live; a number beyond the file is fatal.
  bool PutQsoAt(RecordNumber number, const TQsoRecord& qso);
  // Deletes that very contact and syncs; false when it is no longer in the log.
  bool DeleteQso(const StoredQso& stored);
  // The same, for a walk: the next step forward gives the contact that followed it.
  bool DropQso(const StoredQso& stored);

  // The records that hold a contact which cannot be read: a length beyond its field, a band or mode out of
  // range, or the end of the file inside the record. They are kept in the file as they are, and left out of
  // every walk; each walk notes those that it passed by, so after a walk through the whole log (as at every
  // start) all of them are here. Ascending.
  std::vector<int32_t> UnreadableRecords();

  void Flush();
  // Flushes and gives the files up. A failure is fatal as any other.
  void Close();

  // Sets a cleared contact's fields; the band comes from [CURRENT] Band.
  static void ClearQso(TQsoRecord& qso, const TSettingsFile* settings);

 private:
  template <class Work>
  auto Guarded(Work work);
  void DiskIoError(RecFileError& error);
  void OpenOrMake(Opening opening);
  void TakeLock();
  // Builds the index anew from the data file; gives the number of contacts indexed.
  int ReIndex();
  std::optional<StoredQso> Step(bool forward);
  bool IsThere(const StoredQso& stored);

  Files& files_;
  const TUtcClock& clock_;
  const Trace& trace_;
  Notices& notices_;
  std::string base_name_;
  bool read_only_;
  std::unique_ptr<File> lock_;
  std::unique_ptr<TDataSet> data_;
  std::optional<QsoKey> resume_at_;  // after DropQso: the walk goes on from here
  std::set<int32_t> unreadable_;     // the records that walks passed by
};

// The number of the record that a data file of that size ends inside, if it does: RecordCount().
std::optional<int32_t> CutShortRecord(const TRecFile& data, std::optional<int64_t> file_size);
// "2 records could not be read and are left out: 3, 7", for the operator; empty when there are none.
std::string UnreadableNote(const std::vector<int32_t>& numbers);

// The contest of the first live contact in the data file; nothing when there is no such log or contact. A
// contest number outside the table ends the program (ProgramExit with code 1).
std::optional<Contest> LogContestNumber(Files& files, const std::string& base_name);

}  // namespace zebu
