/*
 * Holds the queued calls in a fixed array, newest first, where an empty string is a free place and
 * selected_ counts from 1. Push and DeleteEntry shift the array, while selected_ stays on its
 * number and so may come to mean another call. Step and the window's F2 and F10 take a call
 * through TakeSelected, which writes it into row0_ and tells the contest.
 */
#include "console/callqueue.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/text.h"
#include "tui/window.h"

namespace zebu {
namespace {

// F1 is 46, so this is 47, the command of F2; the next line gives 83 + 2 = 85, that of F10.
constexpr Command kSendExchange = Command(static_cast<int>(Command::F1) + 1);
constexpr Command kThanksAndNext = Command(static_cast<int>(Command::F8) + 2);
constexpr Rect kQueueBounds{2, 2, 26, 23};
// Window row 1 is screen row 3, so entry 1, written to window row 2, is clicked at screen row 4.
// Moving kQueueBounds means changing this and the click positions in Show.
constexpr int kFirstEntryRow = 4;  // on the screen
constexpr int kHelpRow = 13;       // in the window

constexpr std::string_view kHelpLines[] = {
    "1-0 Select call", "\x18-\x19 Select call", "F2  Send Exchange",  "F7  Delete Selected",
    "F8  Delete All",  "F10 Thanks and Next",   "Esc Exit (& Alt-C)", "Enter Select Call",
};

// Steps past either end come round: 0 gives 10 and 11 gives 1.
int Wrapped(int number) { return number < 1 ? TCallQueue::kSize : number > TCallQueue::kSize ? 1 : number; }

}  // namespace

TCallQueue::TCallQueue(Ui& ui, ContestLink& contest, TQsoRecord& row0,
                       std::function<void(Command)> send_buffer, KeyHook keys)
    : ui_(ui),
      contest_(contest),
      row0_(row0),
      send_buffer_(std::move(send_buffer)),
      keys_(keys ? std::move(keys) : WaitForKeys(ui)) {}

void TCallQueue::Clear() {
  entries_.fill({});
  selected_ = 1;
}

bool TCallQueue::Empty() const {
  return std::ranges::all_of(entries_, [](const std::string& entry) { return entry.empty(); });
}

void TCallQueue::Push(std::string_view call) {
  const std::string trimmed = Trim(call);
  if (std::ranges::find(entries_, trimmed) != entries_.end()) return;
  // The shift drops the tenth entry and frees the first for the new call.
  std::shift_right(entries_.begin(), entries_.end(), 1);
  entries_.front() = trimmed;
}

void TCallQueue::DeleteEntry(int number) {
  std::shift_left(entries_.begin() + (number - 1), entries_.end(), 1);
  // Shifting moves the strings, which leaves the last one unspecified, so it is cleared. For
  // number 10 nothing shifts and this alone deletes the entry.
  entries_.back().clear();
}

void TCallQueue::Remove(std::string_view call) {
  const std::string trimmed = Trim(call);
  for (int number = kSize; number >= 1; --number) {
    if (Entry(number) == trimmed) return DeleteEntry(number);
  }
}

void TCallQueue::TakeSelected() {
  row0_.Call = Cut(Entry(selected_), kCallLength);
  contest_.CallEntered(row0_.Call, row0_);
}

void TCallQueue::Step(bool up) {
  // Without this test the loop below would never end on an empty queue.
  if (Empty()) return;
  const int forward = up ? 1 : -1;
  // One step back makes the loop's first step land on the selected entry itself. With 3 selected,
  // up goes to 2 and then 3, and takes 3 if it is filled.
  if (Trim(row0_.Call).empty()) selected_ = Wrapped(selected_ - forward);
  do {
    selected_ = Wrapped(selected_ + forward);
  } while (Entry(selected_).empty());
  TakeSelected();
}

void TCallQueue::Show() {
  Window window(ui_, kQueueBounds, {.title = "Call Queue", .frame = kSingleFrame});
  const Palette& colours = ui_.Colours();
  window.DrawDivider(kHelpRow - 1);
  for (size_t i = 0; i < std::size(kHelpLines); ++i)
    window.Write(kHelpRow + static_cast<int>(i), 3, kHelpLines[i], colours.window);

  const int key_bar_row = ui_.ScreenSize().rows - 7;
  for (;;) {
    for (int number = 1; number <= kSize; ++number) {
      window.Write(number + 1, 3, number == selected_ ? "\xFB" : " ", colours.window);
      window.Write(number + 1, 5, fmt::format("{:>2} : {}", number, PadRight(Entry(number), 12)),
                   colours.window);
    }
    const KeyEvent event = keys_();
    KeyWord key = event.key;
    const char ch = CharOf(key);
    // Clicks are turned into keys where they stand for one. A left click on an entry only moves
    // the selection and goes round to redraw the mark.
    if (IsClick(key)) {
      const Point at = event.at;
      const bool on_entry =
          at.row >= kFirstEntryRow && at.row < kFirstEntryRow + kSize && at.column >= 5 && at.column <= 23;
      if (on_entry) selected_ = at.row - kFirstEntryRow + 1;
      if (key == keys::RightClick) {
        if (!on_entry) continue;
        key = keys::F(2);
      } else if (at.row == key_bar_row && at.column >= 46 && at.column <= 48) {
        return;
      } else if (!on_entry && at.column >= 5 && at.column <= 7) {
        constexpr KeyWord kLabels[] = {keys::F(2),  keys::F(7), keys::F(8),
                                       keys::F(10), keys::Esc,  keys::Enter};
        // Screen row 17 shows the F2 help line, and the five rows below it follow the order of
        // kLabels.
        const int label = at.row - 17;
        if (label < 0 || label >= static_cast<int>(std::size(kLabels))) continue;
        key = kLabels[label];
      } else {
        continue;
      }
    }
    if (IsDigit(ch)) {
      selected_ = ch == '0' ? kSize : ch - '0';
    } else if (key == keys::Up) {
      // Up and Down stop at the ends, whereas Step wraps.
      selected_ = std::max(selected_ - 1, 1);
    } else if (key == keys::Down) {
      selected_ = std::min(selected_ + 1, kSize);
    } else if (key == keys::Enter) {
      // Puts the call into the entry without CallEntered, unlike F2 and F10.
      row0_.Call = Cut(Entry(selected_), kCallLength);
      return;
    } else if (key == keys::F(2)) {
      TakeSelected();
      send_buffer_(kSendExchange);
      return;
    } else if (key == keys::F(7)) {
      DeleteEntry(selected_);
    } else if (key == keys::F(8)) {
      Clear();
    } else if (key == keys::F(10)) {
      // The contact is logged first, because TakeSelected overwrites its call with the next one.
      contest_.LogQso(row0_);
      TakeSelected();
      send_buffer_(kThanksAndNext);
      return;
    } else if (key == keys::Esc || key == keys::Alt('c')) {
      return;
    }
  }
}

}  // namespace zebu
