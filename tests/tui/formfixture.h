// A screen on the fake terminal with a window and a form in it.
#pragma once

#include <optional>

#include "support/faketerminal.h"
#include "support/faketimer.h"
#include "tui/form.h"

namespace zebu {

struct FormFixture {
  FakeTerminal terminal;
  FakeTimer timer;
  Ui ui{terminal, timer};
  KeyTable keys = KeyTable::Editing();
  // Columns 11..50, rows 6..15 of the screen, so the inside starts at column 11, row 6.
  Window window{ui, {10, 5, 51, 16}, {"Test", kSingleFrame}};
  Form form{ui, window, keys, terminal.Keys(ui.GetScreen())};

  // The command that ended the run, or nothing when the keys ran out first.
  std::optional<int> Run() {
    try {
      return form.Run();
    } catch (const EndRequest&) {
      return std::nullopt;
    }
  }
  // What the window shows on a row of its inside, from a column, as the terminal got it last.
  std::string Shown(int row, int column, int length) {
    ui.GetScreen().Present();
    return terminal.TextAt(window.ToScreen(row, column), length);
  }
};

}  // namespace zebu
