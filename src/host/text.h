// Plain string work. Texts are bytes of code page 437; only the letters A to Z have a case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zebu {

constexpr bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
constexpr bool IsUpper(char ch) { return ch >= 'A' && ch <= 'Z'; }
constexpr bool IsLower(char ch) { return ch >= 'a' && ch <= 'z'; }
constexpr bool IsLetter(char ch) { return IsUpper(ch) || IsLower(ch); }
constexpr bool IsControl(char ch) { return static_cast<unsigned char>(ch) < ' '; }
constexpr char Upper(char ch) { return IsLower(ch) ? static_cast<char>(ch - 'a' + 'A') : ch; }
constexpr char Lower(char ch) { return IsUpper(ch) ? static_cast<char>(ch - 'A' + 'a') : ch; }

std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
// One digit or more, and nothing else.
bool AllDigits(std::string_view text);

// Without the blanks and control characters at both ends.
std::string Trim(std::string_view text);
// Without the blanks at the end.
std::string TrimTrailingBlanks(std::string_view text);

// At most the first `width` characters.
std::string Cut(std::string_view text, size_t width);
// Filled up to `width` on the right, or on the left; a longer text stays whole.
std::string PadRight(std::string_view text, size_t width);
std::string PadLeft(std::string_view text, size_t width, char fill = ' ');
// Exactly `width` characters: padded on the right or cut.
std::string Fit(std::string_view text, size_t width);

// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
// The words between blanks.
std::vector<std::string> Words(std::string_view text);
// The lines of a text with CR LF or LF line ends, up to a Ctrl-Z that ends it.
std::vector<std::string> Lines(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// A whole number with an optional sign, blanks around it allowed.
std::optional<int64_t> ParseDecimal(std::string_view text);
// The same, or hexadecimal written as $1F, 1FH or 0x1F.
std::optional<int64_t> ParseNumber(std::string_view text);

}  // namespace zebu
