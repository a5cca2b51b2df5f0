/*
 * Works on byte strings without regard to locale: changes case, trims, cuts, pads, splits, joins
 * and reads whole numbers. No function keeps state, so the order of calls does not matter. The
 * larger ones rest on the smaller: Words and Lines clean up what Split returns, and both number
 * readers end in ParseDigits, which sees bare digits only.
 */
#include "host/text.h"

#include <algorithm>
#include <charconv>

namespace zebu {
namespace {

// from_chars would take a minus itself, so it is refused here; otherwise "--5" would come out of
// ParseDecimal as 5. Empty text, a left-over character or a value too big for int64_t gives
// nothing.
std::optional<int64_t> ParseDigits(std::string_view digits, int base) {
  if (digits.starts_with('-')) return std::nullopt;
  int64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& ch : result) ch = Upper(ch);
  return result;
}

std::string Lower(std::string_view text) {
  std::string result(text);
  for (char& ch : result) ch = Lower(ch);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Upper(x) == Upper(y); });
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// all_of holds for an empty text, hence the separate test.
bool AllDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigit); }

std::string Trim(std::string_view text) {
  const auto is_space = [](char ch) { return ch == ' ' || IsControl(ch); };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string TrimTrailingBlanks(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return std::string(text);
}

std::string Cut(std::string_view text, size_t width) { return std::string(text.substr(0, width)); }

std::string PadRight(std::string_view text, size_t width) {
  std::string result(text);
  if (result.size() < width) result.resize(width, ' ');
  return result;
}

std::string PadLeft(std::string_view text, size_t width, char fill) {
  // The min keeps the unsigned difference from wrapping: width 3 and a text of 5 give no fill.
  return std::string(width - std::min(width, text.size()), fill).append(text);
}

std::string Fit(std::string_view text, size_t width) { return PadRight(text.substr(0, width), width); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const size_t end = text.find(separator);
    // With no separator left, end is npos and substr takes the rest. So there is at least one
    // piece: "a,,b" gives three, an empty text gives one empty piece.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words = Split(text, ' ');
  std::erase(words, "");
  return words;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines = Split(text.substr(0, text.find('\x1A')), '\n');
  // A final line end leaves one empty piece, which is no line. Only that one goes: "a\n\n" gives
  // "a" and an empty line.
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so an empty or repeated piece still gets its separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::optional<int64_t> ParseDecimal(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  const std::optional<int64_t> value = ParseDigits(digits, 10);
  // The magnitude is read first, so the lowest int64_t cannot be read: its magnitude overflows.
  if (value && negative) return -*value;
  return value;
}

std::optional<int64_t> ParseNumber(std::string_view text) {
  const std::string upper = Upper(Trim(text));
  const std::string_view number = upper;
  if (number.starts_with('$')) return ParseDigits(number.substr(1), 16);
  if (number.starts_with("0X")) return ParseDigits(number.substr(2), 16);
  // "1FH" gives 31. The hexadecimal forms take no sign, so "-1FH" gives nothing.
  if (number.ends_with('H')) return ParseDigits(number.substr(0, number.size() - 1), 16);
  return ParseDecimal(number);
}

}  // namespace zebu
