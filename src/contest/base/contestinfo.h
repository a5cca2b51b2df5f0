// The 21 contest types by number: their names, ids and country files.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/log/qsorecord.h"

namespace zebu {

enum class CountryFiles : uint8_t { Arrl, Cqww };

struct ContestInfo {
  Contest number;
  std::string_view name;  // 18 characters, padded with blanks
  std::string_view id;    // four letters, the section of DEFAULT.INI
  CountryFiles country_files;
};

std::span<const ContestInfo> AllContests();
// Nothing for a number outside the table.
std::optional<ContestInfo> InfoOf(Contest contest);
// The contest whose trimmed name is exactly the text; ARRL RTTY Roundup when none is.
Contest ContestNumberOf(std::string_view name);

}  // namespace zebu
