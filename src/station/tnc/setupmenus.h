// The small set-up forms of the modems: a framed window of labelled fields, left with Ctrl-Enter or Esc,
// whose bottom frame names Ctrl-Enter and Ctrl-J.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "station/tnc/tnc.h"
#include "tui/form.h"

namespace zebu {

class SetupMenu {
 public:
  SetupMenu(const TncEnvironment& environment, Rect place, std::string title);

  Window& GetWindow() { return window_; }
  Form& GetForm() { return form_; }
  // A choice among texts, whose label ends with the mark of a field that is stepped rather than typed.
  void AddChoice(int row, std::string label, int& value, std::vector<std::string> names);
  void AddNumber(int row, std::string label, int& value, int least, int most);
  void AddText(int row, int column, std::string label, int field_column, std::string& value);
  // True when the operator accepted.
  bool Run();

 private:
  Ui& ui_;
  Window window_;
  KeyTable keys_ = KeyTable::Editing();
  Form form_;
};

}  // namespace zebu
