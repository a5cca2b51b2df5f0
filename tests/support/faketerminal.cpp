/*
 * Whole keys, raw input bytes and input lines wait in three separate queues, drained by the Keys
 * hook, TakeInput and ReadLine. Show keeps a copy of the frame, and Row, Rows and CellAt read from
 * that copy.
 */
#include "support/faketerminal.h"

#include <utility>

#include "tui/ui.h"

namespace zebu {

void FakeTerminal::Press(std::initializer_list<KeyWord> keys) {
  for (KeyWord key : keys) Press(key);
}

void FakeTerminal::PressText(std::string_view text) {
  for (char ch : text) Press(keys::Char(ch));
}

KeyHook FakeTerminal::Keys(Screen& screen) {
  // The hook holds on to this terminal and the screen by reference, so both must outlive it.
  return [this, &screen] {
    screen.Present();
    // A requested end wins over keys still queued, which then stay undelivered.
    if (keys_.empty() || end_requested_) throw EndRequest();
    const KeyEvent event = keys_.front();
    keys_.pop_front();
    return event;
  };
}

std::string FakeTerminal::Row(int row) const {
  if (row < 1 || row > frame_.size.rows) return {};
  std::string text;
  for (int column = 1; column <= frame_.size.columns; ++column) text += CellAt({row, column}).ch;
  return text;
}

std::vector<std::string> FakeTerminal::Rows() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= frame_.size.rows; ++row) rows.push_back(Row(row));
  return rows;
}

Cell FakeTerminal::CellAt(Point at) const {
  if (at.row < 1 || at.row > frame_.size.rows || at.column < 1 || at.column > frame_.size.columns) return {};
  // Cells lie row by row while points count from 1: at 80 columns, row 2 column 3 is index 82.
  return frame_.cells[static_cast<size_t>((at.row - 1) * frame_.size.columns + at.column - 1)];
}

void FakeTerminal::Show(const Frame& frame) { frame_ = frame; }

std::string FakeTerminal::TakeInput() { return std::exchange(input_, {}); }

std::optional<std::string> FakeTerminal::ReadLine() {
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

}  // namespace zebu
