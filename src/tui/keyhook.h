// Where a screen takes its keys from.
#pragma once

#include <functional>

#include "tui/keydecoder.h"
#include "tui/ui.h"

namespace zebu {

// Waits for the next key or click and hands it over with the place of a click. The logger puts its idle
// poll here, so that the station goes on working while a form waits; other screens just wait.
using KeyHook = std::function<KeyEvent()>;

// The plain wait of the Ui.
inline KeyHook WaitForKeys(Ui& ui) {
  return [&ui] {
    const KeyWord key = ui.WaitKey();
    return KeyEvent{key, IsClick(key) ? ui.ClickedAt() : Point{}};
  };
}

}  // namespace zebu
