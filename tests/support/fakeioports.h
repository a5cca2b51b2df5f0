// I/O ports for tests, with simulated cards plugged in at their base addresses. A port where no card
// answers reads all ones, as an empty ISA bus does.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/ioports.h"

namespace zebu {

class SimulatedCard {
 public:
  virtual ~SimulatedCard() = default;
  // `offset` from the card's base address.
  virtual uint16_t In(int offset, bool wide) = 0;
  virtual void Out(int offset, uint16_t value, bool wide) = 0;
};

class FakeIoPorts : public IoPorts {
 public:
  void Plug(uint16_t base, int count, SimulatedCard& card) { cards_[base] = {count, &card}; }
  // Every claim is refused with this reason.
  void Refuse(std::string reason) { refusal_ = std::move(reason); }

  std::optional<std::string> Claim(uint16_t first, int count) override;
  uint8_t In8(uint16_t port) override { return static_cast<uint8_t>(In(port, false)); }
  uint16_t In16(uint16_t port) override { return In(port, true); }
  void Out8(uint16_t port, uint8_t value) override { Out(port, value, false); }
  void Out16(uint16_t port, uint16_t value) override { Out(port, value, true); }
  void SetCrashWrites(const std::vector<PortWrite>& writes) override { crash_writes_ = writes; }

  const std::vector<PortWrite>& Writes() const { return writes_; }
  const std::vector<PortWrite>& CrashWrites() const { return crash_writes_; }
  int Reads() const { return reads_; }

 private:
  uint16_t In(uint16_t port, bool wide);
  void Out(uint16_t port, uint16_t value, bool wide);
  std::pair<SimulatedCard*, int> Find(uint16_t port) const;

  std::map<uint16_t, std::pair<int, SimulatedCard*>> cards_;
  std::optional<std::string> refusal_;
  std::vector<PortWrite> writes_;
  std::vector<PortWrite> crash_writes_;
  int reads_ = 0;
};

}  // namespace zebu
