/*
 * Lays out the fixed areas of the main screen and draws the lines, key bar and clock that belong
 * to no other window. The areas are given as functions of the screen size. The key bar and the
 * clock share the receive window's bottom line, each keeping to its own columns.
 */
#include "console/mainscreen.h"

#include "console/rxwin.h"

namespace zebu {
namespace {

// On 80 columns and 25 rows this is columns 69 to 80, rows 1 to 18: twelve columns, the length of
// kTwelveLines.
Rect PanelBounds(Size screen) { return {screen.columns - 11, 1, screen.columns, screen.rows - 7}; }
Rect EntryAreaBounds(Size screen) { return {1, screen.rows - 6, screen.columns - 24, screen.rows - 1}; }
Rect DeviceAreaBounds(Size screen) { return {61, screen.rows - 2, screen.columns, screen.rows}; }

constexpr std::string_view kTwelveLines = "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4";

}  // namespace

MainScreen::MainScreen(Ui& ui, TZebuWin& rx_win)
    : ui_(ui),
      rx_win_(rx_win),
      panel_(ui, PanelBounds, {.frame = kNoFrame}),
      entry_area_(ui, EntryAreaBounds, {.frame = kNoFrame}) {
  device_area_.emplace(ui, DeviceAreaBounds, WindowLook{.frame = kNoFrame});
  DrawPanelLines();
  // The callback holds `this`, so the object must stay where it was built.
  panel_.OnMoved([this] { DrawPanelLines(); });
}

void MainScreen::MakeDeviceArea(bool framed) {
  // Destroys the old window, so callers must ask DeviceArea() again afterwards.
  device_area_.reset();
  device_area_.emplace(
      ui_,
      [](Size screen) {
        return Rect{57, screen.rows - 2, screen.columns, screen.rows};
      },
      framed ? WindowLook{} : WindowLook{.frame = kNoFrame});
}

void MainScreen::DrawPanelLines() {
  const Attr frame = ui_.Colours().frame;
  // Row 7 parts the worked-before window from the multiplier window; the other three frame the score and the
  // rate above the receive window's bottom line (rows 14, 16 and 18 of the least screen).
  const int bottom = ui_.ScreenSize().rows - 7;
  for (int row : {7, bottom - 4, bottom - 2, bottom}) panel_.Write(row, 1, kTwelveLines, frame);
}

void MainScreen::DrawKeyBar(const KeyBarState& state) {
  Window& win = rx_win_.Win();
  const int row = win.Bounds().bottom;
  const Attr frame = ui_.Colours().frame;
  const Attr header = ui_.Colours().header;
  const auto put = [&](int column, std::string_view text, Attr attr) {
    win.WriteAt({row, column}, text, attr);
  };

  // Both branches fill columns 2 to 5, so each wipes out what the other left. Talk wins when both
  // flags are set.
  if (state.talk || state.transmitting) {
    put(2, state.talk ? "Tnc" : "Kbd", static_cast<Attr>(header | kBlink));
    put(5, "\xC6", frame);
  } else {
    put(2, "\xB5 \xC6\xCD", frame);
    put(3, "W", header);
  }
  // Each key takes three columns, and its digit goes over the blank in the middle: key 9 has its
  // frame at 30 to 32 and its digit at 31.
  for (int key = 0; key < 9; ++key) {
    put(6 + 3 * key, "\xB5 \xC6", frame);
    put(7 + 3 * key, std::string(1, static_cast<char>('1' + key)), header);
  }
  put(33, "\xB5  \xC6\xB5", frame);
  put(34, "10", header);
  // The blanks leave room for the texts that follow: three columns for "Que", two for the band at
  // 51, three for the polarity at 64. Columns 38 to 42 are left to the clock.
  put(43, "z\xC6\xB5   \xC6\xB5  \xC6\xB5  \xC6\xB5   \xC6\xB5   \xC6", frame);
  put(46, "Que", header);
  put(51, kBandNames[state.band], header);
  put(55, "TU", header);
  put(59, "Log", header);
  put(64, state.polarity, header);
}

// The colon blinks, so that a glance shows the clock going.
void MainScreen::DrawClock(std::string_view hh_mm) {
  Window& win = rx_win_.Win();
  const int row = win.Bounds().bottom;
  const Attr prompt = ui_.Colours().prompt;
  win.WriteAt({row, 38}, hh_mm, prompt);
  if (hh_mm.size() > 2) win.WriteAt({row, 40}, ":", static_cast<Attr>(prompt | kBlink));
}

}  // namespace zebu
