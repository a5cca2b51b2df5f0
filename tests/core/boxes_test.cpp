/*
 * Draws the I/O error box on a fake terminal and checks its corners, texts and colour after a key
 * has closed it.
 */
#include "core/boxes.h"

#include <gtest/gtest.h>

#include "support/faketerminal.h"
#include "support/faketimer.h"

namespace zebu {
namespace {

// A key once the box is on the screen and waits for one.
struct BoxScreen {
  // The order of the members matters: the timer's callback uses terminal and pressed, and ui takes
  // both terminal and timer.
  FakeTerminal terminal;
  bool pressed = false;
  FakeTimer timer{[this] {
    if (!std::exchange(pressed, true)) terminal.Type(" ");
    return terminal.InputWaiting();
  }};
  Ui ui{terminal, timer};
};

TEST(IoErrorBox, StandsLowOnTheScreenInWhiteOnBlack) {
  BoxScreen screen;
  ShowIoErrorBox(screen.ui, "101 Disk write error", "See ZEBU.ERR for more information");
  const FakeTerminal& shown = screen.terminal;
  EXPECT_EQ(shown.TextAt({18, 5}, 1), "\xC9");
  EXPECT_EQ(shown.TextAt({23, 75}, 1), "\xBC");
  EXPECT_EQ(shown.TextAt({18, 32}, 16), " ZEBU I/O Error ");
  EXPECT_EQ(shown.TextAt({20, 6}, 20), "101 Disk write error");
  // These 33 characters fill columns 24 to 56, centred between the edges at 5 and 75.
  EXPECT_EQ(shown.TextAt({22, 24}, 33), "See ZEBU.ERR for more information");
  EXPECT_EQ(shown.CellAt({20, 6}).attr, 0x0F);
  EXPECT_EQ(shown.CellAt({18, 5}).attr, 0x0F);
}

}  // namespace
}  // namespace zebu
