// Words for the operator from the layers below, on the main screen.
#pragma once

#include "console/msgwin.h"
#include "console/rxwin.h"
#include "core/boxes.h"
#include "core/notices.h"
#include "core/trace.h"

namespace zebu {

class LoggerNotices : public Notices {
 public:
  LoggerNotices(Ui& ui, const Trace& trace, TZebuWin& rx_win, TMsgWin& msg_win)
      : ui_(ui), trace_(trace), rx_win_(rx_win), msg_win_(msg_win) {}

  void PutString(std::string_view text) override { rx_win_.PutString(text); }
  void ShowMessage(std::string_view text) override { msg_win_.Show(text); }
  std::string Prompt(std::string_view question) override { return msg_win_.Prompt(question, ""); }
  BoxAnswer MessageBox4(std::string_view title, std::string_view line1, std::string_view line2,
                        std::string_view line3) override;
  void IoErrorBox(std::string_view error, std::string_view hint) override {
    ShowIoErrorBox(ui_, error, hint);
  }
  // Offers to go on after the failed operation; Esc ends the logger.
  void IoFailed(const IoError& error) override;

 private:
  Ui& ui_;
  const Trace& trace_;
  TZebuWin& rx_win_;
  TMsgWin& msg_win_;
};

}  // namespace zebu
