/*
 * Runs a pull-down menu as a stack of levels: the bar at the bottom, then a framed column for each
 * item opened on the way down. A key or click moves the selection, opens or closes levels, or
 * chooses, after which the levels and the help line are redrawn. Branches that may choose hand
 * back a code: a positive item number ends the run with it, 0 leaves the menu and -1 keeps it
 * going. The levels point into the caller's items, which must stay unchanged until the run
 * returns.
 */
#include "tui/menu.h"

#include <algorithm>
#include <memory>

#include "host/text.h"

namespace zebu {

// A disabled item has the colour of plain text and differs only in its uncoloured hot letter. The
// initialiser is positional, so it must follow the field order of MenuColours.
MenuColours DefaultMenuColours(const Palette& palette) {
  return {palette.frame,     palette.header, palette.window,    palette.field,
          palette.highlight, palette.window, palette.highlight, palette.window};
}

namespace {

// One open column, or the bar.
struct Level {
  const std::vector<MenuItem>* items;
  int selected = 0;
  // Held by pointer so that the window keeps its address when levels_ grows; the screen's stack
  // stores plain Window pointers.
  std::unique_ptr<Window> window;
  bool vertical = true;
  bool padded = true;  // a blank before each text
};

class MenuRun {
 public:
  MenuRun(Ui& ui, const MenuBar& bar, const MenuColours& colours)
      : ui_(ui),
        bar_(bar),
        colours_(colours),
        help_(ui, Rect{1, bar.help_row, ui.ScreenSize().columns, bar.help_row},
              {.frame = kNoFrame, .text_attr = colours.help}) {
    Level level{&bar.items, 0,
                Framed({bar.at.column, bar.at.row, bar.at.column + bar.width - 1, bar.at.row + 2}), false};
    levels_.push_back(std::move(level));
    levels_[0].selected = NextEnabled(levels_[0], -1, 1);
    Draw();
  }

  int Run(const KeyHook& keys) {
    if (bar_.items.empty()) return 0;
    for (;;) {
      const KeyEvent event = keys();
      const KeyWord key = event.key;
      Level& top = levels_.back();
      const bool on_bar = levels_.size() == 1;
      int chosen = -1;
      if (SameKey(key, keys::Esc) || key == keys::RightClick) {
        if (on_bar) return 0;
        levels_.pop_back();
      } else if (key == keys::LeftClick) {
        chosen = Click(event.at);
      } else if (SameKey(key, keys::Enter)) {
        chosen = Open();
      } else if ((key == keys::Left || key == keys::Right) && (on_bar || levels_.size() == 2)) {
        const bool was_open = !on_bar;
        // OpenColumn works on the newest level, so the open column must go before the bar's new
        // selection can open its own.
        levels_.resize(1);
        levels_[0].selected = NextEnabled(levels_[0], levels_[0].selected, key == keys::Left ? -1 : 1);
        if (was_open) OpenColumn();
      } else if (key == keys::Left) {
        levels_.pop_back();
      } else if (key == keys::Right) {
        // Reached with two or more columns open; with just one, Right moves along the bar instead.
        if (!Item(top).items.empty()) OpenColumn();
      } else if (key == keys::Down) {
        if (on_bar) {
          chosen = Open();
        } else {
          top.selected = NextEnabled(top, top.selected, 1);
        }
      } else if (key == keys::Up && !on_bar) {
        top.selected = NextEnabled(top, top.selected, -1);
      } else if (const char ch = CharOf(key); ch != 0 && !IsControl(ch)) {
        chosen = Hot(ch);
      }
      // An item numbered 0 ends the menu just as Esc does.
      if (chosen > 0) return chosen;
      if (chosen == 0) return 0;
      Draw();
    }
  }

 private:
  static const MenuItem& Item(const Level& level) {
    return (*level.items)[static_cast<size_t>(level.selected)];
  }

  std::unique_ptr<Window> Framed(Rect rect) {
    return std::make_unique<Window>(ui_, rect,
                                    WindowLook{.frame = kWideTopFrame,
                                               .text_attr = colours_.text,
                                               .frame_attr = colours_.frame,
                                               .title_attr = colours_.title});
  }

  // Steps round the list and gives the first enabled item. Adding count keeps the index from going
  // negative: with 3 items, from 0 and step -1 give -1, then 2. Starting at -1 with step 1 tries
  // item 0 first. With nothing enabled the result is `from`, or 0 for -1.
  static int NextEnabled(const Level& level, int from, int step) {
    const int count = static_cast<int>(level.items->size());
    for (int i = 1; i <= count; ++i) {
      const int item = ((from + step * i) % count + count) % count;
      if ((*level.items)[static_cast<size_t>(item)].enabled) return item;
    }
    return std::max(from, 0);
  }

  // Opens the column of the selected item, or chooses the item; -1 when nothing is chosen.
  int Open() {
    const MenuItem& item = Item(levels_.back());
    if (!item.enabled) return -1;
    if (item.items.empty()) return item.number;
    OpenColumn();
    return -1;
  }

  void OpenColumn() {
    const MenuItem& item = Item(levels_.back());
    if (item.items.empty()) return;
    int longest = 0;
    for (const MenuItem& sub : item.items) longest = std::max(longest, static_cast<int>(sub.text.size()));
    const Point at = item.items_at;
    // A column that would pass the bar's right edge gives up the blanks around its texts rather than its
    // place or its texts.
    const int room = bar_.at.column + bar_.width - at.column;
    // With the bar's right edge at column 81, this column at 70 and items_width 0, room is 12. A
    // longest text of 9 asks for 13 and gets 12, which still leaves a blank; one of 10 fills the
    // inside exactly and goes unpadded; one of 11 takes 13 and passes the edge.
    const int width = std::max(std::min(std::max(item.items_width, longest + 4), room), longest + 2);
    Level level{
        &item.items, 0,
        Framed({at.column, at.row, at.column + width - 1, at.row + static_cast<int>(item.items.size()) + 1})};
    level.padded = width - 2 > longest;
    level.selected = NextEnabled(level, -1, 1);
    levels_.push_back(std::move(level));
  }

  // Searches the newest level alone; when two enabled items share a letter, the first one wins.
  int Hot(char ch) {
    Level& top = levels_.back();
    for (size_t i = 0; i < top.items->size(); ++i) {
      const MenuItem& item = (*top.items)[i];
      const auto hot = static_cast<size_t>(item.hot);
      if (item.enabled && hot < item.text.size() && Upper(item.text[hot]) == Upper(ch)) {
        top.selected = static_cast<int>(i);
        return Open();
      }
    }
    return -1;
  }

  int Click(Point at) {
    // Newest first, since a column may lie over older levels.
    for (size_t depth = levels_.size(); depth-- > 0;) {
      Level& level = levels_[depth];
      for (size_t i = 0; i < level.items->size(); ++i) {
        if (!Covers(level, i, at)) continue;
        // Closes the columns above this level; shrinking the vector leaves the reference `level`
        // valid. A disabled item still becomes the selected one, which shows its help, but Open
        // refuses it.
        levels_.resize(depth + 1);
        level.selected = static_cast<int>(i);
        return Open();
      }
      if (level.window->Bounds().Contains(at)) return -1;
    }
    return 0;
  }

  // Where an item stands on the screen: a row of a column, or its text on the bar.
  bool Covers(const Level& level, size_t index, Point at) const {
    const MenuItem& item = (*level.items)[index];
    const Rect inside = level.window->Inside();
    if (level.vertical) return at.row == inside.top + static_cast<int>(index) && inside.Contains(at);
    return at.row == inside.top && at.column >= item.column &&
           at.column < item.column + static_cast<int>(item.text.size());
  }

  void Draw() {
    for (Level& level : levels_) {
      const int inside_width = level.window->Inside().Width();
      for (size_t i = 0; i < level.items->size(); ++i) {
        const MenuItem& item = (*level.items)[i];
        const bool selected = static_cast<int>(i) == level.selected;
        const Attr attr = !item.enabled ? colours_.disabled : selected ? colours_.selected : colours_.text;
        int row = 1;
        int column = 1;
        std::string text = item.text;
        if (level.vertical) {
          row = static_cast<int>(i) + 1;
          text = Fit((level.padded ? " " : "") + item.text, static_cast<size_t>(inside_width));
          column = 1;
        } else {
          // On the bar, item.column counts from the screen's edge, while Write counts from the
          // window's inside: with the inside starting at column 3, column 10 becomes 8.
          column = item.column - level.window->Inside().left + 1;
        }
        level.window->Write(row, column, text, attr);
        // The padding blank shifts the letter: hot 0 in a padded column lands in column 2.
        const int hot_column = column + item.hot + (level.vertical && level.padded ? 1 : 0);
        if (item.enabled && item.hot < static_cast<int>(item.text.size()))
          level.window->Recolour(row, hot_column, 1, selected ? colours_.selected_hot : colours_.hot);
      }
    }
    const Level& top = levels_.back();
    const MenuItem& item = Item(top);
    help_.Write(1, 1, Fit(item.help, static_cast<size_t>(help_.Inside().Width())), colours_.help);
  }

  Ui& ui_;
  const MenuBar& bar_;
  MenuColours colours_;
  Window help_;
  std::vector<Level> levels_;
};

}  // namespace

int RunMenu(Ui& ui, const KeyHook& keys, const MenuBar& bar, const MenuColours& colours) {
  // Must come before MenuRun is built, whose constructor already reads the selected item to show
  // its help.
  if (bar.items.empty()) return 0;
  MenuRun menu(ui, bar, colours);
  return menu.Run(keys);
}

}  // namespace zebu
