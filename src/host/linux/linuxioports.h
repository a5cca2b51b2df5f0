#pragma once

#include <memory>
#include <vector>

#include "host/ioports.h"
#include "host/linux/signals.h"

namespace zebu {

// The ports of plug-in cards, through ioperm on x86. Ports that were not granted read as all ones and take
// no writes.
class LinuxIoPorts final : public IoPorts {
 public:
  std::optional<std::string> Claim(uint16_t first, int count) override;
  uint8_t In8(uint16_t port) override;
  uint16_t In16(uint16_t port) override;
  void Out8(uint16_t port, uint8_t value) override;
  void Out16(uint16_t port, uint16_t value) override;
  void SetCrashWrites(const std::vector<PortWrite>& writes) override;

 private:
  bool Granted(uint16_t port, int width) const;

  struct Range {
    uint16_t first;
    int count;
  };
  std::vector<Range> granted_;
  std::vector<std::unique_ptr<CrashAction>> crash_writes_;
};

}  // namespace zebu
