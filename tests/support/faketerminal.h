// A terminal for tests: keys go in, and the screen that the program last showed comes out as text.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/terminal.h"
#include "tui/keyhook.h"
#include "tui/screen.h"

namespace zebu {

class FakeTerminal : public Terminal {
 public:
  explicit FakeTerminal(Size size = {80, 25}) : size_(size) {}

  // Bytes as a real terminal would send them; the Ui decodes them.
  void Type(std::string_view bytes) { input_ += bytes; }
  // Whole keys, past any decoding: each character of `text` as the key that types it.
  void Press(KeyWord key) { keys_.push_back({key, {}}); }
  void Press(std::initializer_list<KeyWord> keys);
  void PressText(std::string_view text);
  void Click(Point at, KeyWord button = keys::LeftClick) { keys_.push_back({button, at}); }
  bool KeysLeft() const { return !keys_.empty(); }

  // The keys given to Press and Click, one at each call, after showing the screen as a wait for a key does.
  // Once they run out it throws EndRequest, as when the terminal hangs up, so a test never hangs.
  KeyHook Keys(Screen& screen);

  void SetInteractive(bool interactive) { interactive_ = interactive; }
  void RequestEnd() { end_requested_ = true; }
  void AddInputLine(std::string line) { lines_.push_back(std::move(line)); }

  // The last frame shown, by rows counted from 1.
  std::string Row(int row) const;
  std::vector<std::string> Rows() const;
  std::string TextAt(Point at, int length) const { return Row(at.row).substr(at.column - 1, length); }
  Cell CellAt(Point at) const;
  std::optional<Point> Cursor() const { return frame_.cursor; }
  TerminalMode Mode() const { return mode_; }
  int Bells() const { return bells_; }
  const std::string& Printed() const { return printed_; }
  const std::string& PrintedErrors() const { return printed_errors_; }
  bool InputWaiting() const { return !input_.empty(); }

  bool IsInteractive() const override { return interactive_; }
  void SetMode(TerminalMode mode) override { mode_ = mode; }
  Size GetSize() const override { return size_; }
  void Show(const Frame& frame) override;
  std::string TakeInput() override;
  void Bell() override { ++bells_; }
  bool EndRequested() const override { return end_requested_; }
  void Print(std::string_view text) override { printed_ += text; }
  void PrintError(std::string_view text) override { printed_errors_ += text; }
  std::optional<std::string> ReadLine() override;
  void ClearLines() override {}

 private:
  Size size_;
  bool interactive_ = true;
  bool end_requested_ = false;
  TerminalMode mode_ = TerminalMode::Lines;
  Frame frame_;
  int bells_ = 0;
  std::string input_;
  std::deque<KeyEvent> keys_;
  std::deque<std::string> lines_;
  std::string printed_;
  std::string printed_errors_;
};

}  // namespace zebu
