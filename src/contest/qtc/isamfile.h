// One QTC fileblock with the program's policy over it: a record is added or rewritten together with its keys
// as one change, and any failure but "not found" tells the operator and ends the program through IsamFatal,
// which closes the log on its way out.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "contest/qtc/qtcrecords.h"
#include "core/isam/fileblock.h"
#include "core/notices.h"
#include "core/trace.h"

namespace zebu {

// A QTC file that can't be trusted any more. The program ends with a failure code.
class IsamFatal : public std::runtime_error {
 public:
  IsamFatal(const std::string& text, int error) : std::runtime_error(text), error_(error) {}
  int IsamError() const { return error_; }

 private:
  int error_;
};

class TIsamFile {
 public:
  TIsamFile(Files& files, const Trace& trace, Notices& notices, std::string trace_prefix)
      : block_(files), trace_(trace), notices_(notices), trace_prefix_(std::move(trace_prefix)) {}
  virtual ~TIsamFile() = default;

  enum class Opened { No, AsFound, Created, Rebuilt };
  // Opens the fileblock; a missing one is made, one without a sound index of the QTC keys is rebuilt.
  // Opened::No, with the error in IsamError(), when it can't be opened or its records are not `record_length`
  // long (10020).
  Opened OpenOrMake(const std::string& name, int record_length);

  // Adds the record and its keys; nothing when the key-1 text is there already (IsamError() 10230).
  std::optional<int32_t> AddRecord(const std::string& record);
  // Rewrites the record and the keys that changed; nothing is written when `now` equals `before`. False
  // when the stored record is no longer `before` (8101) or is deleted (8102).
  bool UpdateRecord(int32_t ref, const std::string& before, const std::string& now);
  std::string ReadRecord(int32_t ref);

  // Key walks; nothing when there is no such entry.
  std::optional<IsamEntry> FindKey(int key, const std::string& text) {
    return Checked(block_.FindKey(key, text));
  }
  std::optional<IsamEntry> NextKey(int key) { return Checked(block_.NextKey(key)); }
  std::optional<IsamEntry> NextDiffKey(int key, const std::string& text) {
    return Checked(block_.NextDiffKey(key, text));
  }
  std::optional<IsamEntry> PrevDiffKey(int key, const std::string& text) {
    return Checked(block_.PrevDiffKey(key, text));
  }
  // Every record in key-1 order, from the first whatever its number.
  template <class Visit>
  void ForEachInOrder(Visit visit) {
    for (std::optional<IsamEntry> entry = NextDiffKey(1, ""); entry; entry = NextDiffKey(1, entry->text))
      visit(entry->ref, ReadRecord(entry->ref));
  }
  // The records of one call, through key 2.
  template <class Visit>
  void ForEachOfCall(const std::string& call, Visit visit) {
    std::optional<IsamEntry> entry = FindKey(2, call);
    while (entry && entry->text == call) {
      visit(entry->ref, ReadRecord(entry->ref));
      entry = NextKey(2);
    }
  }

  int32_t UsedRecs() const { return block_.UsedRecords(); }
  int IsamError() const { return error_; }

 protected:
  virtual std::string BuildKey(const std::string& record, int key) const = 0;
  // Tells the trace and the operator, and ends the program.
  [[noreturn]] void ReportError(int error);

 private:
  std::optional<IsamEntry> Checked(std::optional<IsamEntry> entry);

  TFileBlock block_;
  const Trace& trace_;
  Notices& notices_;
  std::string trace_prefix_;
  int error_ = 0;
};

}  // namespace zebu
