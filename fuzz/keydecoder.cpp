// The key decoder on whatever a terminal may send: every byte is used up, one key after another, and the
// length of a key never runs past the bytes there are.
#include "tui/keydecoder.h"

#include "fuzzinput.h"

namespace zebu::fuzz {

std::vector<std::string> Seeds() {
  return {"abc\r",
          "\x1b[A\x1b[1;5C\x1bOP",
          "\x1b[<0;12;5M\x1b[<0;12;5m",
          "\x1b[200~pasted\x1b[201~",
          "\xc3\xa9\xe2\x82\xac",
          "\x1b",
          "\x1b\x1b[3~"};
}

}  // namespace zebu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zebu;
  for (const bool timed_out : {false, true}) {
    std::string_view rest = fuzz::AsText(data, size);
    while (!rest.empty()) {
      DecodedKey decoded = DecodeKey(rest, timed_out);
      fuzz::Require(decoded.length <= rest.size(), "a key is no longer than the bytes");
      if (decoded.length == 0) {
        fuzz::Require(!timed_out, "a timed-out decode uses a byte");
        decoded = DecodeKey(rest, true);
        fuzz::Require(decoded.length >= 1 && decoded.length <= rest.size(), "the time-out ends a sequence");
      }
      rest.remove_prefix(decoded.length);
    }
  }
  return 0;
}
