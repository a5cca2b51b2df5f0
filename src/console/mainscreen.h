// The fixed parts of the main screen around the receive window: the right-hand panel's lines, the area of the
// entry rows, the modem's display area and the key bar.
#pragma once

#include <optional>
#include <string_view>

#include "core/band.h"
#include "tui/window.h"

namespace zebu {

class TZebuWin;

// What the key bar shows of the modem's state.
struct KeyBarState {
  bool talk = false;
  bool transmitting = false;
  Band band = Band::M20;
  std::string_view polarity = "NOR";
};

class MainScreen {
 public:
  MainScreen(Ui& ui, TZebuWin& rx_win);

  // The entry rows stand here: columns 1 .. W-24, rows H-6 .. H-1.
  Window& EntryArea() { return entry_area_; }
  // The modem's tuning and level display: columns 61 .. W, rows H-2 .. H, until the modem is known; then
  // columns 57 .. W, framed when the modem shows a tuning display.
  Window& DeviceArea() { return *device_area_; }
  void MakeDeviceArea(bool framed);

  // On the receive window's bottom frame line.
  void DrawKeyBar(const KeyBarState& state);
  void DrawClock(std::string_view hh_mm);

 private:
  void DrawPanelLines();

  Ui& ui_;
  TZebuWin& rx_win_;
  Window panel_;
  Window entry_area_;
  std::optional<Window> device_area_;
};

}  // namespace zebu
