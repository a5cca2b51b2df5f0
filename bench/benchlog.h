// A station folder with the log of many contacts of one contest, as a long contest leaves it.
#pragma once

#include <string>

#include "core/log/qsorecord.h"

namespace zebu::bench {

// Writes ZEBU.INI and the log BENCH into the folder, which must exist and be empty.
void MakeStation(const std::string& folder, int contacts, Contest contest = Contest::ArrlRoundup);

}  // namespace zebu::bench
