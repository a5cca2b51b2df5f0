/*
 * Opens a keyed record file and stores records in it together with the key texts that BuildKey
 * makes from their bytes. OpenOrMake comes first; after it, AddRecord and UpdateRecord each wrap
 * their steps in one BeginChange and CommitChange. A refusal the caller can handle, such as a
 * duplicate key, comes back as an empty or false result with its number in error_. Other failures
 * go to ReportError, which throws.
 */
#include "contest/qtc/isamfile.h"

#include <algorithm>

#include "contest/qtc/qtcrecords.h"
#include "host/text.h"

namespace zebu {

// Call this only once the derived object is fully constructed: a rebuild calls BuildKey, which is
// pure virtual here.
TIsamFile::Opened TIsamFile::OpenOrMake(const std::string& name, int record_length) {
  const bool opened = block_.Open(name);
  if (opened && block_.RecordLength() != record_length) {
    // Not a file of these records: each one written would be cut or read at the wrong places.
    block_.Close();
    error_ = isamerror::kRecordTooShort;
    return Opened::No;
  }
  // An index of other keys is no index of these records, and is built anew as a damaged one is.
  const bool our_keys = opened && std::ranges::equal(block_.Keys(), kQtcKeys, [](IsamKey a, IsamKey b) {
                          return a.length == b.length && a.duplicates == b.duplicates;
                        });
  if (our_keys) return Opened::AsFound;
  if (opened || block_.Error() == isamerror::kRebuildIndex) {
    const auto build = [this](const std::string& record, int key) { return BuildKey(record, key); };
    if (block_.Rebuild(name, record_length, kQtcKeys, build, true) && block_.Open(name))
      return Opened::Rebuilt;
  } else if (block_.Error() == isamerror::kNoDataFile) {
    if (block_.Create(name, record_length, kQtcKeys) && block_.Open(name)) return Opened::Created;
  }
  error_ = block_.Error();
  return Opened::No;
}

void TIsamFile::ReportError(int error) {
  error_ = error;
  trace_.TraceLine(trace_prefix_ + std::to_string(error));
  block_.Close();
  // A failed read or write says why under the number: a full disk, say.
  const std::string why = error == isamerror::kIoFailure ? Cut(block_.IoReason(), 48) : "";
  const std::string closing = "The log is closed and the program ends.";
  notices_.MessageBox4("SEVERE ERROR", "QTC file " + block_.Name() + ": error " + std::to_string(error),
                       why.empty() ? closing : why, why.empty() ? "" : closing);
  throw IsamFatal(block_.Name() + ": error " + std::to_string(error), error);
}

// Error class 1 passes as an ordinary miss, so the caller gets the empty entry; a failure of
// another class doesn't return.
std::optional<IsamEntry> TIsamFile::Checked(std::optional<IsamEntry> entry) {
  if (!block_.Succeeded() && IsamErrorClass(block_.Error()) != 1) ReportError(block_.Error());
  return entry;
}

std::string TIsamFile::ReadRecord(int32_t ref) {
  const std::optional<std::string> record = block_.GetRecord(ref);
  if (!record) ReportError(block_.Error());
  return *record;
}

std::optional<int32_t> TIsamFile::AddRecord(const std::string& record) {
  block_.BeginChange();
  const std::optional<int32_t> ref = block_.AddRecord(record);
  for (int key = 1; ref && key <= block_.KeyCount(); ++key) {
    if (!block_.AddKey(key, *ref, BuildKey(record, key).substr(0, 30))) break;
  }
  // The step's error is taken before the commit and goes first; the commit's own number is used
  // only when the steps gave none.
  const int error = block_.Error();
  // A failed step leaves the whole change unwritten.
  if (!block_.CommitChange() || error != 0) {
    error_ = error != 0 ? error : block_.Error();
    if (error_ == isamerror::kDuplicateKey) return std::nullopt;
    ReportError(error_);
  }
  return ref;
}

bool TIsamFile::UpdateRecord(int32_t ref, const std::string& before, const std::string& now) {
  if (now == before) return true;
  const std::string stored = ReadRecord(ref);
  // Live is encoded first, so these four bytes are zero in a record that still counts; anything
  // else there means deleted.
  if (stored.substr(0, 4) != std::string(4, '\0')) {
    error_ = 8102;
    return false;
  }
  if (stored.substr(0, before.size()) != before.substr(0, stored.size())) {
    error_ = 8101;
    return false;
  }
  block_.BeginChange();
  for (int key = 1; key <= block_.KeyCount() && block_.Succeeded(); ++key) {
    const std::string old_text = BuildKey(before, key).substr(0, 30);
    const std::string new_text = BuildKey(now, key).substr(0, 30);
    // A group whose call alone changed keeps its key-1 entry and has only key 2 replaced.
    if (old_text == new_text) continue;
    if (block_.DeleteKey(key, ref, old_text)) block_.AddKey(key, ref, new_text);
  }
  if (block_.Succeeded()) block_.PutRecord(ref, now);
  const int error = block_.Error();
  if (!block_.CommitChange() || error != 0) {
    error_ = error != 0 ? error : block_.Error();
    // Renumbering group 007 to 008 when 008 is taken ends here: the file keeps 007 and the
    // operator can try again.
    if (error_ == isamerror::kDuplicateKey) return false;
    ReportError(error_);
  }
  return true;
}

}  // namespace zebu
