/*
 * Runs a small menu bar by keys and by mouse and checks the number of the chosen item, with 0 for
 * leaving without a choice. RunMenu takes its input from the fake terminal and returns once an
 * item is chosen or the menu is left. To look at an open menu, a test lets the keys run out
 * instead: EndRequest breaks off the run, and the last frame stays on the terminal to be read.
 */
#include "tui/menu.h"

#include <gtest/gtest.h>

#include "support/faketerminal.h"
#include "support/faketimer.h"

namespace zebu {
namespace {

// Builds a bar with a disabled item and a nested column. The hot value is the index of the hot
// letter counted from 0, the first letter if not given: 11 is the P of Set Serial Ports.
MenuBar TestMenu() {
  MenuItem system{.text = "System", .number = 1, .hot = 0, .help = "System-wide settings", .column = 2};
  system.items = {{.text = "Adjust Time", .number = 2, .help = "Set the system time"},
                  {.text = "Clear Screen", .number = 3, .help = "Clear the receive screen"},
                  {.text = "Set Serial Ports", .number = 5, .hot = 11, .help = "Serial ports"}};
  system.items_at = {4, 3};
  MenuItem network{.text = "Network", .number = 100, .help = "Network", .column = 25};
  MenuItem ping{.text = "Ping...", .number = 102, .help = "Test the network"};
  // The nested items have to be filled in before ping goes into the network list, which takes a
  // copy.
  ping.items = {{.text = "Ping 1", .number = 103}, {.text = "Ping 2", .number = 104}};
  ping.items_at = {8, 26};
  network.items = {{.text = "Synchronize Time", .number = 101, .hot = 13, .enabled = false},
                   ping,
                   {.text = "Packet", .number = 113, .hot = 1}};
  network.items_at = {4, 25};
  MenuItem help{.text = "HELP", .number = 75, .column = 72};
  help.items = {{.text = "About...", .number = 76}};
  help.items_at = {4, 55};
  return {.items = {system, network, help}};
}

struct MenuFixture {
  FakeTerminal terminal;
  FakeTimer timer;
  Ui ui{terminal, timer};
  int Run() {
    return RunMenu(ui, terminal.Keys(ui.GetScreen()), TestMenu(), DefaultMenuColours(ui.Colours()));
  }
};

TEST(Menu, KeysWalkTheBarAndItsColumns) {
  struct Case {
    std::vector<KeyWord> keys;
    int chosen;
  };
  // The first Down opens the column on its first enabled item, so three Downs reach the third. Up
  // from the first wraps to the last, and Left from System wraps to HELP.
  const std::vector<Case> cases = {
      {{keys::Enter, keys::Enter}, 2},
      {{keys::Down, keys::Down, keys::Down, keys::Enter}, 5},
      {{keys::Down, keys::Up, keys::Enter}, 5},
      {{keys::Char('s'), keys::Char('c')}, 3},
      {{keys::Char('n'), keys::Char('p')}, 0},  // "p" is the hot letter of none; Esc ends below
      {{keys::Char('n'), keys::Char('A')}, 113},
      {{keys::Right, keys::Down, keys::Enter, keys::Down, keys::Enter}, 104},  // the disabled item is skipped
      {{keys::Down, keys::Right, keys::Enter, keys::Left, keys::Down, keys::Enter}, 113},
      {{keys::Down, keys::Left, keys::Enter}, 76},
      {{keys::Char('n'), keys::Char('S')}, 0},  // disabled
      {{keys::Down, keys::Esc, keys::Esc}, 0},
  };
  for (const Case& c : cases) {
    MenuFixture f;
    for (KeyWord key : c.keys) f.terminal.Press(key);
    // Closes whatever is still open, so that a case without a choice ends with 0 instead of
    // EndRequest.
    f.terminal.Press({keys::Esc, keys::Esc, keys::Esc});
    EXPECT_EQ(f.Run(), c.chosen) << c.keys.size();
  }
}

TEST(Menu, ShowsTheBarTheColumnAndTheHelpOfTheSelectedItem) {
  MenuFixture f;
  f.terminal.Press({keys::Down, keys::Down});
  EXPECT_THROW(f.Run(), EndRequest);
  EXPECT_EQ(f.terminal.Row(1).substr(0, 25), "Clear the receive screen ");
  EXPECT_EQ(f.terminal.Row(3).substr(0, 8), "\xB3System ");
  EXPECT_EQ(f.terminal.Row(3).substr(24, 8), "Network ");
  // The longest text has 16 characters; a blank on each side and the frame make the column 20
  // wide.
  EXPECT_EQ(f.terminal.TextAt({4, 3}, 20),
            "\xD5\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB8");
  EXPECT_EQ(f.terminal.TextAt({6, 4}, 14), " Clear Screen ");
  // On the selected item the highlight covers the hot letter too; the unselected item above shows
  // it in the field colour.
  EXPECT_EQ(f.terminal.CellAt({6, 5}).attr, f.ui.Colours().highlight);
  EXPECT_EQ(f.terminal.CellAt({5, 6}).attr, f.ui.Colours().window);
  EXPECT_EQ(f.terminal.CellAt({5, 5}).attr, f.ui.Colours().field);  // the hot letter
}

TEST(Menu, AColumnAtTheBarsEdgeKeepsItsPlaceAndItsTextsWithoutTheBlanks) {
  MenuFixture f;
  MenuBar bar = TestMenu();
  bar.items[2].items = {{.text = "Help Topics        ALT-H", .number = 77},
                        {.text = "Ini Specs", .number = 79}};
  // Left wraps round to HELP, and Down moves the selection to the second item, so that the first
  // shows its unselected colours.
  f.terminal.Press({keys::Left, keys::Enter, keys::Down});
  EXPECT_THROW(RunMenu(f.ui, f.terminal.Keys(f.ui.GetScreen()), bar, DefaultMenuColours(f.ui.Colours())),
               EndRequest);
  // The longest text has 24 characters, so the frame alone makes 26 columns, 55 to 80. The usual
  // blanks at the sides would push the column past the screen's edge.
  EXPECT_EQ(f.terminal.TextAt({4, 55}, 26), "\xD5" + std::string(24, '\xCD') + "\xB8");
  EXPECT_EQ(f.terminal.TextAt({5, 55}, 26), "\xB3Help Topics        ALT-H\xB3");
  EXPECT_EQ(f.terminal.TextAt({6, 55}, 26), "\xB3Ini Specs               \xB3");
  EXPECT_EQ(f.terminal.CellAt({5, 56}).attr, f.ui.Colours().field);  // the hot letter
  EXPECT_EQ(f.terminal.CellAt({5, 57}).attr, f.ui.Colours().window);
}

TEST(Menu, TheMouseOpensChoosesAndLeaves) {
  struct Case {
    std::vector<Point> clicks;
    int chosen;
  };
  const std::vector<Case> cases = {
      {{{3, 26}, {6, 26}, {10, 28}}, 104},
      {{{3, 3}, {7, 10}}, 5},
      {{{3, 3}, {20, 70}}, 0},
      {{{3, 26}, {5, 27}, {7, 27}}, 113},  // a click on the disabled item does nothing
  };
  for (const Case& c : cases) {
    MenuFixture f;
    for (Point click : c.clicks) f.terminal.Click(click);
    f.terminal.Press({keys::Esc, keys::Esc, keys::Esc});
    EXPECT_EQ(f.Run(), c.chosen);
  }
}

}  // namespace
}  // namespace zebu
