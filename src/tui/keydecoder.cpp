/*
 * Turns the bytes a terminal sends into PC key words and clicks, one key for each call of
 * DecodeKey. A byte other than Esc goes to PlainKey; Esc with "[" or "O" goes to EscapeSequence,
 * which cuts out the parameters and passes them with the final byte to CsiEvent or Ss3Event. No
 * state is kept between calls: length 0 asks the caller to come back with the same bytes and more,
 * and a length without an event means bytes to drop. With `timed_out` set, the functions settle
 * for the bytes they have.
 */
#include "tui/keydecoder.h"

#include <array>
#include <charconv>
#include <vector>

#include "host/cp437.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr char kEsc = '\x1b';

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// m = 1 + Shift 1 + Alt 2 + Ctrl 4; kitty's Caps Lock (64) and Num Lock (128) and the Super, Hyper and Meta
// keys are left out.
Modifiers ModifiersOf(int m) {
  // A missing modifier number reaches this as 1, and 0 is taken the same way: nothing held. With m
  // = 6 the bits are 5, so Shift and Ctrl are held.
  const int bits = m > 0 ? m - 1 : 0;
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// The keys without a character, each with its PC key word plain, with Shift, with Ctrl and with Alt.
enum class Named {
  Up,
  Down,
  Right,
  Left,
  Begin,
  Home,
  End,
  PgUp,
  PgDn,
  Ins,
  Del,
  Tab,
  Enter,
  Backspace,
  Esc
};

struct NamedWords {
  uint16_t plain, shift, ctrl, alt;
};

// Indexed by the value of Named, so the rows must keep the order of the enumeration; WithAlt also
// goes the other way, from row number to Named. Shift changes the word in the Tab row alone.
constexpr std::array<NamedWords, 15> kNamedWords = {{
    {0x4800, 0x4800, 0x8D00, 0x9800},  // Up
    {0x5000, 0x5000, 0x9100, 0xA000},  // Down
    {0x4D00, 0x4D00, 0x7400, 0x9D00},  // Right
    {0x4B00, 0x4B00, 0x7300, 0x9B00},  // Left
    {0x4C00, 0x4C00, 0x8F00, 0x9C00},  // Begin, the keypad's 5
    {0x4700, 0x4700, 0x7700, 0x9700},  // Home
    {0x4F00, 0x4F00, 0x7500, 0x9F00},  // End
    {0x4900, 0x4900, 0x8400, 0x9900},  // PgUp
    {0x5100, 0x5100, 0x7600, 0xA100},  // PgDn
    {0x5200, 0x5200, 0x9200, 0xA200},  // Ins
    {0x5300, 0x5300, 0x9300, 0xA300},  // Del
    {0x0F09, 0x0F00, 0x9400, 0xA500},  // Tab
    {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},  // Enter
    {0x0E08, 0x0E08, 0x0E7F, 0x0E00},  // Backspace
    {0x011B, 0x011B, 0x011B, 0x0100},  // Esc
}};

// With Ctrl and Alt both, the PC has no word of its own; Alt is taken.
KeyWord NamedKey(Named key, Modifiers held) {
  const NamedWords& words = kNamedWords[static_cast<size_t>(key)];
  if (held.alt) return KeyWord{words.alt};
  if (held.ctrl) return KeyWord{words.ctrl};
  if (held.shift) return KeyWord{words.shift};
  return KeyWord{words.plain};
}

KeyWord FunctionKey(int n, Modifiers held) {
  if (held.alt) return keys::AltF(n);
  if (held.ctrl) return keys::CtrlF(n);
  if (held.shift) return keys::ShiftF(n);
  return keys::F(n);
}

// Ctrl with a key that has no control character of its own: the character as it is.
std::optional<KeyWord> CtrlCharacter(char ch) {
  if (IsLetter(ch)) return keys::Ctrl(ch);
  switch (ch) {
    case '[': return MakeKey(0x1A, '\x1b');
    case '\\': return MakeKey(0x2B, '\x1c');
    case ']': return MakeKey(0x1B, '\x1d');
    case '6':
    case '^': return MakeKey(0x07, '\x1e');
    case '-':
    case '_': return MakeKey(0x0C, '\x1f');
    case '2':
    case '@':
    case ' ': return MakeKey(0x03, 0);
    default: return std::nullopt;
  }
}

// A character typed with modifiers, in code page 437.
std::optional<KeyWord> CharacterKey(char ch, Modifiers held) {
  // An Alt word consists of the scan code alone, so a character that is not on the US layout goes
  // on below and comes out as itself. Ctrl-5, which has no control character, likewise ends as the
  // plain 0x0635.
  if (held.alt && ScanCodeOf(ch) != 0) return keys::Alt(ch);
  if (held.ctrl) {
    if (const std::optional<KeyWord> key = CtrlCharacter(ch)) return key;
  }
  return MakeKey(ScanCodeOf(ch), ch);
}

// A key that kitty or modifyOtherKeys names by its Unicode code.
std::optional<KeyWord> CodedKey(uint32_t code, Modifiers held, bool num_lock) {
  // These must be caught before the general case at the end, where 13 would become 0x000D instead
  // of 0x1C0D and the Ctrl and Alt words of kNamedWords would be missed.
  switch (code) {
    case 27: return NamedKey(Named::Esc, held);
    case 13: return NamedKey(Named::Enter, held);
    case 9: return NamedKey(Named::Tab, held);
    case 8:
    case 127: return NamedKey(Named::Backspace, held);
    default: break;
  }
  // The keypad: 0 to 9, then . / * - + Enter = , and the cursor keys of its second layer.
  if (code >= 57399 && code <= 57427) {
    constexpr Named kDigitKeys[] = {Named::Ins,   Named::End,   Named::Down, Named::PgDn, Named::Left,
                                    Named::Begin, Named::Right, Named::Home, Named::Up,   Named::PgUp};
    constexpr Named kSecondLayer[] = {Named::Left, Named::Right, Named::Up,   Named::Down,
                                      Named::PgUp, Named::PgDn,  Named::Home, Named::End,
                                      Named::Ins,  Named::Del,   Named::Begin};
    const uint32_t index = code - 57399;
    if (index <= 9) {
      // Num Lock chooses between digit and cursor key unless Alt or Ctrl is held. Code 57406 has
      // index 7: 0x4737 with Num Lock, 0x4700 (Home) without it, 0x9700 with Alt.
      if (num_lock && !held.alt && !held.ctrl) {
        constexpr uint8_t kScan[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
        return MakeKey(kScan[index], static_cast<char>('0' + index));
      }
      return NamedKey(kDigitKeys[index], held);
    }
    switch (index) {
      case 10: return num_lock && !held.alt && !held.ctrl ? MakeKey(0x53, '.') : NamedKey(Named::Del, held);
      case 11: return held.alt ? MakeKey(0xA4) : held.ctrl ? MakeKey(0x95) : MakeKey(0x35, '/');
      case 12: return held.alt ? MakeKey(0x37) : keys::GreyStar;
      case 13: return held.alt ? MakeKey(0x4A) : held.ctrl ? MakeKey(0x8E) : keys::GreyMinus;
      case 14: return held.alt ? MakeKey(0x4E) : held.ctrl ? MakeKey(0x90) : keys::GreyPlus;
      case 15: return NamedKey(Named::Enter, held);
      case 16: return keys::Char('=');
      case 17: return keys::Char(',');
      // The range check above leaves 18 to 28 for this case, which matches the eleven entries of
      // kSecondLayer.
      default: return NamedKey(kSecondLayer[index - 18], held);
    }
  }
  if (code >= 57344) return std::nullopt;  // kitty's other keys: locks, media, modifiers alone
  std::optional<char> ch = code < 0x80 ? std::optional<char>(static_cast<char>(code)) : Cp437Of(code);
  if (!ch) return std::nullopt;
  return CharacterKey(*ch, held);
}

// The parameters of a control sequence: numbers between ";", each perhaps with sub-numbers after ":".
struct Parameters {
  std::vector<std::vector<int>> numbers;
  char prefix = 0;  // "<", "?", ">" or "=" before them

  // A number that is absent, empty or negative gives `otherwise`, so each caller names its own
  // default. For "97:65;2", Get(0) is 97, Get(0, -1, 1) is 65, Get(1) is 2 and Get(2) is 1.
  int Get(size_t index, int otherwise = 1, size_t sub = 0) const {
    if (index >= numbers.size() || sub >= numbers[index].size() || numbers[index][sub] < 0) return otherwise;
    return numbers[index][sub];
  }
};

Parameters ParametersOf(std::string_view text) {
  Parameters parameters;
  if (!text.empty() && text[0] >= '<' && text[0] <= '?') {
    parameters.prefix = text[0];
    text.remove_prefix(1);
  }
  if (text.empty()) return parameters;
  for (;;) {
    const size_t end = text.find(';');
    std::string_view field = text.substr(0, end);
    std::vector<int> subs;
    for (;;) {
      const size_t colon = field.find(':');
      const std::string_view digits = field.substr(0, colon);
      // -1 stands for a number that is not there. from_chars leaves the value alone when it finds
      // no digits or the number does not fit an int, so Get supplies the default then too.
      int value = -1;
      if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), value);
      subs.push_back(value);
      if (colon == std::string_view::npos) break;
      field.remove_prefix(colon + 1);
    }
    parameters.numbers.push_back(subs);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parameters;
}

std::optional<KeyEvent> Key(std::optional<KeyWord> key) {
  if (!key) return std::nullopt;
  return KeyEvent{*key, {}};
}

// The low two bits name the button: 0 is left, 2 is right; the middle button (1) and a release in
// the old form (3) give nothing. The modifier bits 4, 8 and 16 are not looked at, so 16, a left
// click with Ctrl, is a plain left click. Column comes before row here, but Point takes the row
// first.
std::optional<KeyEvent> Click(int button, int column, int row) {
  if ((button & (32 | 64)) != 0) return std::nullopt;  // motion and the wheel
  switch (button & 3) {
    case 0: return KeyEvent{keys::LeftClick, {row, column}};
    case 2: return KeyEvent{keys::RightClick, {row, column}};
    default: return std::nullopt;
  }
}

std::optional<KeyWord> TildeKey(int number, Modifiers held) {
  switch (number) {
    case 1:
    case 7: return NamedKey(Named::Home, held);
    case 2: return NamedKey(Named::Ins, held);
    case 3: return NamedKey(Named::Del, held);
    case 4:
    case 8: return NamedKey(Named::End, held);
    case 5: return NamedKey(Named::PgUp, held);
    case 6: return NamedKey(Named::PgDn, held);
    // The numbering skips 16 and 22, so the offset grows: 15 is F5, 17 is F6, 21 is F10 and 23 is
    // F11.
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return FunctionKey(number - 10, held);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return FunctionKey(number - 11, held);
    case 23:
    case 24: return FunctionKey(number - 12, held);
    // The Linux console's Shift-F3 to Shift-F10 (its Shift-F1 and F2 are F11 and F12).
    case 25:
    case 26: return keys::ShiftF(number - 22);
    // Gaps at 27 and 30 shift the offset again: 26 is Shift-F4, 28 is Shift-F5 and 31 is Shift-F7.
    case 28:
    case 29: return keys::ShiftF(number - 23);
    case 31:
    case 32:
    case 33:
    case 34: return keys::ShiftF(number - 24);
    default: return std::nullopt;
  }
}

std::optional<KeyWord> FinalKey(char final, Modifiers held) {
  switch (final) {
    case 'A': return NamedKey(Named::Up, held);
    case 'B': return NamedKey(Named::Down, held);
    case 'C': return NamedKey(Named::Right, held);
    case 'D': return NamedKey(Named::Left, held);
    case 'E': return NamedKey(Named::Begin, held);
    case 'H': return NamedKey(Named::Home, held);
    case 'F': return NamedKey(Named::End, held);
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return FunctionKey(final - 'P' + 1, held);
    case 'Z': return keys::ShiftTab;
    default: return std::nullopt;
  }
}

std::optional<KeyEvent> CsiEvent(const Parameters& parameters, char final) {
  if (parameters.prefix == '<') {
    if (final != 'M') return std::nullopt;  // a release
    return Click(parameters.Get(0, 0), parameters.Get(1), parameters.Get(2));
  }
  if (parameters.prefix != 0) return std::nullopt;
  if (final == 'u') {
    const int m = parameters.Get(1);
    // The event type is a sub-number of the modifiers: "97;1:3u" is the release of "a" and gives
    // nothing, while a repeat (2) counts as one more press.
    const int event_type = parameters.Get(1, 1, 1);
    if (event_type == 3) return std::nullopt;
    const Modifiers held = ModifiersOf(m);
    const bool num_lock = ((m - 1) & 128) != 0;
    int code = parameters.Get(0, 0);
    // The sub-number of the code is the character with Shift: "97:65;2u" takes 65 and gives "A",
    // 0x1E41. Without it the code stays 97.
    if (held.shift && parameters.Get(0, -1, 1) > 0) code = parameters.Get(0, -1, 1);
    return Key(CodedKey(static_cast<uint32_t>(code), held, num_lock));
  }
  if (final == '~') {
    const int number = parameters.Get(0, 0);
    // In this form the character is the third number: "27;5;105~" is Ctrl with "i" and gives
    // 0x1709.
    if (number == 27) {
      return Key(
          CodedKey(static_cast<uint32_t>(parameters.Get(2, 0)), ModifiersOf(parameters.Get(1)), false));
    }
    return Key(TildeKey(number, ModifiersOf(parameters.Get(1))));
  }
  // The answer to a cursor position query ends in R as well, so "24;80R" is dropped. With 1 as the
  // first number, as in "1;5R", it is read as F3 with modifiers, here Ctrl-F3.
  if (final == 'R' && parameters.numbers.size() == 2 && parameters.Get(0) != 1) return std::nullopt;
  return Key(FinalKey(final, ModifiersOf(parameters.Get(1))));
}

std::optional<KeyEvent> Ss3Event(std::string_view digits, char final) {
  const Parameters parameters = ParametersOf(digits);
  // The modifiers are the second number in "1;5P" but the first in "5P"; with no digits at all Get
  // falls back to 1, nothing held.
  const Modifiers held = ModifiersOf(parameters.Get(parameters.numbers.size() > 1 ? 1 : 0));
  // The keypad in its application mode.
  constexpr std::string_view kKeypad = "pqrstuvwxy";
  if (const size_t digit = kKeypad.find(final); digit != std::string_view::npos) {
    return Key(CodedKey(static_cast<uint32_t>(57399 + digit), held, true));
  }
  switch (final) {
    case 'M': return Key(NamedKey(Named::Enter, held));
    case 'j': return Key(keys::GreyStar);
    case 'k': return Key(keys::GreyPlus);
    case 'm': return Key(keys::GreyMinus);
    case 'n': return Key(MakeKey(0x53, '.'));
    case 'o': return Key(MakeKey(0x35, '/'));
    case 'X': return Key(keys::Char('='));
    default: return Key(FinalKey(final, held));
  }
}

// A control byte or a character on its own.
DecodedKey PlainKey(std::string_view bytes, bool timed_out) {
  const char ch = bytes[0];
  switch (ch) {
    // These cases must come before the Ctrl rule below, which would make Ctrl-M of Enter. Ctrl-M,
    // Ctrl-I and Ctrl-H send the same bytes and so read as Enter, Tab and Backspace.
    case '\r': return {1, Key(keys::Enter)};
    case '\n': return {1, Key(keys::CtrlEnter)};
    case '\t': return {1, Key(keys::Tab)};
    case '\x7f':
    case '\x08': return {1, Key(keys::Backspace)};
    case '\0': return {1, Key(MakeKey(0x03))};
    case '\x1c': return {1, Key(MakeKey(0x2B, ch))};
    case '\x1d': return {1, Key(MakeKey(0x1B, ch))};
    case '\x1e': return {1, Key(MakeKey(0x07, ch))};
    case '\x1f': return {1, Key(MakeKey(0x0C, ch))};
    default: break;
  }
  // The control byte is turned back into its letter: 0x13 + 'A' - 1 is 'S', which gives Ctrl-S,
  // 0x1F13.
  if (IsControl(ch)) return {1, Key(keys::Ctrl(static_cast<char>(ch + 'A' - 1)))};
  if (static_cast<uint8_t>(ch) < 0x80) return {1, Key(keys::Char(ch))};
  const Utf8Char utf8 = FirstUtf8Char(bytes);
  // Length 0 means that the character is still incomplete. After the time-out one byte is dropped,
  // so that the caller moves on.
  if (utf8.length == 0) return timed_out ? DecodedKey{1, std::nullopt} : DecodedKey{};
  if (!utf8.code_point) return {utf8.length, std::nullopt};
  const std::optional<char> cp437 = Cp437Of(*utf8.code_point);
  if (!cp437) return {utf8.length, std::nullopt};
  return {utf8.length, Key(MakeKey(0, *cp437))};
}

// The key that the operator pressed with Alt, as Esc and that key.
KeyWord WithAlt(KeyWord key) {
  const char ch = CharOf(key);
  if (ch >= ' ' && ScanCodeOf(ch) != 0) return keys::Alt(ch);
  // Must run before the control rule below: Enter, Tab, Backspace and Esc carry control
  // characters, and Esc with Enter would become Alt-M instead of 0x1C00.
  for (size_t i = 0; i < kNamedWords.size(); ++i) {
    const NamedWords& words = kNamedWords[i];
    if (static_cast<uint16_t>(key) == words.plain || static_cast<uint16_t>(key) == words.shift) {
      return NamedKey(static_cast<Named>(i), {.alt = true});
    }
  }
  for (int n = 1; n <= 12; ++n) {
    if (key == keys::F(n) || key == keys::ShiftF(n)) return keys::AltF(n);
  }
  if (IsControl(ch) && ch != 0) return keys::Alt(static_cast<char>(ch + 'a' - 1));
  return key;
}

DecodedKey EscapeSequence(std::string_view bytes, bool timed_out) {
  // After the time-out an unfinished sequence is swallowed whole, so that its bytes are not taken
  // for typed characters.
  const DecodedKey incomplete = timed_out ? DecodedKey{bytes.size(), std::nullopt} : DecodedKey{};
  const char kind = bytes[1];
  if (kind == '[') {
    if (bytes.size() < 3) return timed_out ? DecodedKey{2, Key(keys::Alt('['))} : DecodedKey{};
    // The Linux console's F1 to F5.
    if (bytes[2] == '[') {
      if (bytes.size() < 4) return incomplete;
      if (bytes[3] >= 'A' && bytes[3] <= 'E') return {4, Key(keys::F(bytes[3] - 'A' + 1))};
      return {4, std::nullopt};
    }
    // A click in the old form: three bytes, each 32 more than its number.
    if (bytes[2] == 'M') {
      // Has to be tested before the scan below, which would take "M" for the final byte and leave
      // the three bytes after it to be read as typed keys.
      if (bytes.size() < 6) return incomplete;
      const auto number = [&](size_t i) { return static_cast<uint8_t>(bytes[i]) - 32; };
      return {6, Click(number(3), number(4), number(5))};
    }
    size_t end = 2;
    while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x3F) ++end;
    if (end == bytes.size()) return incomplete;
    const char final = bytes[end];
    if (final < 0x40 || final > 0x7E) return {end, std::nullopt};  // broken: dropped up to the odd byte
    // For Esc "[1;5A", `end` is 5: "1;5" is parsed, "A" is the final byte, six bytes are used and
    // the key is Ctrl-Up, 0x8D00.
    return {end + 1, CsiEvent(ParametersOf(bytes.substr(2, end - 2)), final)};
  }
  if (kind == 'O') {
    size_t end = 2;
    while (end < bytes.size() && (IsDigit(bytes[end]) || bytes[end] == ';')) ++end;
    if (end == bytes.size()) {
      return timed_out && end == 2 ? DecodedKey{2, Key(keys::Alt('O'))} : incomplete;
    }
    return {end + 1, Ss3Event(bytes.substr(2, end - 2), bytes[end])};
  }
  return {0, std::nullopt};
}

}  // namespace

DecodedKey DecodeKey(std::string_view bytes, bool timed_out) {
  if (bytes.empty()) return {};
  if (bytes[0] != kEsc) return PlainKey(bytes, timed_out);
  if (bytes.size() == 1) return timed_out ? DecodedKey{1, Key(keys::Esc)} : DecodedKey{};
  // A second Esc is a key of its own: Esc stops the transmitter, and no press of it may be lost.
  if (bytes[1] == kEsc) {
    if (bytes.size() < 3 && !timed_out) return {};
    // The first Esc is reported and the second left for the next call. Esc Esc "[A" goes on below
    // instead: the rest decodes as Up with length 3, so the result is Alt-Up with length 4.
    if (bytes.size() < 3 || (bytes[2] != '[' && bytes[2] != 'O')) return {1, Key(keys::Esc)};
  }
  if (bytes[1] == '[' || bytes[1] == 'O') return EscapeSequence(bytes, timed_out);
  // Esc followed at once by another key: that key with Alt.
  const DecodedKey rest = DecodeKey(bytes.substr(1), timed_out);
  // Nothing is used up while the key after Esc is incomplete; otherwise the Esc would be lost and
  // the key would arrive without Alt.
  if (rest.length == 0) return rest;
  // A click keeps its place and gets no Alt word, and a sequence that means no key takes its Esc
  // along.
  if (!rest.event || IsClick(rest.event->key)) return {rest.length + 1, rest.event};
  return {rest.length + 1, KeyEvent{WithAlt(rest.event->key), {}}};
}

}  // namespace zebu
