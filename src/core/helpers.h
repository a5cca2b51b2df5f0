// Small conversions that many parts of the programs share.
#pragma once

#include <string>
#include <string_view>

#include "core/band.h"
#include "core/settingsfile.h"

namespace zebu {

// The band of a frequency in kHz whose first three characters hold the megahertz, as cluster spots have it
// right-aligned in eight: "   7040.0" is 40 m. Anything else is 20 m.
Band BandIndexOfText(std::string_view text);

// "I" to "XII".
std::string RomanNumeral(int number);

// Control characters 1 to 27 as "^" and a letter, and back ("^M" is a carriage return).
std::string CtrlToCaret(std::string_view text);
std::string CaretToCtrl(std::string_view text);

// [PROFILE] AutoCr, the column at which a received blank starts a new line, kept within 20 .. columns - 13.
void ClampAutoCr(TSettingsFile& settings, int screen_columns);

}  // namespace zebu
