#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/log/qsorecord.h"
#include "core/notices.h"
#include "core/trace.h"
#include "host/files.h"

namespace zebu {

// A contact's place in the data file. It stays the same for as long as the contact is in the log.
enum class RecordNumber : int32_t {};

struct StoredQso {
  RecordNumber number{};
  QsoKey key;  // after a re-index it can be later than the contact's own time
  TQsoRecord qso;
};

// A log: the data file <base>.BIN and its index <base>.NDX. It stores contacts and knows no contest.
// A failure of either file is fatal: it throws RecFileError (see recfile/).
class TLogFile {
 public:
  enum class Opening {
    OpenOrCreate,  // as the logger does
    ReIndexed,     // the same, after copying the data file to <base>.BI2 and building the index anew
    Existing,      // to change a log that must exist
    ReadOnly,      // takes no lock and writes nothing
  };

  // Locks the log; when another program holds it, says who and ends this one. An index that is missing,
  // damaged or behind the data file is rebuilt.
  TLogFile(Files& files, const Trace& trace, Notices& notices, const std::string& base_name, Opening opening);
  ~TLogFile();

  // The log's name with another extension: the name of one of its reports.
  std::string LogFileName(std::string_view extension) const;

  int QsoCount() const;
  // Every contact, in key order.
  std::vector<StoredQso> ReadAll();

  // Stores the contact under a free key and syncs both files: once this returns, it survives a power cut.
  // The contact's time is moved to the second that it was stored under.
  StoredQso AddQso(const TQsoRecord& qso);

  // These three are certain to be on disk only after Flush.
  // Writes `edited` over that very contact. A changed date or time gives it a new key, and a time 3 s later
  // for each key that is taken.
  StoredQso RewriteQso(const StoredQso& stored, const TQsoRecord& edited);
  // The same for a change that leaves the date and time alone.
  void PutQsoAt(RecordNumber number, const TQsoRecord& qso);
  void DeleteQso(const StoredQso& stored);

  void Flush();
};

// The contest of the first live contact of a log; nothing when there is no such log or contact.
std::optional<Contest> LogContestNumber(Files& files, const std::string& base_name);

}  // namespace zebu
