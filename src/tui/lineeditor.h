// One line of text typed after a prompt, and a yes/no question on one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tui/form.h"

namespace zebu {

struct LineRequest {
  int row = 1;  // in the window's inside
  int column = 1;
  std::string prompt;  // the line starts right after it
  int width = 40;
  std::string text;  // what the line holds at first
  FormColours colours;
};

// Reads the line with the keys of a form's text field (insert and overwrite, Home, End, words, Ctrl-Y,
// Ctrl-R), until Enter or Ctrl-Enter; nothing when the operator presses Esc. Blanks at the end are dropped.
std::optional<std::string> ReadLine(Ui& ui, Window& window, const KeyHook& keys, const LineRequest& request);

// Asks `question` at a place of the window and shows the answer after it: Y or N in either case, Enter for
// the default answer, Esc for no.
bool AskYesNo(Window& window, const KeyHook& keys, Point at, std::string_view question, Attr attr,
              bool default_answer = false);

}  // namespace zebu
