/*
 * Shows short messages on the bottom line, wipes them when their time is up, and asks one-line
 * questions in the same place. Show sets the time of expiry, and Age, called again and again,
 * compares it with the clock.
 */
#include "console/msgwin.h"

#include "host/text.h"
#include "tui/lineeditor.h"

namespace zebu {
namespace {

constexpr size_t kShownLength = 55;
constexpr size_t kLongestAnswer = 39;
// Once a message has gone, the line is cleared again at the latest this much later.
constexpr Ticks kRestLife{9999};

Rect MessageLine(Size screen) { return {1, screen.rows, TMsgWin::kWidth, screen.rows}; }

}  // namespace

TMsgWin::TMsgWin(Ui& ui, const TSettingsFile& settings)
    : ui_(ui),
      settings_(settings),
      win_(ui, MessageLine, {.frame = kNoFrame, .text_attr = ui.Colours().message}),
      attr_(ui.Colours().message) {}

void TMsgWin::Show(std::string_view text) {
  win_.Write(1, 1, Fit(text, kShownLength), attr_);
  const std::chrono::seconds life(settings_.GetInt("MsgLife", "PROFILE", 600));
  expires_ = ui_.Now() + life;
  ui_.GetScreen().Present();
}

void TMsgWin::Clear() { win_.Write(1, 1, std::string(kWidth, ' '), attr_); }

void TMsgWin::Age() {
  // Until the first message the time is kNever, so nothing is cleared.
  if (ui_.Now() < expires_) return;
  Clear();
  // Without a new time, every later call would clear the line again.
  expires_ = ui_.Now() + kRestLife;
}

// The question overwrites any message standing there, which is not brought back.
bool TMsgWin::Confirm(std::string_view question) {
  Clear();
  const bool yes = AskYesNo(win_, WaitForKeys(ui_), {1, 1}, question, attr_);
  Clear();
  return yes;
}

std::string TMsgWin::Prompt(std::string_view prompt, std::string_view default_answer) {
  Clear();
  const std::optional<std::string> answer = ReadLine(ui_, win_, WaitForKeys(ui_),
                                                     {.prompt = std::string(prompt),
                                                      .width = static_cast<int>(kLongestAnswer),
                                                      .text = Cut(default_answer, kLongestAnswer),
                                                      .colours = {attr_, attr_, attr_}});
  Clear();
  // Escape and an empty answer look the same to the caller.
  return answer.value_or("");
}

}  // namespace zebu
