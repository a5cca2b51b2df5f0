// Key words: the character in the low byte (0 when the key has none) and the PC scan code in the high byte.
// [KEYMAP] in ZEBU.INI names keys by these numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace zebu {

enum class KeyWord : uint16_t {};

constexpr KeyWord MakeKey(int scan_code, char ch = 0) {
  return static_cast<KeyWord>(scan_code << 8 | static_cast<uint8_t>(ch));
}

constexpr char CharOf(KeyWord key) { return static_cast<char>(static_cast<uint16_t>(key) & 0xFF); }

// Where a printable character is on a US keyboard; 0 for any other.
constexpr int ScanCodeOf(char ch) {
  struct Row {
    int first;
    std::string_view plain, shifted;
  };
  constexpr Row kRows[] = {{0x02, "1234567890-=", "!@#$%^&*()_+"},
                           {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
                           {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
                           {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
                           {0x39, " ", " "}};
  for (const Row& row : kRows) {
    for (size_t i = 0; i < row.plain.size(); ++i) {
      if (row.plain[i] == ch || row.shifted[i] == ch) return row.first + static_cast<int>(i);
    }
  }
  return 0;
}

namespace keys {

constexpr KeyWord Char(char ch) { return MakeKey(ScanCodeOf(ch), ch); }
constexpr KeyWord Ctrl(char letter) { return MakeKey(ScanCodeOf(letter), static_cast<char>(letter & 0x1F)); }
// With Alt the digit row has scan codes of its own.
constexpr KeyWord Alt(char ch) {
  const int scan_code = ScanCodeOf(ch);
  return MakeKey(scan_code >= 0x02 && scan_code <= 0x0D ? scan_code + 0x76 : scan_code);
}

// Function keys 1 to 12.
constexpr KeyWord F(int n) { return MakeKey(n <= 10 ? 0x3A + n : 0x7A + n); }
constexpr KeyWord ShiftF(int n) { return MakeKey(n <= 10 ? 0x53 + n : 0x7C + n); }
constexpr KeyWord CtrlF(int n) { return MakeKey(n <= 10 ? 0x5D + n : 0x7E + n); }
constexpr KeyWord AltF(int n) { return MakeKey(n <= 10 ? 0x67 + n : 0x80 + n); }

constexpr KeyWord Esc{0x011B}, Enter{0x1C0D}, CtrlEnter{0x1C0A}, Space{0x3920};
constexpr KeyWord Tab{0x0F09}, ShiftTab{0x0F00}, Backspace{0x0E08}, CtrlBackspace{0x0E7F};
constexpr KeyWord Up{0x4800}, Down{0x5000}, Left{0x4B00}, Right{0x4D00};
constexpr KeyWord Home{0x4700}, End{0x4F00}, PgUp{0x4900}, PgDn{0x5100}, Ins{0x5200}, Del{0x5300};
constexpr KeyWord CtrlUp{0x8D00}, CtrlDown{0x9100}, CtrlLeft{0x7300}, CtrlRight{0x7400};
constexpr KeyWord CtrlHome{0x7700}, CtrlEnd{0x7500}, CtrlPgUp{0x8400}, CtrlPgDn{0x7600};
constexpr KeyWord GreyPlus{0x4E2B}, GreyMinus{0x4A2D}, GreyStar{0x372A};
constexpr KeyWord LeftClick{0xEF00}, RightClick{0xEE00};

}  // namespace keys

// Keys with a character are one key whatever their scan code: the keypad's Enter is Enter.
constexpr bool SameKey(KeyWord a, KeyWord b) {
  return CharOf(a) != 0 || CharOf(b) != 0 ? CharOf(a) == CharOf(b) : a == b;
}

constexpr bool IsClick(KeyWord key) { return key == keys::LeftClick || key == keys::RightClick; }

}  // namespace zebu
