// The common head of a contact's line in the contest-entry file.
#pragma once

#include <string>
#include <string_view>

#include "core/log/qsorecord.h"

namespace zebu {

// " 3580 RY 2026-03-07 1405 DL1ABC        ": the frequency of the band, the mode, the date and time (a time
// of 86400 s or more on the next day) and the own call in 13 columns, then a blank. Each contest's view adds
// its exchange.
std::string EntryFileLineHead(const TQsoRecord& qso, std::string_view own_call);

}  // namespace zebu
