/*
 * Answers command words through the reply queue of SimulatedHalUnit, which either transport can
 * drive. SerialHalUnit splits a byte stream into words and text and hands back all queued replies
 * at once; CardHalUnit takes one word per port write and gives out one reply per port read. Text
 * to be sent is kept by the transport and does not reach the unit.
 */
#include "support/simhal.h"

#include <fmt/core.h>

namespace zebu {

// How many words after a command belong to it. Hear records those words without acting on them, so
// a parameter that equals a command has no effect of its own.
int SimulatedHalUnit::ParametersOf(uint16_t command) const {
  switch (command) {
    case 0x80E3:
    case 0x80ED:
    case 0x80E4:
    case 0x80E8:
    case 0x80EB: return 1;
    case 0x80EC: return 4;
    default: return 0;
  }
}

void SimulatedHalUnit::Hear(uint16_t word) {
  // During a download a word with its top bit clear carries one data byte in its low half, which
  // goes to downloads_ and not to heard_. If firmware_sizes lists this kind, the byte that reaches
  // the size ends the download; a 0x8002 from the host ends it too.
  if (downloading_) {
    if ((word & 0x8000) == 0) {
      downloads_[*downloading_] += static_cast<char>(word & 0xFF);
      const auto size = options_.firmware_sizes.find(*downloading_);
      if (size != options_.firmware_sizes.end() && downloads_[*downloading_].size() == size->second) {
        downloading_.reset();
        Reply(0x8002);
        Reply(0x800A);
      }
      return;
    }
    if (word == 0x807C) {
      Reply(options_.busy_forever ? 0x8003 : 0x8000);
      Reply(options_.busy_forever ? 0x80FF : 0x8000);
      return;
    }
    if (word == 0x8002) {  // a card ends its download with this
      downloading_.reset();
      Reply(0x8002);
      Reply(0x800A);
      return;
    }
  }
  heard_.push_back(word);
  if (parameters_left_ > 0) {
    --parameters_left_;
    return;
  }
  parameters_left_ = ParametersOf(word);
  const bool echo = options_.echoes_start_up;
  switch (word) {
    case 0x8002:
      Reply(0x8002);
      // With checksum_failed set, the answer is 0x800B until a 0x800F has been heard, and 0x800A
      // from then on.
      Reply(options_.checksum_failed && !reload_asked_ ? 0x800B : 0x800A);
      break;
    case 0x800F:
      reload_asked_ = true;
      Reply(0x800F);
      break;
    case 0x8000:
    case 0x8001:
      downloading_ = word;
      downloads_[word].clear();
      Reply(word);
      break;
    case 0x800D: keyed_ = true; break;
    case 0x800E: keyed_ = false; break;
    case 0x8076:
    case 0x8077:
    case 0x8078:
      Reply(word);
      // Each number is sent with the top bit set: major 2 and minor 5 go out as 0x8002 0x8005.
      Reply(static_cast<uint16_t>(0x8000 | options_.major));
      Reply(static_cast<uint16_t>(0x8000 | options_.minor));
      break;
    case 0x8084:
    case 0x8059:
    case 0x80E3:
    case 0x80ED:
      if (echo) Reply(word);
      break;
    case 0x8085:
      Reply(0x8085);
      Reply(0x807A);
      Reply(0x8007);
      Reply(0x8030);
      break;
    case 0x807C:
      Reply(options_.busy_forever ? 0x8003 : 0x8000);
      Reply(options_.busy_forever ? 0x80FF : 0x8000);
      break;
    default: break;
  }
}

std::string SerialHalUnit::operator()(std::string_view bytes) {
  pending_ += bytes;
  size_t at = 0;
  while (at < pending_.size()) {
    const auto first = static_cast<uint8_t>(pending_[at]);
    // Command words have their top bit set; a data word during a download starts with a zero byte.
    if (first >= 0x80 || first == 0) {
      // Half a word waits in pending_ for the next call: 0x80 now and 0x0D later still make
      // 0x800D.
      if (at + 1 >= pending_.size()) break;
      unit_.Hear(static_cast<uint16_t>(first << 8 | static_cast<uint8_t>(pending_[at + 1])));
      at += 2;
    } else {
      text_ += pending_[at];
      ++at;
    }
  }
  pending_.erase(0, at);
  std::string answer = WordBytes(unit_.Replies());
  unit_.Replies().clear();
  return answer;
}

std::string WordBytes(const std::deque<uint16_t>& words) {
  std::string bytes;
  for (uint16_t word : words) {
    bytes += static_cast<char>(word >> 8);
    bytes += static_cast<char>(word & 0xFF);
  }
  return bytes;
}

std::string WordList(const std::vector<uint16_t>& words) {
  std::string text;
  for (uint16_t word : words) text += fmt::format("{}{:04X}", text.empty() ? "" : " ", word);
  return text;
}

}  // namespace zebu

namespace zebu {

uint16_t CardHalUnit::In(int offset, bool) {
  switch (offset) {
    case 2: {
      if (unit_.Replies().empty()) return 0;
      const uint16_t word = unit_.Replies().front();
      unit_.Replies().pop_front();
      return word;
    }
    // 0x0100 is added while a reply waits, giving 0x0104 against 0x0004. Reading this offset
    // leaves the queue alone, whereas offset 2 removes a word.
    case 4: return static_cast<uint16_t>(0x0004 | (unit_.Replies().empty() ? 0 : 0x0100));
    case 8: unit_.Report({0x8009}); return 0;
    default: return 0;
  }
}

void CardHalUnit::Out(int offset, uint16_t value, bool) {
  if (offset != 0) return;
  // Outside a download, a word with the top bit clear is a character to send.
  if ((value & 0x8000) == 0 && !unit_.Downloading())
    text_ += static_cast<char>(value & 0xFF);
  else
    unit_.Hear(value);
}

}  // namespace zebu
