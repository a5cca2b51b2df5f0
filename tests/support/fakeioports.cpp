#include "support/fakeioports.h"

namespace zebu {

std::optional<std::string> FakeIoPorts::Claim(uint16_t, int) { return refusal_; }

std::pair<SimulatedCard*, int> FakeIoPorts::Find(uint16_t port) const {
  if (refusal_) return {nullptr, 0};
  auto card = cards_.upper_bound(port);
  if (card == cards_.begin()) return {nullptr, 0};
  --card;
  const int offset = port - card->first;
  if (offset >= card->second.first) return {nullptr, 0};
  return {card->second.second, offset};
}

uint16_t FakeIoPorts::In(uint16_t port, bool wide) {
  ++reads_;
  const auto [card, offset] = Find(port);
  if (!card) return wide ? 0xFFFF : 0xFF;
  return card->In(offset, wide);
}

void FakeIoPorts::Out(uint16_t port, uint16_t value, bool wide) {
  writes_.push_back({port, value, wide});
  const auto [card, offset] = Find(port);
  if (card) card->Out(offset, value, wide);
}

}  // namespace zebu
