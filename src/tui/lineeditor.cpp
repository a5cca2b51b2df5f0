/*
 * Runs a form with a single text field to read a line, and a small key loop of its own to get a
 * yes or no. Both take their keys from the caller's hook.
 */
#include "tui/lineeditor.h"

#include "host/text.h"

namespace zebu {

std::optional<std::string> ReadLine(Ui& ui, Window& window, const KeyHook& keys, const LineRequest& request) {
  KeyTable table = KeyTable::Editing();
  // Editing() has Enter as NextField; Bind replaces that, so Enter finishes the line as Ctrl-Enter
  // does.
  table.Bind(EditCommand::Accept, keys::Enter);
  for (KeyWord key : {keys::Tab, keys::ShiftTab, keys::Up, keys::Down, keys::LeftClick, keys::RightClick})
    table.Unbind(key);
  std::string text = request.text;
  Form form(ui, window, table, keys);
  form.SetColours(request.colours);
  form.AddPrompt(request.row, request.column, request.prompt);
  form.AddText(request.row, request.column + static_cast<int>(request.prompt.size()),
               std::string(static_cast<size_t>(request.width), 'X'), text)
      .CursorAtEnd();
  if (form.Run() != Form::kAccept) return std::nullopt;
  return TrimTrailingBlanks(text);
}

bool AskYesNo(Window& window, const KeyHook& keys, Point at, std::string_view question, Attr attr,
              bool default_answer) {
  const std::string line = std::string(question) + " ";
  window.Write(at.row, at.column, line, attr);
  // The added blank counts: "Quit?" at column 1 makes a line of 6 characters, so the answer stands
  // at column 7.
  const Point answer_at{at.row, at.column + static_cast<int>(line.size())};
  window.SetCursor(window.ToScreen(answer_at.row, answer_at.column));
  for (;;) {
    const KeyWord key = keys().key;
    const char ch = Upper(CharOf(key));
    bool answer = false;
    if (ch == 'Y' || ch == 'N') {
      answer = ch == 'Y';
    } else if (key == keys::Enter) {
      answer = default_answer;
    } else if (key == keys::Esc) {
      answer = false;
    } else {
      // Other keys and clicks are passed over without a redraw, and the question goes on waiting.
      continue;
    }
    window.Write(answer_at.row, answer_at.column, answer ? "Y" : "N", attr);
    window.SetCursor(std::nullopt);
    return answer;
  }
}

}  // namespace zebu
