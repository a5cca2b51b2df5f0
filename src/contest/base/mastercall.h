// The master call list: the known contest calls of MASTER.CAL, which the call catcher and the super check
// partial use to recognise calls that are not yet in the log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/notices.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/files.h"

namespace zebu {

class TMasterList {
 public:
  static constexpr int kMostMatches = 100;

  // An empty list, as without MASTER.CAL.
  TMasterList() = default;
  // The calls of a MASTER.CAL text: one to a line, of which the first 25 characters count, upper-cased and
  // trimmed, cut to 12; empty lines are passed over and duplicates stay.
  explicit TMasterList(std::string_view text);

  size_t Count() const { return offsets_.size(); }
  std::string_view CallAt(size_t place) const;

  // Whether the call, trimmed, is in the list.
  bool Contains(std::string_view call) const;
  // Keeps the first 100 calls in list order that hold the text anywhere.
  void PartialSearch(std::string_view text);
  int MatchCount() const { return static_cast<int>(matches_.size()); }
  // Match 1 is the first; "ERROR" past the last one.
  std::string MatchAt(int number) const;

 private:
  std::string calls_;              // every call, one after the other
  std::vector<uint32_t> offsets_;  // where each call starts in calls_, in list order
  std::vector<uint32_t> sorted_;   // places in order of the calls, where the list itself is not in that order
  std::vector<std::string> matches_;
};

// The list from MASTER.CAL, or an empty one when the file is missing or [PERFORMANCE] UseMasterFile is off.
// Says in the receive window and the trace how many calls it holds.
std::unique_ptr<TMasterList> CreateMasterList(Files& files, const TSettingsFile& settings, Notices& notices,
                                              const Trace* trace, std::string_view name = "MASTER.CAL");

}  // namespace zebu
