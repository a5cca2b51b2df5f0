#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <optional>

#include "host/timer.h"
#include "tui/keydecoder.h"
#include "tui/palette.h"
#include "tui/screen.h"

namespace zebu {

// Thrown by a wait for a key when the terminal has hung up or the program was asked to end. It unwinds to the
// top of the program, so a destructor must not wait for a key.
struct EndRequest : std::exception {
  const char* what() const noexcept override { return "asked to end"; }
};

// The screen, its colours and the keyboard: what anything needs that talks to the operator.
class Ui {
 public:
  Ui(Terminal& terminal, Timer& timer) : terminal_(terminal), timer_(timer), screen_(terminal) {}

  bool IsInteractive() const { return terminal_.IsInteractive(); }
  Screen& GetScreen() { return screen_; }
  Size ScreenSize() const { return screen_.GetSize(); }
  Instant Now() const { return timer_.Now(); }
  void Bell() { terminal_.Bell(); }

  const Palette& Colours() const { return colours_; }
  // For the windows opened from now on.
  void SetColours(const Palette& colours) { colours_ = colours; }

  // The key that the operator has chosen in place of a default one.
  KeyWord Remapped(KeyWord default_key) const { return remap_ ? remap_(default_key) : default_key; }
  void SetRemapping(std::function<KeyWord(KeyWord)> remap) { remap_ = std::move(remap); }

  // The next key or click. These show the screen before they sleep, and work without any window too.
  KeyWord WaitKey() { return *WaitKeyUntil(kNever); }
  std::optional<KeyWord> WaitKeyUntil(Instant deadline);
  // Where the click was that was read last.
  Point ClickedAt() const { return clicked_at_; }

  // For a loop that serves other things too: take a key if there is one, else do the other work and Idle.
  std::optional<KeyWord> PollKey();
  // Shows the screen and sleeps until the deadline or any news (see Timer); not at all while a key is
  // waiting.
  void Idle(Instant deadline);

  // For the waits of devices; neither throws.
  bool KeyWaiting();
  // Whether the operator wants a long wait left: Esc was pressed (and is taken), or the program is to end.
  bool Cancelled();

 private:
  void Collect();

  Terminal& terminal_;
  Timer& timer_;
  Screen screen_;
  Palette colours_;
  std::function<KeyWord(KeyWord)> remap_;
  std::string undecoded_;
  Instant sequence_deadline_ = kNever;
  std::deque<KeyEvent> events_;
  Point clicked_at_;
};

}  // namespace zebu
