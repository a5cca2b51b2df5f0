#include "tui/ui.h"

#include <algorithm>

namespace zebu {
namespace {

// How long the rest of an escape sequence may take. Esc stops the transmitter, so this is short.
constexpr Duration kSequenceTime = 30ms;

// Single keys outside any window need the terminal's line editing out of the way.
class SingleKeys {
 public:
  explicit SingleKeys(Terminal& terminal) : terminal_(terminal) { terminal_.SetMode(TerminalMode::Keys); }
  ~SingleKeys() { terminal_.SetMode(TerminalMode::Lines); }

 private:
  Terminal& terminal_;
};

}  // namespace

std::optional<KeyWord> Ui::WaitKeyUntil(Instant deadline) {
  std::optional<SingleKeys> single_keys;
  if (!screen_.IsOpen()) single_keys.emplace(terminal_);
  for (;;) {
    if (const std::optional<KeyWord> key = PollKey()) return key;
    if (timer_.Now() >= deadline) return std::nullopt;
    Idle(deadline);
  }
}

std::optional<KeyWord> Ui::PollKey() {
  if (terminal_.EndRequested()) throw EndRequest();
  if (!KeyWaiting()) return std::nullopt;
  const KeyEvent event = events_.front();
  events_.pop_front();
  if (IsClick(event.key)) clicked_at_ = event.at;
  return event.key;
}

void Ui::Idle(Instant deadline) {
  if (KeyWaiting() || terminal_.EndRequested()) return;
  screen_.Present();
  timer_.WaitForNews(std::min(deadline, sequence_deadline_));
}

bool Ui::KeyWaiting() {
  Collect();
  return !events_.empty();
}

bool Ui::Cancelled() {
  Collect();
  const auto escape = std::ranges::find(events_, keys::Esc, &KeyEvent::key);
  if (escape == events_.end()) return terminal_.EndRequested();
  events_.erase(escape);
  return true;
}

void Ui::Collect() {
  if (const std::string input = terminal_.TakeInput(); !input.empty()) {
    undecoded_ += input;
    sequence_deadline_ = timer_.Now() + kSequenceTime;
  }
  std::string_view rest = undecoded_;
  while (!rest.empty()) {
    const DecodedKey decoded = DecodeKey(rest, timer_.Now() >= sequence_deadline_);
    if (decoded.length == 0) break;
    rest.remove_prefix(decoded.length);
    // Nobody should type blind into a screen that is too small to show, but Esc must still unkey.
    if (decoded.event && (decoded.event->key == keys::Esc || !screen_.TooSmall()))
      events_.push_back(*decoded.event);
  }
  undecoded_.erase(0, undecoded_.size() - rest.size());
  if (undecoded_.empty()) sequence_deadline_ = kNever;
}

}  // namespace zebu
