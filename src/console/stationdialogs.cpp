/*
 * Puts up the dialogs and lists through which the operator talks to other stations and to the
 * cluster. The form dialogs share one path: a window, a key table and a form over local variables,
 * then RunToEnd, and the trimmed text goes to the network or the cluster terminal only if it was
 * accepted and is not blank. The lists hand an index back through PickFromList. The packet window
 * instead loops over an input line, with a key hook that keeps the terminal and the network
 * running.
 */
#include "console/stationdialogs.h"

#include <algorithm>

#include "host/text.h"
#include "tui/form.h"
#include "tui/hints.h"
#include "tui/keyhook.h"
#include "tui/lineeditor.h"
#include "tui/picklist.h"
#include "tui/window.h"

namespace zebu {
namespace {

constexpr std::string_view kHint = "<ESC> to cancel, <ENTER> to send";
constexpr std::string_view kMessage = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";  // 59

FormColours ColoursOf(const Ui& ui) {
  return {ui.Colours().prompt, ui.Colours().field, ui.Colours().control};
}

// Until the form is accepted (true) or left (false).
bool RunToEnd(Form& form) {
  // Any other command the form returns just starts it again, with the values typed so far still in
  // the caller's variables.
  for (;;) {
    const int command = form.Run();
    if (command == Form::kAccept) return true;
    if (command == Form::kQuit) return false;
  }
}

// A form whose Enter sends at once, as Ctrl-Enter does.
KeyTable EnterSends(const Ui& ui) {
  // Enter is added to the usual editing keys, so whatever KeyTable::Editing binds to Accept goes
  // on working beside it.
  KeyTable keys = KeyTable::Editing();
  keys.BindKey(ui, EditCommand::Accept, keys::Enter);
  return keys;
}

}  // namespace

void SendNoteDialog(Ui& ui, TNetWork& network) {
  Window window(ui, {3, 3, 75, 8}, {"Send Note"});
  KeyTable keys = EnterSends(ui);
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours(ColoursOf(ui));
  int station = 0;
  std::string message;
  form.AddPrompt(1, 2, "Station    (1-8)");
  // Zero is both the starting value and within the range, so a note goes to all stations unless a
  // number is typed.
  form.AddNumber(1, 19, "9", station, 0, kMostStations);
  form.AddPrompt(2, 2, "Message");
  form.AddText(2, 10, std::string(kMessage), message);
  window.Write(4, 2, kHint);
  // The form runs first, then the text is tested: Esc and a message of blanks both end here with
  // nothing sent.
  if (!RunToEnd(form) || Trim(message).empty()) return;
  network.SendText(station, Trim(message));
}

void SendAnnouncementDialog(Ui& ui, TNetWork& network) {
  Window window(ui, {3, 3, 75, 7}, {"Send Announcement to ALL Stations"});
  KeyTable keys = KeyTable::Editing();
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours(ColoursOf(ui));
  std::string message;
  form.AddPrompt(2, 2, "Message");
  form.AddText(2, 10, std::string(kMessage), message);
  // Enter only moves on here, so the hint names the keys that send.
  ShowCtrlEnterHint(window, {7, 4});
  if (!RunToEnd(form) || Trim(message).empty()) return;
  network.SendText(kAllStations, Trim(message));
}

void PassStationDialog(Ui& ui, TNetWork& network, std::string_view call) {
  Window window(ui, {3, 3, 45, 7}, {"Passing > " + Trim(call)});
  KeyTable keys = EnterSends(ui);
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours(ColoursOf(ui));
  std::string freq_time;
  form.AddPrompt(1, 2, "Freq / Time");
  form.AddText(1, 14, std::string(19, 'X'), freq_time);
  window.Write(3, 2, kHint);
  if (!RunToEnd(form) || Trim(freq_time).empty()) return;
  network.PassStation(Trim(call), Trim(freq_time));
}

void ViewMessages(Ui& ui, Files& files, const TNetWork& network) {
  if (!files.Exists(network.MessageLogName())) return;
  const std::vector<std::string> lines = files.ReadLines(network.MessageLogName());
  // The list opens on the last line, index size - 1. An empty file would make that -1, so it is
  // held at 0.
  PickFromList(ui, WaitForKeys(ui),
               {.place = Placement([](Size screen) {
                  return Rect{1, 1, screen.columns, screen.rows};
                }),
                .title = network.MessageLogName(),
                .count = static_cast<int>(lines.size()),
                .item = [&lines](int i) { return lines[static_cast<size_t>(i)]; },
                .start = std::max(static_cast<int>(lines.size()) - 1, 0)});
}

void PacketWindow(Ui& ui, TClusterTerminal& terminal, TNetWork* network) {
  const Palette& colours = ui.Colours();
  // The two windows share the screen without overlapping: with 25 rows this one takes 1 to 22 and
  // the input window 23 to 25.
  Window lines(ui, Placement([](Size screen) {
                 return Rect{1, 1, screen.columns, screen.rows - 3};
               }),
               {.title = "Packet Window"});
  Window input(ui, Placement([](Size screen) {
                 return Rect{1, screen.rows - 2, screen.columns, screen.rows};
               }),
               {.text_attr = colours.window, .frame_attr = colours.header, .title_attr = colours.header});
  const auto redraw = [&] {
    const int width = lines.Inside().right - lines.Inside().left + 1;
    const auto& screen_lines = terminal.ScreenLines();
    for (size_t i = 0; i < screen_lines.size(); ++i) {
      // Padding to the full inside width wipes out what is left of a longer line drawn there
      // before.
      lines.Write(static_cast<int>(i) + 1, 1, PadRight(screen_lines[i], static_cast<size_t>(width)));
    }
  };
  // The same drawing serves later moves and the first filling, so it is registered and then called
  // once by hand.
  lines.OnMoved(redraw);
  redraw();
  // The cluster and the other stations are served while the operator types.
  const KeyHook packet_idle = [&]() -> KeyEvent {
    for (;;) {
      // Keys are looked at first on each round, so typing is answered before more cluster or
      // network work is done.
      if (const std::optional<KeyWord> key = ui.PollKey())
        return {*key, IsClick(*key) ? ui.ClickedAt() : Point{}};
      terminal.Idle();
      // There may be no network at all; `more` is then false and the loop idles between rounds.
      const bool more = network && network->Idle();
      if (terminal.TakeRedraw()) redraw();
      // The pause, with a deadline 18 ticks ahead, is taken only when the network reports no more
      // work; otherwise the next round starts at once.
      if (!more) ui.Idle(ui.Now() + Ticks(18));
    }
  };
  for (;;) {
    const std::optional<std::string> command =
        ReadLine(ui, input, packet_idle, {.row = 1, .column = 1, .width = 77, .colours = ColoursOf(ui)});
    // No value means that the operator left the input line, which closes the packet window; a
    // command is sent and the line is read again.
    if (!command) return;
    terminal.SendLine(*command);
  }
}

void PickSpot(Ui& ui, TPacketMonitor& monitor, TQsoRecord& row0) {
  const std::vector<std::string> items = monitor.SpotItems();
  const int count = static_cast<int>(monitor.NumSpots());
  // The frame grows upwards from row 22: five spots give a top of 21 - 5 = 16, leaving rows 17 to
  // 21 inside for them.
  const std::optional<int> picked = PickFromList(
      ui, WaitForKeys(ui),
      {.place = Rect{50, 21 - count, 77, 22}, .title = "Packet", .count = count, .item = [&items](int i) {
         // The count and the texts come from separate calls, so an index beyond the texts shows a
         // blank line instead of reading past the end.
         return i < static_cast<int>(items.size()) ? items[static_cast<size_t>(i)] : "";
       }});
  if (!picked) return;
  // The call is cut to the length the record's field holds.
  row0.Call = Cut(monitor.PickSpot(static_cast<size_t>(*picked)), kCallLength);
}

void DxAnnouncementDialog(Ui& ui, TClusterTerminal& terminal, const TQsoRecord& row0,
                          const TQsoRecord& row1) {
  // A call being typed wins over the last one logged. The band is taken from the same row as the
  // call; with both calls blank, the text is built from an empty call and the band of `row0`.
  const bool typed = !Trim(row0.Call).empty();
  const bool last = !typed && !Trim(row1.Call).empty();
  const std::string call = typed ? Trim(row0.Call) : last ? Trim(row1.Call) : std::string();
  // The suggestion is cut to 59 characters, the length of the field's picture, before the form
  // takes it for editing.
  std::string text = Cut(terminal.Monitor().DxAnnouncementText(call, last ? row1.Band : row0.Band), 59);

  Window window(ui, {3, 3, 75, 7}, {"DX Announcement"});
  KeyTable keys = EnterSends(ui);
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours(ColoursOf(ui));
  form.AddPrompt(1, 2, "Message");
  form.AddText(1, 10, std::string(kMessage), text).CursorAtEnd();
  window.Write(3, 2, kHint);
  if (!RunToEnd(form)) return;
  if (!Trim(text).empty()) terminal.SendLine(Trim(text));
}

}  // namespace zebu
