// The I/O ports of plug-in cards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zebu {

struct PortWrite {
  uint16_t port = 0;
  uint16_t value = 0;
  bool wide = false;  // 16 bits rather than 8
};

class IoPorts {
 public:
  virtual ~IoPorts() = default;

  // Asks for access to `count` ports. Gives the reason when refused: they then read as all ones.
  virtual std::optional<std::string> Claim(uint16_t first, int count) = 0;

  virtual uint8_t In8(uint16_t port) = 0;
  virtual uint16_t In16(uint16_t port) = 0;
  virtual void Out8(uint16_t port, uint8_t value) = 0;
  virtual void Out16(uint16_t port, uint16_t value) = 0;

  // What to write if the program crashes, so that the card unkeys.
  virtual void SetCrashWrites(const std::vector<PortWrite>& writes) = 0;
};

}  // namespace zebu
