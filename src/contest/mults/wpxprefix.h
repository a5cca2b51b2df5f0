// WPX prefixes: the prefix of a call as the WPX rules count it, and the prefixes worked, each with the number
// of contacts that gave it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/notices.h"
#include "host/files.h"

namespace zebu {

// W1AW gives W1, N6XYZ/P N6, W1AW/3 W3, F/DL1ABC F0, 4U1UN 4U1, XYZW XY0; a maritime mobile has none.
std::string WpxPrefix(std::string_view call);

class TPrefixList {
 public:
  // True when the prefix is new; a known one counts one contact more (254 at most). An empty prefix adds
  // nothing.
  bool Add(std::string_view prefix);
  // One contact less; at none the prefix leaves the list.
  void Remove(std::string_view prefix);
  bool Find(std::string_view prefix) const { return counts_.contains(std::string(prefix)); }
  int64_t Count() const { return static_cast<int64_t>(counts_.size()); }
  // The first prefix in order with the highest count; empty and 0 for an empty list.
  std::pair<std::string, int> MostWorked() const;
  void Clear() { counts_.clear(); }
  const std::map<std::string, int>& Prefixes() const { return counts_; }

 private:
  std::map<std::string, int> counts_;
};

// <log>.WPX: pages of ten columns by 50 rows, filled column by column.
std::string PrefixSheetText(const TPrefixList& prefixes);
void WritePrefixSheet(Files& files, Notices& notices, std::string_view file_name,
                      const TPrefixList& prefixes);

}  // namespace zebu
