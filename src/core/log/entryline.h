// The common head of a contact's line in the contest-entry file.
#pragma once

#include <string>
#include <string_view>

#include "core/log/qsorecord.h"

namespace zebu {

// A column of the line: the text padded with blanks to `width`. A text that does not fit stays whole, with
// a blank after it, so that it never runs into the next column.
std::string EntryColumn(std::string_view text, size_t width);

// The received or sent RS as an RST with tone 9, and a blank: "599 ".
std::string EntryRst(uint8_t rs);

// " 3580 RY 2026-03-07 1405 DL1ABC        ": the frequency of the band, the mode, the date and time (a time
// of 86400 s or more on the next day) and the own call in 13 columns, then a blank. Each contest's view adds
// its exchange.
std::string EntryFileLineHead(const TQsoRecord& qso, std::string_view own_call);

// The same head with the own call in 11 columns and no blank of its own after them, for the lines whose
// exchange starts right there. A call of 11 characters or more stays whole, with one blank after it.
std::string EntryFileLineNarrowHead(const TQsoRecord& qso, std::string_view own_call);

}  // namespace zebu
