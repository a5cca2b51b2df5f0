// A simulated PCI-3000 card: it echoes every character written to it, and after a reset of its interface
// its receive port first reads 0xDF.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "support/simcard.h"

namespace zebu {

class SimulatedPci3000 : public SimulatedCard {
 public:
  // `echoes` false: a card that takes characters and never gives them back.
  explicit SimulatedPci3000(bool echoes = true, bool busy = false) : echoes_(echoes), busy_(busy) {}

  uint16_t In(int offset, bool) override {
    switch (offset) {
      case 0: {
        if (received_.empty()) return 0;
        const char ch = received_.front();
        received_.pop_front();
        return static_cast<uint8_t>(ch);
      }
      case 2: return static_cast<uint16_t>((received_.empty() ? 0 : 0x01) | (busy_ ? 0x02 : 0));
      case 4: received_.assign(1, '\xDF'); return 0;
      default: return 0;
    }
  }
  void Out(int offset, uint16_t value, bool) override {
    if (offset != 1) return;
    const char byte = static_cast<char>(value);
    written_ += byte;
    const auto code = static_cast<uint8_t>(byte);
    if (code == 0x8A) keyed_ = true;
    if (code == 0x8B) keyed_ = false;
    if (echoes_ && code >= 32 && code < 0x80 && byte != '<' && byte != '>') received_.push_back(byte);
  }

  void Receive(std::string_view text) { received_.insert(received_.end(), text.begin(), text.end()); }
  std::string TakeWritten() { return std::exchange(written_, {}); }
  bool Keyed() const { return keyed_; }

 private:
  bool echoes_;
  bool busy_;
  std::deque<char> received_;
  std::string written_;
  bool keyed_ = false;
};

}  // namespace zebu
