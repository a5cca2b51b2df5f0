// Message boxes.
#pragma once

#include <string_view>

#include "core/notices.h"
#include "host/terminal.h"
#include "tui/ui.h"

namespace zebu {

// The notices of a program without a main screen: boxes where there is a terminal, and else lines on standard
// error. A failed file operation ends such a program.
class PlainNotices : public Notices {
 public:
  PlainNotices(Ui& ui, Terminal& terminal) : ui_(ui), terminal_(terminal) {}

  void PutString(std::string_view /*text*/) override {}
  void ShowMessage(std::string_view /*text*/) override {}
  std::string Prompt(std::string_view /*question*/) override { return {}; }
  BoxAnswer MessageBox4(std::string_view title, std::string_view line1, std::string_view line2,
                        std::string_view line3) override;
  void IoErrorBox(std::string_view error, std::string_view hint) override;
  void IoFailed(const IoError& error) override { throw error; }

 private:
  Ui& ui_;
  Terminal& terminal_;
};

// A box at columns 15-65, rows 6-10 with the title and three lines, until a key: Enter, Esc or another.
BoxAnswer ShowMessageBox4(Ui& ui, std::string_view title, std::string_view line1, std::string_view line2,
                          std::string_view line3);

// A box at columns 5-75, rows 18-23, white on black with a double frame: the error on its second row and the
// hint centred on its fourth, until a key.
void ShowIoErrorBox(Ui& ui, std::string_view error, std::string_view hint);

void ShowAbout(Ui& ui);

}  // namespace zebu
