/*
 * Converts short texts and numbers for display and settings; ClampAutoCr alone has a side effect,
 * as it writes a value that is out of range back to the settings.
 */
#include "core/helpers.h"

#include <array>

#include "host/text.h"

namespace zebu {

Band BandIndexOfText(std::string_view text) {
  constexpr std::array<std::pair<std::string_view, Band>, 5> kMegahertz = {
      {{"3", Band::M80}, {"7", Band::M40}, {"14", Band::M20}, {"21", Band::M15}, {"28", Band::M10}}};
  // "  7040.0", with two blanks in front, gives "7" and so 40 m; " 14025.0" gives "14".
  const std::string megahertz = Trim(text.substr(0, 3));
  for (const auto& [digits, band] : kMegahertz) {
    if (megahertz == digits) return band;
  }
  return Band::M20;
}

std::string RomanNumeral(int number) {
  constexpr std::array<std::string_view, 12> kNumerals = {"I",   "II",   "III", "IV", "V",  "VI",
                                                          "VII", "VIII", "IX",  "X",  "XI", "XII"};
  if (number < 1 || number > 12) return {};
  return std::string(kNumerals[static_cast<size_t>(number - 1)]);
}

std::string CtrlToCaret(std::string_view text) {
  std::string result;
  for (char ch : text) {
    if (ch >= 1 && ch <= 27) {
      result += '^';
      result += static_cast<char>(ch + 64);
    } else {
      result += ch;
    }
  }
  return result;
}

std::string CaretToCtrl(std::string_view text) {
  const std::string cut = Cut(text, 10);
  std::string result;
  for (size_t i = 0; i < cut.size(); ++i) {
    if (cut[i] == '^' && i + 1 < cut.size() && cut[i + 1] >= 'A' && cut[i + 1] <= ']') {
      // The increment consumes the letter as well: "^M" becomes 77 - 64 = 13. A caret without a
      // partner in range stays as it is.
      result += static_cast<char>(cut[++i] - 64);
    } else {
      result += cut[i];
    }
  }
  return result;
}

void ClampAutoCr(TSettingsFile& settings, int screen_columns) {
  int auto_cr = settings.GetByte("AutoCr", "PROFILE", screen_columns - 17);
  if (auto_cr < 20) {
    auto_cr = 20;
    settings.SetString("AutoCr", "PROFILE", "20");
  }
  // On 80 columns the limit is 67, and the default of 63 taken above lies within it.
  if (auto_cr > screen_columns - 13)
    settings.SetString("AutoCr", "PROFILE", std::to_string(screen_columns - 13));
}

}  // namespace zebu
