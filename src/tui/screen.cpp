/*
 * Keeps the stack of open windows and turns it into one frame for the terminal. Opening the first
 * window takes the terminal full-screen and closing the last gives it back. Changes just set a
 * flag; Present first follows a resize, then composes and shows a frame if the flag is set.
 */
#include "tui/screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "tui/window.h"

namespace zebu {
namespace {

Frame BlankFrame(Size size) {
  return {size, std::vector<Cell>(static_cast<size_t>(size.columns * size.rows))};
}

Frame TooSmallNotice(Size size) {
  const std::string text = fmt::format("This terminal is {} x {}. Please enlarge it to at least {} x {}.",
                                       size.columns, size.rows, kLeastScreen.columns, kLeastScreen.rows);
  Frame frame = BlankFrame(size);
  // The cells run row after row, so a long text continues on the next row and is cut at the
  // frame's end.
  for (size_t i = 0; i < std::min(text.size(), frame.cells.size()); ++i) frame.cells[i].ch = text[i];
  return frame;
}

}  // namespace

Size Screen::FittedSize() const {
  const Size size = terminal_.GetSize();
  return {std::max(size.columns, kLeastScreen.columns), std::max(size.rows, kLeastScreen.rows)};
}

bool Screen::TooSmall() const { return IsOpen() && terminal_.GetSize() != FittedSize(); }

Cell Screen::CellAt(Point at) const {
  for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
    if ((*window)->Bounds().Contains(at)) return (*window)->CellAt(at);
  }
  return {};
}

std::string Screen::TextAt(Point at, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text += CellAt({at.row, at.column + i}).ch;
  return text;
}

void Screen::Add(Window& window) {
  const bool first = windows_.empty();
  windows_.push_back(&window);
  if (first) {
    // While no window is open size_ is not kept up to date, so it is set afresh here.
    size_ = FittedSize();
    TakeTerminal();
  }
  Touch();
}

void Screen::Remove(Window& window) {
  std::erase(windows_, &window);
  if (windows_.empty()) terminal_.SetMode(TerminalMode::Lines);
  Touch();
}

void Screen::TakeTerminal() {
  // The action run by Suspend may have closed the last window, in which case the terminal stays in
  // line mode.
  if (IsOpen()) terminal_.SetMode(TerminalMode::FullScreen);
  Touch();
}

void Screen::FollowResize() {
  // Compares the raw size, since below the least size the fitted one may stay the same while the
  // notice must show new numbers.
  if (terminal_size_ != terminal_.GetSize()) Touch();
  terminal_size_ = terminal_.GetSize();
  if (size_ == FittedSize()) return;
  size_ = FittedSize();
  // By number, since a window that redraws itself may open or close others.
  for (size_t i = 0; i < windows_.size(); ++i) windows_[i]->FollowScreen(size_);
  Touch();
}

Frame Screen::Compose() const {
  Frame frame = BlankFrame(size_);
  for (const Window* window : windows_) {
    const Rect bounds = window->Bounds();
    for (int row = std::max(bounds.top, 1); row <= std::min(bounds.bottom, size_.rows); ++row) {
      for (int column = std::max(bounds.left, 1); column <= std::min(bounds.right, size_.columns); ++column) {
        // Places count from 1: with 80 columns, row 2 and column 3 give cell 82.
        frame.cells[static_cast<size_t>((row - 1) * size_.columns + column - 1)] =
            window->CellAt({row, column});
      }
    }
    // A higher window's cursor replaces a lower one's; a window without a cursor hides one that it
    // covers and leaves others alone.
    if (window->Cursor() || (frame.cursor && bounds.Contains(*frame.cursor))) frame.cursor = window->Cursor();
  }
  return frame;
}

void Screen::Present() {
  if (!IsOpen()) return;
  FollowResize();
  if (!changed_) return;
  changed_ = false;
  terminal_.Show(TooSmall() ? TooSmallNotice(terminal_size_) : Compose());
}

}  // namespace zebu
