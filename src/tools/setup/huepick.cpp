// HUEPICK: the eleven screen colours of [COLORS], chosen while watching them on samples of the logger's
// windows. Each function key steps one colour up, with Shift down.
#include <array>

#include <fmt/core.h>

#include "core/colours.h"
#include "core/failures.h"
#include "core/runtime.h"
#include "tools/programs.h"
#include "tui/window.h"

namespace zebu {
namespace {

// The pointer to member picks a colour in whichever palette it is applied to, so this one table
// serves the keys, the list and the presets alike.
struct HueItem {
  std::string_view label;
  Attr Palette::*attr;
};

// In the order of the function keys, F1 first.
constexpr std::array<HueItem, 11> kItems = {{
    {"F1  Window", &Palette::window},
    {"F2  Frame ", &Palette::frame},
    {"F3  Header", &Palette::header},
    {"F4  Prompt", &Palette::prompt},
    {"F5  String", &Palette::field},
    {"F6  Control", &Palette::control},
    {"F7  HiLite", &Palette::highlight},
    {"F8  Good Call", &Palette::catch_good},
    {"F9  Dupe Call", &Palette::catch_dupe},
    {"F10 QX4ZP RI", &Palette::third},
    {"F11 Message", &Palette::message},
}};

// The program's own colours: for the help and values, and for the frame lines and labels.
constexpr Attr kTextAttr = 113;
constexpr Attr kLabelAttr = 113;

// Both presets are matched to kItems by position and cover F1 to F7 alone: here 23 lands on Header
// and String, and 121 on HiLite. Reordering kItems would shift them.
constexpr std::array<Attr, 7> kAlternate = {113, 113, 23, 113, 23, 113, 121};
constexpr std::array<Attr, 7> kDefaults = {2, 4, 10, 3, 56, 59, 7};

// Values run 0..127 and wrap.
void Step(Attr& value, int by) { value = static_cast<Attr>((value + by + 128) % 128); }

// Works on its own copy of the palette, which leaves only as the result of Run, so nothing reaches
// the caller's colours before Alt-S.
class HuePicker {
 public:
  HuePicker(Ui& ui, Palette colours)
      : ui_(ui), colours_(colours), screen_(ui, WholeScreen, {.title = "", .frame = kNoFrame}) {}

  // Until Alt-S (the edited colours) or Esc (nothing).
  std::optional<Palette> Run() {
    // Once is enough for the key help: the redraws in the loop touch rows 1 to 13 and 15 to 21,
    // but not 23 to 25.
    DrawHelp();
    for (;;) {
      DrawItems();
      DrawSamples();
      const KeyWord key = ui_.WaitKey();
      if (key == keys::Esc) return std::nullopt;
      if (key == keys::Alt('s')) return colours_;
      // A key without a meaning changes nothing here and just costs a redraw.
      Apply(key);
    }
  }

 private:
  void Apply(KeyWord key) {
    for (int n = 1; n <= 11; ++n) {
      Attr& value = colours_.*kItems[static_cast<size_t>(n - 1)].attr;
      // Step wraps at both ends: 127 goes up to 0, and 0 goes down to (0 - 1 + 128) % 128 = 127.
      if (key == keys::F(n)) Step(value, 1);
      if (key == keys::ShiftF(n)) Step(value, -1);
    }
    if (key == keys::Alt('a')) SetFirstSeven(kAlternate);
    if (key == keys::Alt('d')) SetFirstSeven(kDefaults);
  }

  // Runs over the values and not over kItems, so F8 to F11 keep what the operator has chosen.
  void SetFirstSeven(const std::array<Attr, 7>& values) {
    for (size_t i = 0; i < values.size(); ++i) colours_.*kItems[i].attr = values[i];
  }

  void Fill(int row, char ch, Attr attr) { screen_.WriteAt({row, 1}, std::string(80, ch), attr); }

  void DrawHelp() {
    Fill(1, '\xCD', kLabelAttr);
    screen_.WriteAt({1, 15}, " HUEPICK - the colours of ZEBU by QZ9Y ", kLabelAttr);
    Fill(14, '\xCD', kLabelAttr);
    for (int row = 15; row <= 24; ++row) Fill(row, ' ', kTextAttr);
    screen_.WriteAt({23, 1}, "F1-F11       Increase Attribute", kTextAttr);
    screen_.WriteAt({23, 40}, "Shift F1-F11 Decrease Attribute", kTextAttr);
    screen_.WriteAt({24, 1}, "Alt-S        Save and Exit", kTextAttr);
    screen_.WriteAt({24, 40}, "Alt-A        Alternate HUEPICK", kTextAttr);
    screen_.WriteAt({25, 1}, "ESC          Cancel and Exit", kTextAttr);
    screen_.WriteAt({25, 40}, "Alt-D        Reset to Default", kTextAttr);
  }

  // Clears the rows first, as a shorter colour name would leave the tail of a longer one on the
  // screen.
  void DrawItems() {
    for (int row = 15; row <= 21; ++row) Fill(row, ' ', kTextAttr);
    for (size_t i = 0; i < kItems.size(); ++i) {
      const bool left = i < 6;
      // F1 to F6 fill rows 15 to 20 on the left, and the rest start again at row 15 on the right.
      // F9 has i = 8, so it gets row 15 + 2 = 17, its label at column 40 and its colour name at
      // 53.
      const int row = 15 + static_cast<int>(left ? i : i - 6);
      screen_.WriteAt({row, left ? 1 : 40}, kItems[i].label, kLabelAttr);
      screen_.WriteAt({row, left ? 13 : 53}, AttrName(colours_.*kItems[i].attr), kTextAttr);
    }
  }

  // Paints the background before the texts and windows, because Fill overwrites whole rows. All
  // eleven colours of kItems appear in the samples, so each key has a visible effect; a new item
  // would need a sample here too.
  void DrawSamples() {
    const Palette& c = colours_;
    for (int row = 1; row <= 13; ++row) Fill(row, ' ', c.window);
    screen_.WriteAt({11, 1}, "CQ CQ DE ", c.window);
    screen_.WriteAt({11, 10}, "QZ9Y", c.catch_good);
    screen_.WriteAt({11, 16}, "QZ9Y DE", c.window);
    screen_.WriteAt({11, 24}, "XX3XX", c.catch_dupe);
    screen_.WriteAt({11, 30}, "-DUPE", c.window);
    screen_.WriteAt({11, 60}, "QX4ZP RI QX4ZP RI", c.third);
    screen_.WriteAt({13, 2}, "Exit to DOS (Y/N) ?", c.message);

    const WindowLook look{
        .frame = kSingleFrame, .text_attr = c.window, .frame_attr = c.frame, .title_attr = c.header};
    WindowLook info_look = look;
    info_look.title = "Sample Info Window";
    // The look is handed over at construction, so each redraw builds the window again with the
    // colours of the moment. emplace destroys the window of the previous round before it makes the
    // new one.
    info_.emplace(ui_, Rect{3, 1, 49, 9}, info_look);
    info_->Write(1, 14, "1111111111222222222233333333334");
    info_->Write(2, 5, "1234567890123456789012345678901234567890");
    constexpr std::array<std::string_view, 5> kBandLines = {
        "80 ..*...............*............*........", "40 ..........*.......*.........*...........",
        "20 ..*.......*..........*..................", "15 ....*.....*.....................*.......",
        "10 ..***.........***.*.....*.*........***.."};
    // Only the line of the 20 band takes the highlight colour, between plain lines to compare it
    // with.
    for (int i = 0; i < 5; ++i)
      info_->Write(3 + i, 2, kBandLines[static_cast<size_t>(i)], i == 2 ? c.highlight : c.window);

    WindowLook edit_look = look;
    edit_look.title = "Sample Edit Window";
    edit_.emplace(ui_, Rect{55, 1, 79, 9}, edit_look);
    for (int i = 1; i <= 5; ++i) edit_->Write(1 + i, 2, fmt::format("F{}", i), c.prompt);
    edit_->Write(2, 5, "CQ TEST DE QZ9Y K", c.prompt);
    edit_->Write(2, 22, "D", c.control);
    edit_->Write(3, 5, "QRZ DE QZ9Y QZ9Y K", c.field);
    edit_->Write(3, 23, "D", c.control);
    for (int row = 4; row <= 6; ++row) edit_->Write(row, 5, "EMPTY", c.prompt);
  }

  Ui& ui_;
  Palette colours_;
  Window screen_;
  // Both are empty until the first DrawSamples. Being declared after screen_, they are destroyed
  // before it.
  std::optional<Window> info_;
  std::optional<Window> edit_;
};

}  // namespace

int RunHuePick(Host& host, const Arguments& /*arguments*/) {
  return RunProgram(host, [](Runtime& runtime) {
    runtime.BeginSession();
    // Both refusals come before the picker opens, so neither can leave a half-made choice behind.
    if (runtime.settings.ReadFailure())
      throw ProgramExit(kExitFailure, "HUEPICK: ZEBU.INI cannot be read; no colour is changed.");
    if (!runtime.ui.IsInteractive())
      throw ProgramExit(kExitFailure, "HUEPICK: the colours are chosen on a terminal.");
    TAttrSet colours(runtime.settings);
    std::optional<Palette> chosen;
    {
      // The block ends the picker's life, and with it its windows, before the settings are saved.
      HuePicker picker(runtime.ui, colours.Colours());
      chosen = picker.Run();
    }
    // After Esc there is no palette: Save is not called, and the program still ends with kExitOk.
    if (chosen) {
      colours.Colours() = *chosen;
      colours.Save();
    }
    return kExitOk;
  });
}

}  // namespace zebu
