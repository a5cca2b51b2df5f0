// The operator's terminal, as a screen of cells and a source of key bytes, and as plain lines of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zebu {

// A PC colour: background x 16 + foreground, plus kBlink.
using Attr = uint8_t;
constexpr Attr kBlink = 0x80;

struct Cell {
  char ch = ' ';  // code page 437; every byte is a glyph
  Attr attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Rows and columns count from 1, at the top left.
struct Point {
  int row = 1;
  int column = 1;
  bool operator==(const Point&) const = default;
};

struct Size {
  int columns = 80;
  int rows = 25;
  bool operator==(const Size&) const = default;
};

struct Frame {
  Size size;
  std::vector<Cell> cells;  // row by row
  std::optional<Point> cursor;
};

enum class TerminalMode {
  Lines,       // as the shell left it
  Keys,        // text still scrolls, but keys come one by one
  FullScreen,  // frames are shown, keys and clicks come one by one
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // False in a pipe or a script: then there are only lines.
  virtual bool IsInteractive() const = 0;
  // Entering FullScreen asks a terminal below 80 x 25 to grow.
  virtual void SetMode(TerminalMode mode) = 0;

  virtual Size GetSize() const = 0;
  virtual void Show(const Frame& frame) = 0;
  // The bytes that the last waits have collected, in the modes with keys.
  virtual std::string TakeInput() = 0;
  virtual void Bell() = 0;
  // The terminal has hung up, or the program was asked to end.
  virtual bool EndRequested() const = 0;

  // Standard output and standard error, in code page 437 with "\n" between lines.
  virtual void Print(std::string_view text) = 0;
  virtual void PrintError(std::string_view text) = 0;
  // Standard output in a PC colour, for the line programs that colour their lines. Where there are no
  // colours, the plain text.
  virtual void PrintColoured(std::string_view text, Attr /*attr*/) { Print(text); }
  // A line of standard input; nothing at its end.
  virtual std::optional<std::string> ReadLine() = 0;
  // Does nothing unless interactive.
  virtual void ClearLines() = 0;
};

}  // namespace zebu
