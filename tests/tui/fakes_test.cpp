/*
 * Tries out the clock and terminal that the screen tests run on. Waiting moves the fake clock
 * instead of taking real time, and queued keys and clicks come back through the hook made by Keys,
 * which throws EndRequest once none is left.
 */
#include <gtest/gtest.h>

#include "support/faketerminal.h"
#include "support/faketimer.h"
#include "tui/window.h"

namespace zebu {
namespace {

TEST(FakeTimer, JumpsToTheDeadlineUnlessThereIsNews) {
  FakeTerminal terminal;
  FakeTimer timer([&terminal] { return terminal.InputWaiting(); });
  const Instant start = timer.Now();
  EXPECT_FALSE(timer.WaitUntil(30s, [] { return false; }));
  EXPECT_EQ(timer.Now() - start, 30s);
  EXPECT_EQ(timer.HostUtc() - FakeTimer().HostUtc(), 30s);

  terminal.Type("x");
  // The waiting key counts as news, so the clock stays at 30 s although the deadline is an hour
  // off.
  timer.WaitForNews(timer.Now() + 1h);
  EXPECT_EQ(timer.Now() - start, 30s);
  EXPECT_EQ(terminal.TakeInput(), "x");
  // TakeInput has emptied the queue, and a wait with neither news nor a deadline could not end, so
  // the fake throws.
  EXPECT_THROW(timer.WaitForNews(kNever), std::logic_error);
}

TEST(FakeTerminal, GivesBackTheLastFrameAndEndsWhenTheKeysRunOut) {
  FakeTerminal terminal;
  FakeTimer timer;
  Ui ui(terminal, timer);
  Window window(ui, {3, 2, 12, 4}, {.title = "T", .frame = kDoubleFrame});
  window.Write(1, 1, "Hello");
  window.SetCursor(window.ToScreen(1, 6));
  terminal.Press(keys::F(1));
  terminal.Click({5, 6}, keys::RightClick);
  const KeyHook keys = terminal.Keys(ui.GetScreen());
  EXPECT_EQ(keys(), (KeyEvent{keys::F(1), {}}));
  EXPECT_EQ(terminal.Mode(), TerminalMode::FullScreen);
  EXPECT_EQ(terminal.Row(2).substr(0, 13), "  \xC9\xCD\xCD\xCDT\xCD\xCD\xCD\xCD\xBB ");
  EXPECT_EQ(terminal.TextAt({3, 4}, 6), "Hello ");
  EXPECT_EQ(terminal.Cursor(), (Point{3, 9}));
  EXPECT_EQ(keys(), (KeyEvent{keys::RightClick, {5, 6}}));
  EXPECT_THROW(keys(), EndRequest);
}

}  // namespace
}  // namespace zebu
