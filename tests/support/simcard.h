// A simulated plug-in card, answering on its ports by their offset from its base address.
#pragma once

#include <cstdint>

#include "support/fakeioports.h"

namespace zebu {

class SimulatedCard {
 public:
  virtual ~SimulatedCard() = default;
  virtual uint16_t In(int offset, bool wide) = 0;
  virtual void Out(int offset, uint16_t value, bool wide) = 0;
};

inline void InstallSimulatedCard(FakeIoPorts& ports, uint16_t base, int count, SimulatedCard& card) {
  ports.InstallCard(
      base, count, [&card](int offset, bool wide) { return card.In(offset, wide); },
      [&card](int offset, uint16_t value, bool wide) { card.Out(offset, value, wide); });
}

}  // namespace zebu
