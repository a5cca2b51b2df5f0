/*
 * An access first has to fall in a claimed range, and only then does the handler map pick the card
 * that answers. Both are looked up at each access, so cards may be installed before or after their
 * ports are claimed.
 */
#include "support/fakeioports.h"

namespace zebu {

void FakeIoPorts::InstallCard(uint16_t base, int count, std::function<uint16_t(int offset, bool wide)> read,
                              std::function<void(int offset, uint16_t value, bool wide)> write) {
  for (int offset = 0; offset < count; ++offset) {
    Handle(static_cast<uint16_t>(base + offset),
           {[read, offset](bool wide) { return read ? read(offset, wide) : uint16_t{0xFFFF}; },
            [write, offset](uint16_t value, bool wide) {
              if (write) write(offset, value, wide);
            }});
  }
}

bool FakeIoPorts::Claimed(uint16_t port) const {
  for (const auto& [first, count] : claimed_) {
    // The sum is an int, so a range that ends at port 0xFFFF does not wrap to 0.
    if (port >= first && port < first + count) return true;
  }
  return false;
}

std::optional<std::string> FakeIoPorts::Claim(uint16_t first, int count) {
  if (refusal_) return refusal_;
  claimed_.emplace_back(first, count);
  return std::nullopt;
}

uint16_t FakeIoPorts::Read(uint16_t port, bool wide) {
  const uint16_t all_ones = wide ? 0xFFFF : 0xFF;
  const auto found = handlers_.find(port);
  if (!Claimed(port) || found == handlers_.end() || !found->second.read) return all_ones;
  // The mask cuts a byte read to its low half: 0x1234 from the handler becomes 0x34.
  return found->second.read(wide) & all_ones;
}

void FakeIoPorts::Write(uint16_t port, uint16_t value, bool wide) {
  if (!Claimed(port)) return;
  // Recorded before the handler is sought, so a claimed port without a card still shows its
  // writes.
  writes_.push_back({port, value, wide});
  const auto found = handlers_.find(port);
  if (found != handlers_.end() && found->second.write) found->second.write(value, wide);
}

}  // namespace zebu
