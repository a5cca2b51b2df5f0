#pragma once

#include <string>
#include <vector>

#include "host/terminal.h"
#include "tui/geometry.h"

namespace zebu {

class Window;

// The stack of open windows, the newest on top. Each keeps its own cells, so one that is covered can be
// written to, and closing one uncovers what is there now. The terminal is full-screen while any window is
// open.
class Screen {
 public:
  explicit Screen(Terminal& terminal) : terminal_(terminal) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // The terminal's size, but at least kLeastScreen.
  Size GetSize() const { return windows_.empty() ? FittedSize() : size_; }
  bool IsOpen() const { return !windows_.empty(); }
  bool TooSmall() const;

  // What the operator sees at a place, and along a row.
  Cell CellAt(Point at) const;
  std::string TextAt(Point at, int length) const;

  // Brings the terminal up to date, following a resize. Every wait for a key does this.
  void Present();

  // Hands the terminal back for as long as `action` runs, as for a command shell.
  template <class Action>
  void Suspend(Action action) {
    struct Resume {
      Screen& screen;
      ~Resume() { screen.TakeTerminal(); }
    } resume{*this};
    terminal_.SetMode(TerminalMode::Lines);
    action();
  }

 private:
  friend class Window;
  void Add(Window& window);
  void Remove(Window& window);
  void Touch() { changed_ = true; }

  Size FittedSize() const;
  void TakeTerminal();
  void FollowResize();
  Frame Compose() const;

  Terminal& terminal_;
  std::vector<Window*> windows_;
  Size size_;
  Size terminal_size_;
  bool changed_ = false;
};

}  // namespace zebu
