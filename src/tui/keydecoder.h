// From the bytes that a terminal sends to key words.
#pragma once

#include <optional>
#include <string_view>

#include "host/terminal.h"
#include "tui/keys.h"

namespace zebu {

struct KeyEvent {
  KeyWord key{};
  Point at;  // of a click
  bool operator==(const KeyEvent&) const = default;
};

struct DecodedKey {
  size_t length = 0;              // bytes used; 0 when the rest of a sequence is still to come
  std::optional<KeyEvent> event;  // nothing for a sequence that means no key
};

// Decodes the key that `bytes` begins with. With `timed_out` no more bytes are coming: a lone Esc is then the
// Esc key, and at least one byte is always used.
DecodedKey DecodeKey(std::string_view bytes, bool timed_out);

}  // namespace zebu
