// Cards behind I/O ports: a handler for each port that a card answers on. Ports that were not claimed, or
// that no card answers, read as all ones, as on the real host.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/ioports.h"

namespace zebu {

class FakeIoPorts : public IoPorts {
 public:
  struct Handler {
    std::function<uint16_t(bool wide)> read;
    std::function<void(uint16_t value, bool wide)> write;
  };

  void Handle(uint16_t port, Handler handler) { handlers_[port] = std::move(handler); }
  // A card on `count` ports from `base`, whose handlers are given the offset from the base.
  void InstallCard(uint16_t base, int count, std::function<uint16_t(int offset, bool wide)> read,
                   std::function<void(int offset, uint16_t value, bool wide)> write);
  // Claims are refused from now on, with this reason, as where the program may not reach the ports.
  void RefuseClaims(std::string reason) { refusal_ = std::move(reason); }

  // Every write that reached a claimed port, in order.
  const std::vector<PortWrite>& Writes() const { return writes_; }
  const std::vector<PortWrite>& CrashWrites() const { return crash_writes_; }
  bool Claimed(uint16_t port) const;

  std::optional<std::string> Claim(uint16_t first, int count) override;
  uint8_t In8(uint16_t port) override { return static_cast<uint8_t>(Read(port, false)); }
  uint16_t In16(uint16_t port) override { return Read(port, true); }
  void Out8(uint16_t port, uint8_t value) override { Write(port, value, false); }
  void Out16(uint16_t port, uint16_t value) override { Write(port, value, true); }
  void SetCrashWrites(const std::vector<PortWrite>& writes) override { crash_writes_ = writes; }

 private:
  uint16_t Read(uint16_t port, bool wide);
  void Write(uint16_t port, uint16_t value, bool wide);

  std::map<uint16_t, Handler> handlers_;
  std::vector<std::pair<uint16_t, int>> claimed_;
  std::optional<std::string> refusal_;
  std::vector<PortWrite> writes_;
  std::vector<PortWrite> crash_writes_;
};

}  // namespace zebu
