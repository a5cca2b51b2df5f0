/*
 * Holds one rectangle of the screen as a grid of cells and turns rows and columns of its inside
 * into places on the screen. Drawing ends in Put, which clips to the bounds and touches the screen
 * only when a cell really changes. Lay sizes the grid and draws the frame, both at construction
 * and when FollowScreen finds that a resize has given the window other bounds.
 */
#include "tui/window.h"

#include <algorithm>

#include "host/text.h"

namespace zebu {

Window::Window(Ui& ui, Placement placement, WindowLook look)
    : screen_(ui.GetScreen()),
      placement_(std::move(placement)),
      title_(std::move(look.title)),
      frame_(look.frame),
      text_attr_(look.text_attr.value_or(ui.Colours().window)),
      frame_attr_(look.frame_attr.value_or(ui.Colours().frame)),
      title_attr_(look.title_attr.value_or(ui.Colours().header)) {
  // The cells are laid out before the screen learns of the window, so it is never handed one with
  // an empty grid.
  Lay(placement_.On(screen_.GetSize()));
  screen_.Add(*this);
}

Window::~Window() { screen_.Remove(*this); }

// Edges are inclusive, so a framed window at {20, 10, 60, 15} has the inside {21, 11, 59, 14}.
Rect Window::Inside() const {
  if (frame_.empty()) return bounds_;
  return {bounds_.left + 1, bounds_.top + 1, bounds_.right - 1, bounds_.bottom - 1};
}

// Clips to the inside, so text that is too long can't run over the frame. The column advances for
// clipped characters too: text starting at column 0 loses its first character and the rest stays
// in place.
void Window::Write(int row, int column, std::string_view text, Attr attr) {
  const Rect inside = Inside();
  Point at = ToScreen(row, column);
  for (char ch : text) {
    if (inside.Contains(at)) Put(at, {ch, attr});
    ++at.column;
  }
}

std::string Window::Read(int row, int column, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text += CellAt(ToScreen(row, column + i)).ch;
  return text;
}

void Window::Recolour(int row, int column, int length, Attr attr) {
  Write(row, column, Read(row, column, length), attr);
}

void Window::DrawDivider(int row) {
  // Column 0 is the frame's left edge, so the two joining characters land on the frame. Without a
  // frame they fall outside the bounds and Put drops them.
  const std::string line(static_cast<size_t>(Inside().Width()), '\xC4');
  WriteAt(ToScreen(row, 0), '\xC3' + line + '\xB4', frame_attr_);
}

void Window::Clear() {
  const Rect inside = Inside();
  for (int row = inside.top; row <= inside.bottom; ++row) {
    for (int column = inside.left; column <= inside.right; ++column) Put({row, column}, {' ', text_attr_});
  }
}

// Works from the top down, so each row is copied from the one below before that one is
// overwritten.
void Window::ScrollUp() {
  const Rect inside = Inside();
  for (int row = inside.top; row <= inside.bottom; ++row) {
    for (int column = inside.left; column <= inside.right; ++column) {
      Put({row, column}, row < inside.bottom ? CellAt({row + 1, column}) : Cell{' ', text_attr_});
    }
  }
}

void Window::WriteAt(Point at, std::string_view text, Attr attr) {
  for (char ch : text) {
    Put(at, {ch, attr});
    ++at.column;
  }
}

Cell Window::CellAt(Point at) const { return bounds_.Contains(at) ? cells_[IndexOf(at)] : Cell{}; }

void Window::SetCursor(std::optional<Point> at) {
  if (at != cursor_) screen_.Touch();
  cursor_ = at;
}

void Window::FollowScreen(Size screen) {
  const Rect bounds = placement_.On(screen);
  if (bounds == bounds_) return;

  // Lay throws the old cells away and ToScreen depends on the current bounds, so the inside is
  // copied out and the cursor shifted before the new bounds are set.
  const Rect old_inside = Inside();
  std::vector<Cell> kept;
  for (int row = 1; row <= old_inside.Height(); ++row) {
    for (int column = 1; column <= old_inside.Width(); ++column)
      kept.push_back(CellAt(ToScreen(row, column)));
  }
  if (cursor_)
    cursor_ = Point{cursor_->row + bounds.top - bounds_.top, cursor_->column + bounds.left - bounds_.left};
  Lay(bounds);
  auto cell = kept.begin();
  for (int row = 1; row <= old_inside.Height(); ++row) {
    // The iterator advances even for cells that Write clips, which keeps it in step with the old
    // rows when the window has shrunk.
    for (int column = 1; column <= old_inside.Width(); ++column, ++cell)
      Write(row, column, {&cell->ch, 1}, cell->attr);
  }
  if (redraw_) redraw_();
}

void Window::Lay(Rect bounds) {
  bounds_ = bounds;
  // Clamping keeps a rectangle turned inside out from becoming a huge unsigned size.
  const int area = std::max(bounds.Width(), 0) * std::max(bounds.Height(), 0);
  cells_.assign(static_cast<size_t>(area), {' ', text_attr_});
  if (!frame_.empty()) DrawFrame();
}

void Window::DrawFrame() {
  const auto width = static_cast<size_t>(std::max(Inside().Width(), 0));
  const std::string line(width, frame_[4]);
  WriteAt({bounds_.top, bounds_.left}, frame_[0] + line + frame_[2], frame_attr_);
  WriteAt({bounds_.bottom, bounds_.left}, frame_[1] + line + frame_[3], frame_attr_);
  for (int row = bounds_.top + 1; row < bounds_.bottom; ++row) {
    Put({row, bounds_.left}, {frame_[5], frame_attr_});
    Put({row, bounds_.right}, {frame_[5], frame_attr_});
  }
  const std::string title = Cut(title_, width);
  // The subtraction is unsigned, so the title has to be cut to the width first. A title of 5 in a
  // width of 10 starts 2 columns in.
  WriteAt({bounds_.top, Inside().left + static_cast<int>(width - title.size()) / 2}, title, title_attr_);
}

void Window::Put(Point at, Cell cell) {
  if (!bounds_.Contains(at) || cells_[IndexOf(at)] == cell) return;
  cells_[IndexOf(at)] = cell;
  screen_.Touch();
}

// Cells are stored row by row. The place must be within the bounds, which callers check first.
size_t Window::IndexOf(Point at) const {
  return static_cast<size_t>((at.row - bounds_.top) * bounds_.Width() + at.column - bounds_.left);
}

}  // namespace zebu
