#pragma once

#include "host/terminal.h"

namespace zebu {

// The colours of everything on the screen.
struct Palette {
  Attr window = 2;
  Attr frame = 4;
  Attr header = 10;
  Attr prompt = 3;
  Attr field = 56;
  Attr control = 59;  // control characters in fields
  Attr highlight = 7;
  Attr third = 14;  // the receive window's third colour
  Attr message = 56;
  Attr catch_good = 7;
  Attr catch_dupe = 4;
  bool operator==(const Palette&) const = default;
};

}  // namespace zebu
