// Code page 437, the character set of every text inside the system, and UTF-8, that of the host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zebu {

// The Unicode character that shows a byte; 0 to 31 and 127 are the PC's glyphs, never control codes.
char32_t GlyphOf(char ch);
// The byte whose glyph is this character; nothing where code page 437 has none.
std::optional<char> Cp437Of(char32_t code_point);

// Every byte becomes its glyph, but for the line ends and tabs in `kept`.
std::string Cp437ToUtf8(std::string_view text, std::string_view kept = "\n\r\t");
// A character without a place in code page 437 becomes "?"; so does a broken sequence.
std::string Utf8ToCp437(std::string_view text);

// The first character of UTF-8 text: its code point and length. Length 0 when the text ends inside the
// character; a broken sequence gives nothing with length 1.
struct Utf8Char {
  std::optional<char32_t> code_point;
  size_t length = 0;
};
Utf8Char FirstUtf8Char(std::string_view text);

}  // namespace zebu
