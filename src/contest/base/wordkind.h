// What a word clicked in the receive window can be, for the field of the contact being typed that it fills.
#pragma once

#include <cstdint>

namespace zebu {

enum class WordKind : uint8_t {
  None,
  Call,
  State,
  Province,
  Serial,
  Time,
  Age,
  Zone,
  Name,
  Class,
  Section,
  Year
};

}  // namespace zebu
