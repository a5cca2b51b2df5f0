/*
 * Runs the full-screen forms in which QTC groups are sent, received and edited; their fields are
 * bound to the caller's record, so typing changes it directly. Each screen binds its keys, builds
 * a panel and loops: the form runs until it yields a command, a click is turned into a field or a
 * help-line command, the command is carried out and the panel is drawn again. Sending and
 * receiving end with true on accept and false on cancel, and put nothing back on cancel. Editing
 * stores the shown group through the browser before it moves to another.
 */
#include "console/qtcscreens.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <type_traits>

#include <fmt/core.h>

#include "contest/qtc/qtcrecv.h"
#include "contest/qtc/qtcsend.h"
#include "core/beep.h"
#include "host/text.h"
#include "tui/lineeditor.h"
#include "tui/window.h"

namespace zebu {
namespace {

// The screens' own commands; the others are the console's.
enum class QtcCommand : uint8_t {
  // The numbers from Line1 on must stay consecutive, since F-key n is bound and decoded as Line1 +
  // n - 1.
  SendAll = 113,  // Alt-A; in the receive screen: all again
  Line1 = 114,    // F1 .. F10 = 123: one line; in the edit screens F1, F2, F7 and F8 search and step
  Cancel = 124,   // Alt-C
  Qrv = 125,      // Alt-Q
};
// The enum's values again as plain integers, to compare with what Form::Run returns; both lists
// must change together.
constexpr int kSendAll = 113, kLine1 = 114, kCancel = 124, kQrv = 125;
// In the edit screen the same F-key numbers mean other things: F7 gives 114 + 7 - 1 = 120, the
// previous group.
constexpr int kSearchCall = 114, kSearchNext = 115, kPrevGroup = 120, kNextGroup = 121;
constexpr int kAccept = Form::kAccept;

// Numbers that the console's own key map yields and these screens answer themselves. Shift-F1 to
// Shift-F10 are tested as one range, 93 to 102.
constexpr int kToggleTransmit = 40, kForceLetters = 43, kAddNote = 44, kLeftClick = 53, kRightClick = 54,
              kForceFigures = 64, kEscape = 82, kTogglePolarity = 86, kShiftF1 = 93, kShiftF10 = 102;

constexpr int kHelpColumn = 57;
constexpr int kHelpEnd = 77;
constexpr int kRows = 7;
// Indexed by the stored band byte: 0 is 80 m and 4 is 10 m.
constexpr std::array<std::string_view, 5> kBandTexts = {"80", "40", "20", "15", "10"};

// The help lines and the commands that a click on each gives (0: none).
struct HelpLines {
  // Both arrays go by the same index, so a text and its command must be moved together.
  std::array<std::string_view, 5> texts;
  std::array<int, 5> commands;
};
// "F#" stands for ten keys, so a click on it cannot tell which line is meant and has command 0.
constexpr HelpLines kSendHelp = {
    {"Alt-Q   QRV?", "Alt-A   Send All Qtc's", "F#      Send Qtc #", "^Enter/^J Done", "Alt-C   Cancel"},
    {kQrv, kSendAll, 0, kAccept, kCancel}};
constexpr HelpLines kReceiveHelp = {
    {"Alt-Q   QRV", "Alt-A   Agn All Qtc's", "F#      Agn Qtc #", "^Enter/^J Done", "Alt-C   Cancel"},
    {kQrv, kSendAll, 0, kAccept, kCancel}};
constexpr HelpLines kEditHelp = {
    {"F1      Search Call", "F2      Search Next", "F7      Prev QTC", "F8      Next QTC", "^Enter/^J Done"},
    {kSearchCall, kSearchNext, kPrevGroup, kNextGroup, kAccept}};

// The window over the bottom seven rows, frame and all drawn here, since the group's header stands on its
// top line: inside row 1 is the top row T, inside column c is screen column c.
class QtcPanel {
 public:
  // `help` is kept by reference and must outlive the panel, as the constants above do. The window
  // is built before the form, which works on it.
  QtcPanel(Ui& ui, KeyTable& keys, const KeyHook& wait, std::string_view title, bool edit,
           const HelpLines& help)
      : ui_(ui),
        window_(ui,
                [](Size screen) {
                  // On a screen of 25 rows this gives rows 19 to 25.
                  return Rect{1, screen.rows - kRows + 1, screen.columns, screen.rows};
                },
                {.frame = kNoFrame, .text_attr = ui.Colours().window}),
        form_(ui, window_, keys, wait),
        title_(title),
        edit_(edit),
        help_(help) {
    const Palette& colours = ui.Colours();
    form_.SetColours({colours.prompt, colours.field, colours.control});
    // The frame is drawn by hand, so after a move the whole panel has to be drawn again, not just
    // its fields.
    window_.OnMoved([this] { Draw(); });
    Draw();
  }

  Form& GetForm() { return form_; }
  // The screen row of the window's top.
  int Top() const { return window_.Bounds().top; }
  // The command of a click on a help line.
  std::optional<int> HelpCommand(Point at) const {
    const int line = at.row - Top();
    if (at.column < kHelpColumn || at.column > kHelpEnd || line < 1 || line > 5) return std::nullopt;
    const int command = help_.commands[static_cast<size_t>(line - 1)];
    return command != 0 ? std::optional<int>(command) : std::nullopt;
  }

  // Paints from the back to the front: plain lines first, then the joints that replace parts of
  // them, then title, help and refusal, and the form last, because the group's header lies on the
  // top line.
  void Draw() {
    const Palette& colours = ui_.Colours();
    const int width = window_.Bounds().Width();
    const auto frame = [&](int row, int column, char ch) {
      window_.Write(row, column, {&ch, 1}, colours.frame);
    };
    window_.Clear();
    for (int column = 2; column < width; ++column) frame(1, column, '\xCD'), frame(kRows, column, '\xCD');
    for (int row = 2; row < kRows; ++row) frame(row, 1, '\xB3'), frame(row, width, '\xB3');
    frame(1, 1, '\xD5'), frame(1, width, '\xB8'), frame(kRows, 1, '\xD4'), frame(kRows, width, '\xBE');
    frame(1, 3, '\xB5');
    // The edit screen has its band field in columns 28 and 29 of the top line, so the line is
    // broken there and resumes at column 30. The other screens have the joint of the middle
    // divider in that place.
    if (edit_) {
      frame(1, 27, ' ');
      frame(1, 30, '\xC6');
    } else {
      frame(1, 27, '\xC6');
      frame(1, 28, '\xD1');
    }
    for (int row = 2; row < kRows; ++row) frame(row, 28, '\xB3'), frame(row, 55, '\xBA');
    frame(kRows, 28, '\xCF');
    frame(1, 55, '\xCB');
    frame(kRows, 55, '\xCA');
    // The title between the two dividers, where no field is.
    const int title_at = 31 + std::max(0, (24 - static_cast<int>(title_.size())) / 2);
    window_.Write(1, title_at, " " + title_ + " ", colours.header);
    for (size_t i = 0; i < help_.texts.size(); ++i)
      window_.Write(static_cast<int>(i) + 2, kHelpColumn, help_.texts[i], colours.window);
    // The cut leaves room for the two blanks and the corners: at width 80 the text has at most 74
    // characters and ends, with its blank, in column 78.
    if (!refusal_.empty()) window_.Write(kRows, 3, " " + Cut(refusal_, width - 6) + " ", colours.header);
    form_.Redraw();
  }

  // Why the screen stays: shown whole on its bottom line, where the operator is looking, until the next
  // command.
  void Refuse(std::string_view text) {
    // The text is copied, so the caller may pass a temporary string.
    refusal_ = text;
    Draw();
  }
  int Run() {
    const int command = form_.Run();
    // The refusal is cleared after the form has returned, so it stays up for one whole wait. If
    // the command is refused again, the caller sets it anew.
    if (!refusal_.empty()) refusal_.clear(), Draw();
    return command;
  }

 private:
  Ui& ui_;
  Window window_;
  Form form_;
  std::string title_;
  bool edit_;
  const HelpLines& help_;
  std::string refusal_;
};

// The header and the ten lines, numbered as the receive screen's clicks count them: 0 group, 1 count,
// 2 call; line k has 3k time, 3k + 1 call, 3k + 2 serial.
template <class Record>
void AddGroupFields(Form& form, Record& group, char header_call, char line_call) {
  // The order of the Add calls gives the field numbers; prompts do not count. QtcFieldAt and the
  // screens rely on these numbers, so a new field may be added only after these.
  form.AddPrompt(1, 4, "QTC ");
  form.AddText(1, 8, "XXX", group.Group);
  form.AddPrompt(1, 11, "/");
  form.AddText(1, 12, "XX", group.Count);
  form.AddPrompt(1, 14, " ");
  form.AddText(1, 15, std::string(12, header_call), group.Call);
  for (int k = 1; k <= kQtcLines; ++k) {
    // The accessors below keep references into the group, which must therefore outlive the form.
    TQtcLine& line = group.Lines[static_cast<size_t>(k - 1)];
    const bool left = k <= 5;
    const int row = left ? k + 1 : k - 4;
    const int base = left ? 0 : 27;
    form.AddPrompt(row, left ? 3 : 29, left ? std::to_string(k) : PadLeft(std::to_string(k), 2));
    // The record holds the time as a plain integer, so the field reads and writes it through a
    // pair of conversions.
    form.AddTime(
        row, base + 5, "hhmm", [&line] { return TimeOfDay(line.Time); },
        [&line](TimeOfDay time) { line.Time = static_cast<int32_t>(time.count()); });
    form.AddPrompt(row, base + 9, "/");
    form.AddText(row, base + 10, std::string(12, line_call), line.Call);
    form.AddPrompt(row, base + 22, "/");
    form.AddNumber(row, base + 23, "9999", line.Serial, 0, 9999);
  }
}

// The band of a group as a choice that wraps round at both ends. A stored band that is none of the five is
// shown as 80 m and kept as it is until the operator steps it, so that only what is edited is stored.
ChoiceStep BandChoice(uint8_t& band) {
  // Direction 0 only reads and leaves the byte alone. The closure refers to the record's byte,
  // which must outlive the form.
  return [&band](int direction) {
    const int count = static_cast<int>(kBandTexts.size());
    const int shown = band < count ? band : 0;
    if (direction == 0) return std::string(kBandTexts[static_cast<size_t>(shown)]);
    // The remainder of a negative number is negative in C++, hence the second addition: from 80 m
    // one step back gives -1 % 5 = -1, then 4, which is 10 m. A stored 9 counts as 0, so one step
    // forward gives 1, 40 m.
    const int index = ((shown + direction) % count + count) % count;
    band = static_cast<uint8_t>(index);
    return std::string(kBandTexts[static_cast<size_t>(index)]);
  };
}

// Binds the screen's keys in the console's key map, and gives the map back to the console however the
// screen ends.
class ScreenKeys {
 public:
  // Each screen declares this object before its panel, so the panel is gone before the console's
  // keys come back.
  ScreenKeys(const QtcScreenEnvironment& env, bool edit) : rebuild_(env.rebuild_keys) {
    if (edit) {
      // Only these four are bound for editing; Alt-A, Alt-C and Alt-Q get no binding here.
      for (int n : {1, 2, 7, 8})
        env.keys.BindKey(env.ui, static_cast<QtcCommand>(kLine1 + n - 1), keys::F(n));
      return;
    }
    env.keys.BindKey(env.ui, QtcCommand::SendAll, keys::Alt('a'));
    for (int n = 1; n <= 10; ++n)
      env.keys.BindKey(env.ui, static_cast<QtcCommand>(kLine1 + n - 1), keys::F(n));
    env.keys.BindKey(env.ui, QtcCommand::Cancel, keys::Alt('c'));
    env.keys.BindKey(env.ui, QtcCommand::Qrv, keys::Alt('q'));
  }
  ~ScreenKeys() {
    if (rebuild_) rebuild_();
  }
  // A copy would rebuild the key map a second time, while a screen may still be using it.
  ScreenKeys(const ScreenKeys&) = delete;
  ScreenKeys& operator=(const ScreenKeys&) = delete;

 private:
  std::function<void()> rebuild_;
};

// Lower-case letters and "/" are not word characters, so a clicked word ends at them.
bool IsWordChar(char ch) { return IsDigit(ch) || (ch >= 'A' && ch <= 'Z'); }

}  // namespace

std::optional<int> QtcFieldAt(Point at, int top) {
  const int r = at.row - top;
  const int c = at.column;
  if (r == 0) {
    if (c >= 4 && c <= 10) return 0;
    if (c >= 11 && c <= 13) return 1;
    return std::nullopt;
  }
  if (r < 1 || r > 5) return std::nullopt;
  const auto in = [c](int from, int to) { return c >= from && c <= to; };
  for (const int line : {r, r + 5}) {
    const int base = line <= 5 ? 0 : 27;
    if (in(base + 5, base + 8)) return 3 * line;
    if (in(base + 10, base + 21)) return 3 * line + 1;
    if (in(base + 23, base + 26)) return 3 * line + 2;
  }
  return std::nullopt;
}

// `column` counts from 0. The word is collected from its left end, not from the click, so a click
// far to the right in a run of 15 characters still gives the first 12. A click on a blank or
// outside the row gives an empty string.
std::string WordAt(std::string_view row, int column) {
  auto at = static_cast<ptrdiff_t>(column);
  if (at < 0 || at >= std::ssize(row) || !IsWordChar(row[static_cast<size_t>(at)])) return {};
  while (at > 0 && IsWordChar(row[static_cast<size_t>(at - 1)])) --at;
  std::string word;
  for (auto i = static_cast<size_t>(at); i < row.size() && IsWordChar(row[i]) && word.size() < 12; ++i)
    word += row[i];
  return word;
}

void ConsoleQtcScreens::Transmit(std::string_view text) {
  TTnc& tnc = env_.tnc();
  // Must be read before keying, since it also decides whether to unkey afterwards: a transmission
  // that was already running goes on.
  const bool key_here = !tnc.Transmitting();
  if (key_here) tnc.SetTransmit(true);
  tnc.SendString(text);
  if (key_here) tnc.SetTransmit(false);
}

std::string ConsoleQtcScreens::SettingText(std::string_view key, std::string_view section,
                                           std::string_view fallback) {
  // The raw text is cut before its tags are expanded, and the same limit is passed to the
  // expansion, which can lengthen it.
  std::string text = Cut(env_.settings.GetString(key, section, fallback), 100);
  env_.sender.ExpandMacros(text, 100, env_.row0);
  return text;
}

// A note request counts as handled even where no add_note function is set. The edit screen does
// not come here, and gives Escape a meaning of its own.
bool ConsoleQtcScreens::DeviceCommand(int command) {
  switch (command) {
    case kToggleTransmit: env_.tnc().ToggleTransmit(); return true;
    case kForceLetters: env_.tnc().ForceLetters(); return true;
    case kAddNote:
      if (env_.add_note) env_.add_note();
      return true;
    case kForceFigures: env_.tnc().ForceFigures(); return true;
    case kEscape: env_.tnc().StopTransmit(); return true;
    case kTogglePolarity: env_.tnc().ToggleNormal(); return true;
    default: break;
  }
  if (command >= kShiftF1 && command <= kShiftF10) {
    env_.sender.SendBuffer(command, env_.row0);
    return true;
  }
  return false;
}

bool ConsoleQtcScreens::SendScreen(TQtcSendRec& group, std::string_view refusal) {
  const ScreenKeys screen_keys(env_, false);
  QtcPanel panel(env_.ui, env_.keys, env_.wait, "Send QTC Data", false, kSendHelp);
  Form& form = panel.GetForm();
  AddGroupFields(form, group, '!', 'X');
  // The count is derived from the lines, so the operator cannot type it.
  form.FieldNumber(1).Protect();
  // The count is that of the lines that have a call, whatever the operator empties or fills.
  for (int k = 1; k <= kQtcLines; ++k) {
    form.FieldNumber(3 * k + 1).OnExit([&group](Field&) {
      group.Count = CountOfLines(group.Lines);
      return true;
    });
  }
  // A refused group opens again on its group number, which is what was refused.
  form.SetCurrentField(refusal.empty() ? 3 : 0);
  panel.Draw();
  if (!refusal.empty()) panel.Refuse(refusal);
  for (;;) {
    int command = panel.Run();
    // Counted after each command too, so that the count fits the lines whichever field the command
    // came from, before anything is sent or handed back.
    group.Count = CountOfLines(group.Lines);
    if (command == kLeftClick) {
      const Point at = form.ClickedAt();
      // Clicks above the panel have no use while sending; with nothing changed, the redraw is
      // skipped as well.
      if (at.row < panel.Top()) continue;
      if (const int field = form.FieldAt(at); field >= 0) form.SetCurrentField(field);
      // A click on no help line becomes 0, which matches no command below.
      command = panel.HelpCommand(at).value_or(0);
    }
    if (command == kSendAll) {
      // Group and closing text go out in one call, so that the transmitter is not unkeyed between
      // them.
      Transmit(TQtcSFile::AllText(group) + SettingText("Alt-A", "Send QTC", "<1> DE <11> QSL? BK"));
    } else if (command >= kLine1 && command < kLine1 + kQtcLines) {
      // F3 is command 116, and 116 - 114 = 2 is the index of the third line.
      Transmit(TQtcSFile::LineText(group.Lines[static_cast<size_t>(command - kLine1)]) + "  BK\r");
    } else if (command == kQrv) {
      Transmit(SettingText("Alt-Q", "Send QTC", "<CR><1> QRV? DE <11> KN"));
    } else if (command == kCancel) {
      return false;
    } else if (command == kAccept) {
      // The group is returned without a check of its number; the `refusal` argument is how a
      // caller opens the screen again with the reason.
      return true;
    } else {
      DeviceCommand(command);
    }
    panel.Draw();
  }
}

// Takes received text into the group: the right button takes a whole screen line, the left one a
// word. The helper that is given the text also gets the current field, and the field it returns
// becomes the current one.
void ConsoleQtcScreens::TakeClick(Form& form, KeyWord button, Point at, int top, TQtcRecvRec& group) {
  Screen& screen = env_.ui.GetScreen();
  const int field = form.CurrentField();
  if (button == keys::RightClick) {
    // The panel's own rows hold no received text.
    if (at.row >= top) return;
    form.SetCurrentField(TakeClickedLine(screen.TextAt({at.row, 2}, 78), field, group));
    return;
  }
  const Rect rx = env_.receive_area ? env_.receive_area() : Rect{};
  // The comparisons shut out the frame of the receive window, so its border and scroll marks are
  // not taken as text.
  if (at.row <= rx.top || at.row >= rx.bottom || at.column <= 1 || at.column >= rx.right) return;
  // The row is read from screen column 2, so a click in column 10 is index 8 of the text.
  const std::string word = WordAt(screen.TextAt({at.row, 2}, 78), at.column - 2);
  if (!word.empty()) form.SetCurrentField(TakeClickedWord(word, field, group));
}

bool ConsoleQtcScreens::ReceiveScreen(TQtcRecvRec& group) {
  const ScreenKeys screen_keys(env_, false);
  QtcPanel panel(env_.ui, env_.keys, env_.wait, "Receive QTC Data", false, kReceiveHelp);
  Form& form = panel.GetForm();
  AddGroupFields(form, group, 'X', '!');
  form.SetCurrentField(0);
  panel.Draw();
  for (;;) {
    // This screen shows no refusals, so it runs the form directly instead of through the panel.
    int command = form.Run();
    if (command == kLeftClick || command == kRightClick) {
      const Point at = form.ClickedAt();
      if (command == kLeftClick && at.row >= panel.Top()) {
        // Field and help line can both be asked for: the fields end at column 53 and the help
        // starts at 57, so at most one answers.
        if (const std::optional<int> field = QtcFieldAt(at, panel.Top())) form.SetCurrentField(*field);
        command = panel.HelpCommand(at).value_or(0);
      } else {
        // A right click on the panel comes here too and is ignored by TakeClick.
        TakeClick(form, command == kLeftClick ? keys::LeftClick : keys::RightClick, at, panel.Top(), group);
        command = 0;
      }
    }
    if (command == kSendAll) {
      Transmit(SettingText("Alt-A", "Recd QTC", "ALL AGN? BK\r"));
    } else if (command >= kLine1 && command < kLine1 + kQtcLines) {
      const int k = command - kLine1 + 1;
      // F3 asks for "AGN? 3-3", a range of one line.
      Transmit(fmt::format("AGN? {}-{}  BK\r", k, k));
    } else if (command == kQrv) {
      Transmit(SettingText("Alt-Q", "Recd QTC", "<CR><1> QRV DE <11> KN"));
    } else if (command == kCancel) {
      return false;
    } else if (command == kAccept) {
      return true;
    } else {
      DeviceCommand(command);
    }
    panel.Draw();
  }
}

// Nothing is returned when the input was given up, but an empty string when it was left blank; the
// caller has to test for both.
std::optional<std::string> ConsoleQtcScreens::AskCall() {
  Window prompt(env_.ui, {5, 15, 20, 17}, {.title = "Search"});
  const Palette& colours = env_.ui.Colours();
  const std::optional<std::string> text =
      ReadLine(env_.ui, prompt, env_.wait,
               {.row = 1,
                .column = 1,
                .width = 12,
                .text = {},
                .colours = {colours.prompt, colours.field, colours.control}});
  if (!text) return std::nullopt;
  return Upper(Trim(*text));
}

void ConsoleQtcScreens::NotFound() {
  Window box(env_.ui, {5, 15, 25, 17}, {.title = "Search Results"});
  box.Write(1, 1, "Callsign not found!");
  // The box lasts as long as this function, so the wait is what keeps it readable, for two seconds
  // at most.
  env_.ui.WaitKeyUntil(env_.ui.Now() + std::chrono::seconds(2));
}

// One body serves both kinds of group. The form is bound once to browser.Current; searching,
// stepping and reverting change the contents of that same object, so a redraw is enough to show
// another group.
template <class Record>
void ConsoleQtcScreens::EditScreen(QtcBrowser<Record>& browser, bool received) {
  // Leaves before any key is bound or panel drawn.
  if (browser.Empty()) return env_.notices.ShowMessage("No QTC groups are on file.");
  const ScreenKeys screen_keys(env_, true);
  QtcPanel panel(env_.ui, env_.keys, env_.wait, "Edit QTC Log Data", true, kEditHelp);
  Form& form = panel.GetForm();
  Record& group = browser.Current;
  AddGroupFields(form, group, received ? '!' : 'X', received ? '!' : 'X');
  // A group whose stored band is none of the five beeps when it comes up.
  const auto shown = [&] {
    if (group.Band >= kBandTexts.size()) TripleBeep(env_.ui, env_.settings);
  };
  shown();
  // Added last, so the band becomes field 33 and the numbers 0 to 32 stay as QtcFieldAt gives
  // them.
  form.AddChoice(1, 28, 2, BandChoice(group.Band));
  form.SetCurrentField(0);
  panel.Draw();
  // Stores the shown group's changes before any move; a refusal is told and keeps them on the screen.
  const auto store = [&] {
    // Only a sent group has its count worked out and its number checked here. The number is
    // written back through ThreeDigits, so "7" and "007" are stored alike.
    if constexpr (std::is_same_v<Record, TQtcSendRec>) {
      group.Count = CountOfLines(group.Lines);
      const int number = TextNumber(Trim(group.Group));
      if (number < 1 || number > kMostGroups || !AllDigits(Trim(group.Group))) {
        panel.Refuse(kGroupNumbersRefusal);
        return false;
      }
      group.Group = ThreeDigits(number);
    }
    if (browser.Store()) return true;
    panel.Refuse(
        fmt::format("QTC group {} is stored already: the changes are not saved.", Trim(group.Group)));
    return false;
  };
  for (;;) {
    int command = panel.Run();
    if (command == kLeftClick) {
      const Point at = form.ClickedAt();
      if (at.row >= panel.Top()) {
        if (const std::optional<int> field = QtcFieldAt(at, panel.Top())) form.SetCurrentField(*field);
        command = panel.HelpCommand(at).value_or(0);
      }
    }
    switch (command) {
      case kSearchCall:
        // The call is asked for first: an answer given up or left blank neither stores nor
        // searches. Storing comes before the search because the search replaces the shown group.
        if (const std::optional<std::string> call = AskCall(); call && !call->empty() && store()) {
          if (browser.SearchCall(*call))
            shown();
          else
            NotFound();
        }
        break;
      case kSearchNext:
        // When nothing further is found the shown group simply stays, without a message.
        if (store() && browser.SearchNext()) shown();
        break;
      case kPrevGroup:
      case kNextGroup:
        if (store() && browser.Step(command == kPrevGroup ? -1 : 1)) shown();
        break;
      case kEscape:
        // The one command that drops the changes instead of storing them.
        browser.Revert();
        shown();
        break;
      case kAccept:
        // The loop's only way out; a refused store keeps the screen open with the changes on it.
        if (store()) return;
        break;
      default: break;
    }
    panel.Draw();
  }
}

void ConsoleQtcScreens::EditSentScreen(TQtcSendBrowser& browser) { EditScreen(browser, false); }
void ConsoleQtcScreens::EditReceivedScreen(TQtcRecvBrowser& browser) { EditScreen(browser, true); }

}  // namespace zebu
