#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/geometry.h"
#include "tui/ui.h"

namespace zebu {

// The six characters of a frame: upper left, lower left, upper right, lower right, horizontal, vertical.
constexpr std::string_view kNoFrame;
constexpr std::string_view kSingleFrame = "\xDA\xC0\xBF\xD9\xC4\xB3";
constexpr std::string_view kDoubleFrame = "\xC9\xC8\xBB\xBC\xCD\xBA";
constexpr std::string_view kWideTopFrame = "\xD5\xD4\xB8\xBE\xCD\xB3";

struct WindowLook {
  std::string title;  // centred in the top line of the frame
  std::string_view frame = kWideTopFrame;
  // Each is the palette's when not given.
  std::optional<Attr> text_attr;
  std::optional<Attr> frame_attr;
  std::optional<Attr> title_attr;
};

// Where a window stands, its frame included: in one place, or wherever a function of the screen's size puts
// it.
class Placement {
 public:
  Placement(Rect rect) : place_([rect](Size) { return rect; }) {}
  Placement(int left, int top, int right, int bottom) : Placement(Rect{left, top, right, bottom}) {}
  template <std::invocable<Size> Function>
  Placement(Function place) : place_(std::move(place)) {}

  Rect On(Size screen) const { return place_(screen); }

 private:
  std::function<Rect(Size)> place_;
};

constexpr Rect WholeScreen(Size screen) { return {1, 1, screen.columns, screen.rows}; }

// A window is on the screen, above all older ones, for as long as it lives:
//   Window window(ui, {20, 10, 60, 15}, {"Advisor"});
// Whatever is written outside it is clipped.
class Window {
 public:
  Window(Ui& ui, Placement placement, WindowLook look = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Rect Bounds() const { return bounds_; }
  // The part inside the frame.
  Rect Inside() const;
  // The place on the screen of a row and column of the inside, which count from 1.
  Point ToScreen(int row, int column) const { return {Inside().top + row - 1, Inside().left + column - 1}; }

  // By row and column of the inside.
  void Write(int row, int column, std::string_view text) { Write(row, column, text, text_attr_); }
  void Write(int row, int column, std::string_view text, Attr attr);
  std::string Read(int row, int column, int length) const;
  void Recolour(int row, int column, int length, Attr attr);
  // A line right across, joined to the frame.
  void DrawDivider(int row);
  void Clear();
  void ScrollUp();

  // By place on the screen, which reaches the frame too.
  void WriteAt(Point at, std::string_view text) { WriteAt(at, text, text_attr_); }
  void WriteAt(Point at, std::string_view text, Attr attr);
  Cell CellAt(Point at) const;

  // The terminal shows the cursor of the topmost window that has one, unless that place is covered.
  void SetCursor(std::optional<Point> at);
  std::optional<Point> Cursor() const { return cursor_; }

  // When a resize moves the window, its inside is kept as far as it fits and its frame is drawn anew.
  // Then `redraw` is called.
  void OnMoved(std::function<void()> redraw) { redraw_ = std::move(redraw); }

 private:
  friend class Screen;
  void FollowScreen(Size screen);
  void Lay(Rect bounds);
  void DrawFrame();
  void Put(Point at, Cell cell);
  size_t IndexOf(Point at) const;

  Screen& screen_;
  Placement placement_;
  std::string title_;
  std::string_view frame_;
  Attr text_attr_;
  Attr frame_attr_;
  Attr title_attr_;
  Rect bounds_;
  std::vector<Cell> cells_;
  std::optional<Point> cursor_;
  std::function<void()> redraw_;
};

}  // namespace zebu
