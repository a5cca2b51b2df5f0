/*
 * Shows a list in a framed window and loops over keys and clicks until an item is picked or the
 * list is left. Movement goes through MoveTo, which keeps the selection within the list, and Draw,
 * which scrolls just far enough to show it. Texts are fetched through the request's function at
 * each drawing or search, so whatever that function reads must live until the pick returns. The
 * file picker builds such a request from a folder listing filtered by a wildcard match.
 */
#include "tui/picklist.h"

#include <algorithm>

#include "host/text.h"

namespace zebu {
namespace {

class PickWindow {
 public:
  // Needs a count of at least 1, since std::clamp requires its lower bound not to exceed the
  // upper. The callback captures `this`, so the object must stay where it was built.
  PickWindow(Ui& ui, const PickRequest& request)
      : request_(request),
        colours_(request.colours.value_or(PickColours{ui.Colours().window, ui.Colours().frame,
                                                      ui.Colours().header, ui.Colours().highlight})),
        window_(ui, request.place,
                {.title = request.title,
                 .frame = kSingleFrame,
                 .text_attr = colours_.text,
                 .frame_attr = colours_.frame,
                 .title_attr = colours_.title}),
        current_(std::clamp(request.start, 0, request.count - 1)) {
    window_.OnMoved([this] { Draw(); });
    Draw();
  }

  std::optional<int> Run(const KeyHook& keys) {
    for (;;) {
      const KeyEvent event = keys();
      const KeyWord key = event.key;
      if (key == keys::Enter) return current_;
      if (key == keys::Esc || key == keys::RightClick) return std::nullopt;
      if (key == keys::LeftClick) {
        const Rect inside = window_.Inside();
        if (inside.Contains(event.at)) {
          // With top_ 5 and the inside starting at row 4, a click on row 6 gives item 7. Blank
          // rows below the last item are ignored.
          const int item = top_ + event.at.row - inside.top;
          if (item < request_.count) return item;
        } else if (window_.Bounds().Contains(event.at)) {
          // The top frame row moves the selection up; the rest of the frame, sides included, moves
          // it down.
          MoveTo(current_ + (event.at.row == window_.Bounds().top ? -1 : 1));
        } else {
          return std::nullopt;
        }
        continue;
      }
      const int page = Rows();
      if (key == keys::Up) {
        MoveTo(current_ - 1);
      } else if (key == keys::Down) {
        MoveTo(current_ + 1);
      } else if (key == keys::PgUp) {
        MoveTo(current_ - page);
      } else if (key == keys::PgDn) {
        MoveTo(current_ + page);
      } else if (key == keys::Home || key == keys::CtrlHome || key == keys::CtrlPgUp) {
        MoveTo(0);
      } else if (key == keys::End || key == keys::CtrlEnd || key == keys::CtrlPgDn) {
        MoveTo(request_.count - 1);
      } else if (const char ch = CharOf(key); ch != 0 && !IsControl(ch)) {
        Search(ch);
      }
    }
  }

 private:
  // At least 1, because with 0 rows Draw would set top_ to current_ + 1, past the selected item.
  int Rows() const { return std::max(window_.Inside().Height(), 1); }

  void MoveTo(int item) {
    current_ = std::clamp(item, 0, request_.count - 1);
    Draw();
  }

  // The next item after the selected one, round the end, whose text begins with the letter.
  void Search(char ch) {
    // Ends with the selected item itself: with 5 items and 3 selected, the order is 4, 0, 1, 2, 3.
    // Repeating a letter thus cycles through its matches.
    for (int i = 1; i <= request_.count; ++i) {
      const int item = (current_ + i) % request_.count;
      const std::string text = Trim(request_.item(item));
      if (!text.empty() && Upper(text[0]) == Upper(ch)) return MoveTo(item);
    }
  }

  void Draw() {
    const int rows = Rows();
    if (current_ < top_) top_ = current_;
    // With 10 rows, top_ 0 and item 12 selected, top_ becomes 3 and items 3 to 12 show.
    if (current_ >= top_ + rows) top_ = current_ - rows + 1;
    const auto width = static_cast<size_t>(window_.Inside().Width());
    for (int row = 1; row <= rows; ++row) {
      const int item = top_ + row - 1;
      // Rows past the end are written with an empty text, so that nothing older stays in them.
      const std::string text = item < request_.count ? request_.item(item) : std::string();
      window_.Write(row, 1, Fit(text, width), item == current_ ? colours_.selected : colours_.text);
    }
  }

  const PickRequest& request_;
  // Declared before window_, whose initialiser reads these colours.
  PickColours colours_;
  Window window_;
  int current_;
  int top_ = 0;
};

}  // namespace

std::optional<int> PickFromList(Ui& ui, const KeyHook& keys, const PickRequest& request) {
  if (request.count <= 0) return std::nullopt;
  PickWindow window(ui, request);
  return window.Run(keys);
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    // Tries each length for the star, from nothing to the whole rest of the name: "*.BIN" matches
    // "a.bin" once the star has taken one character.
    for (size_t skip = 0; skip <= name.size(); ++skip) {
      if (MatchesPattern(pattern.substr(1), name.substr(skip))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != '?' && Upper(pattern[0]) != Upper(name[0])) return false;
  return MatchesPattern(pattern.substr(1), name.substr(1));
}

std::optional<std::string> PickFile(Ui& ui, Files& files, const KeyHook& keys, PickRequest request,
                                    std::string_view folder, std::string_view pattern) {
  const size_t dot = pattern.rfind('.');
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
  std::vector<std::string> names = files.List(folder, extension);
  // The listing is narrowed by extension alone; the part before the dot is checked here.
  std::erase_if(names, [&](const std::string& name) { return !MatchesPattern(pattern, name); });
  request.count = static_cast<int>(names.size());
  // The function refers to the local `names`, which must keep its size and order until the pick
  // returns, as the chosen index is looked up in it again.
  request.item = [&names](int item) { return names[static_cast<size_t>(item)]; };
  const std::optional<int> chosen = PickFromList(ui, keys, request);
  if (!chosen) return std::nullopt;
  return names[static_cast<size_t>(*chosen)];
}

}  // namespace zebu
