// A scrolling list of lines in a framed window, from which the operator picks one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/files.h"
#include "tui/keyhook.h"
#include "tui/window.h"

namespace zebu {

struct PickColours {
  Attr text;
  Attr frame;
  Attr title;
  Attr selected;
};

struct PickRequest {
  Placement place;  // the window, its frame included
  std::string title;
  int count = 0;
  std::function<std::string(int)> item;  // the text of item 0 .. count - 1
  int start = 0;                         // the item selected at first
  std::optional<PickColours> colours;    // the palette's when not given
};

// Up and Down, PgUp and PgDn, Home and End (and with Ctrl) move; a letter goes to the next item that begins
// with it; Enter or a click on an item picks; Esc, the right button or a click outside the window gives
// nothing. A click on the top or bottom frame scrolls by a line. An empty list gives nothing at once.
std::optional<int> PickFromList(Ui& ui, const KeyHook& keys, const PickRequest& request);

// Whether a name matches a pattern with "*" and "?", in any case.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// The files of a folder that match a pattern such as "*.BIN", sorted, in a pick list; `request.count` and
// `request.item` are filled in here. The extension of the pattern must be spelt out.
std::optional<std::string> PickFile(Ui& ui, Files& files, const KeyHook& keys, PickRequest request,
                                    std::string_view folder, std::string_view pattern);

}  // namespace zebu
