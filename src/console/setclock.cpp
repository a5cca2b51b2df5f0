/*
 * Lets the operator edit copies of the local date, the time and the hours from UTC, and writes
 * them to the clock only when the form is accepted. The form takes its keys from a hook that
 * redraws the UTC line between waits, so time goes on showing while nothing is typed. Esc leaves
 * before either setter is called.
 */
#include "console/setclock.h"

#include "tui/form.h"
#include "tui/hints.h"
#include "tui/keyhook.h"

namespace zebu {
namespace {

constexpr Ticks kRefresh{9};

// The dialog's places are given on the screen; its window's inside starts at column 4, row 4.
constexpr int kLeft = 3, kTop = 3;
// Screen row 11 becomes 11 - 3 = 8 inside the window, and screen row 4 becomes row 1.
constexpr int Row(int screen_row) { return screen_row - kTop; }
constexpr int Column(int screen_column) { return screen_column - kLeft; }

}  // namespace

bool SetDateTime(Ui& ui, KeyTable& key_table, TUtcClock& clock) {
  const Palette& colours = ui.Colours();
  Window win(ui, {kLeft, kTop, 40, 13}, {.title = "Set Date & Time"});
  win.WriteAt({13, 5}, kCtrlEnterHint, colours.window);

  // One reading supplies both starting values and the latest date the form is given.
  const DateTime now = clock.Local();
  DayNumber date = now.date;
  TimeOfDay time = now.time;
  int hours = clock.HoursFromUtc();

  const auto show_utc = [&] {
    const DateTime utc = clock.GetUtc();
    win.Write(Row(11), Column(4), "UTC Date-Time: " + clock.DateText(utc.date));
    win.Write(Row(11), Column(27), FormatTime("hhmm", utc.time));
  };
  show_utc();
  const KeyHook ticking = [&] {
    for (;;) {
      // The deadline is worked out afresh on each round. A timeout yields no key and falls through
      // to the redraw; only a click carries a position.
      if (const std::optional<KeyWord> key = ui.WaitKeyUntil(ui.Now() + kRefresh)) {
        return KeyEvent{*key, IsClick(*key) ? ui.ClickedAt() : Point{}};
      }
      show_utc();
    }
  };

  const TemporaryBindings bindings(
      ui, key_table,
      {{EditCommand::End, keys::End}, {EditCommand::Home, keys::Home}, {EditCommand::Quit, keys::Esc}});
  Form form(ui, win, key_table, ticking);
  form.SetColours({colours.prompt, colours.field, colours.control});
  form.AddPrompt(Row(5), Column(4), "System Date(yyyymmdd):");
  form.AddDate(Row(5), Column(26), "yyyymmdd", date).Latest(now.date);
  form.AddPrompt(Row(7), Column(4), "System Time(hhmmss):");
  form.AddTime(Row(7), Column(26), "hhmmss", time);
  form.AddPrompt(Row(9), Column(4), "Hours from UTC:");
  // A step past either limit comes round to the other end; a step of 0 just returns the present
  // text.
  form.AddChoice(Row(9), Column(26), 3, [&hours](int direction) {
    hours += direction;
    if (hours > TUtcClock::kMostHoursFromUtc) hours = -TUtcClock::kMostHoursFromUtc;
    if (hours < -TUtcClock::kMostHoursFromUtc) hours = TUtcClock::kMostHoursFromUtc;
    return std::to_string(hours);
  });

  for (;;) {
    const int command = form.Run();
    if (command == Form::kQuit) return false;
    if (command != Form::kAccept) continue;
    // Without a date there is nothing to set, so the form runs again.
    if (date == kNoDate) continue;
    clock.SetLocal({date, time});
    clock.SetHoursFromUtc(hours);
    return true;
  }
}

}  // namespace zebu
