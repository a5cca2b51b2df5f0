// Pull-down menus: a bar of items, each with a column of items below it, which may have columns of their own.
#pragma once

#include <string>
#include <vector>

#include "tui/keyhook.h"
#include "tui/window.h"

namespace zebu {

struct MenuItem {
  std::string text;
  int number = 0;  // what choosing the item gives
  int hot = 0;     // the place in the text of the letter that chooses it
  std::string help;
  bool enabled = true;
  int column = 0;  // of the text, for an item of the bar

  // The items of the column that the item opens, and the top left corner of that column's frame.
  std::vector<MenuItem> items;
  Point items_at;
  // Frame included; at least the longest text with a blank on each side, where the bar leaves room for them.
  int items_width = 0;
};

struct MenuBar {
  std::vector<MenuItem> items;
  Point at{2, 1};  // of the frame
  int width = 80;
  int help_row = 1;
};

struct MenuColours {
  Attr frame;
  Attr title;
  Attr text;
  Attr hot;
  Attr selected;
  Attr disabled;
  Attr selected_hot;
  Attr help;
};

// The menu in the palette's colours: the hot letters in the field colour, the selected item highlighted.
MenuColours DefaultMenuColours(const Palette& palette);

// Runs the menu until an item is chosen, and gives its number; 0 when the operator leaves it with Esc or a
// click outside. Left and Right move along the bar, also from an open column; Enter or Down opens; Up and
// Down move in a column; a hot letter chooses; Esc closes the newest column. Disabled items cannot be chosen.
int RunMenu(Ui& ui, const KeyHook& keys, const MenuBar& bar, const MenuColours& colours);

}  // namespace zebu
