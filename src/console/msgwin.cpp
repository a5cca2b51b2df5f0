#include "console/msgwin.h"

#include "host/text.h"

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
  if (ui_.Now() < expires_) return;
  Clear();
  expires_ = ui_.Now() + kRestLife;
}

bool TMsgWin::Confirm(std::string_view question) {
  Clear();
  win_.Write(1, 1, question, attr_);
  win_.SetCursor(win_.ToScreen(1, static_cast<int>(question.size()) + 2));
  const KeyWord key = ui_.WaitKey();
  win_.SetCursor(std::nullopt);
  Clear();
  return Upper(CharOf(key)) == 'Y';
}

std::string TMsgWin::Prompt(std::string_view prompt, std::string_view default_answer) {
  std::string answer = Cut(default_answer, kLongestAnswer);
  const int field = static_cast<int>(prompt.size()) + 1;
  for (;;) {
    Clear();
    win_.Write(1, 1, prompt, attr_);
    win_.Write(1, field, answer, attr_);
    win_.SetCursor(win_.ToScreen(1, field + static_cast<int>(answer.size())));
    const KeyWord key = ui_.WaitKey();
    if (key == keys::Enter || key == keys::Esc) {
      win_.SetCursor(std::nullopt);
      Clear();
      return key == keys::Esc ? std::string() : answer;
    }
    if (key == keys::Backspace && !answer.empty()) answer.pop_back();
    const char ch = CharOf(key);
    if (!IsControl(ch) && answer.size() < kLongestAnswer) answer += ch;
  }
}

}  // namespace zebu
