// The message line at the bottom left of the main screen: short messages that go away by themselves, and
// one-line questions.
#pragma once

#include <string>
#include <string_view>

#include "core/settingsfile.h"
#include "tui/window.h"

namespace zebu {

class TMsgWin {
 public:
  static constexpr int kWidth = 56;

  TMsgWin(Ui& ui, const TSettingsFile& settings);

  // Shown cut to 55 characters, for [PROFILE] MsgLife seconds.
  void Show(std::string_view text);
  void Clear();
  // Clears the line once its time is up; the idle poll calls this.
  void Age();

  // A yes/no question; the answer is no unless the operator says yes.
  bool Confirm(std::string_view question);
  // A text of up to 39 characters; empty when the operator escaped, whatever the default.
  std::string Prompt(std::string_view prompt, std::string_view default_answer);

 private:
  Ui& ui_;
  const TSettingsFile& settings_;
  Window win_;
  Attr attr_;
  Instant expires_ = kNever;
};

}  // namespace zebu
