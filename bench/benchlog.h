// A station folder with a Roundup log of many contacts, as a long contest leaves it.
#pragma once

#include <string>

namespace zebu::bench {

// Writes ZEBU.INI and the log BENCH into the folder, which must exist and be empty.
void MakeStation(const std::string& folder, int contacts);

}  // namespace zebu::bench
