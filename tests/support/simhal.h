// A simulated HAL DSP unit: what it answers to each command word, over either transport. The serial side
// turns bytes into words and back; the card side sits behind I/O ports (see fakeioports.h).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/simcard.h"

namespace zebu {

class SimulatedHalUnit {
 public:
  struct Options {
    bool silent = false;           // answers nothing at all
    bool busy_forever = false;     // its queue never empties
    bool checksum_failed = false;  // asks for its firmware at the first handshake
    bool echoes_start_up = true;   // the serial units echo the start-up commands; the cards do not
    int major = 2, minor = 5;      // every version it reports
    // How many data bytes a serial download of each kind brings: the unit knows its firmware's length.
    std::map<uint16_t, size_t> firmware_sizes;
  };

  SimulatedHalUnit() = default;
  explicit SimulatedHalUnit(Options options) : options_(std::move(options)) {}

  // A word from the host; its answers join Replies.
  void Hear(uint16_t word);
  std::deque<uint16_t>& Replies() { return replies_; }
  // Something the unit sends of its own accord.
  void Report(std::initializer_list<uint16_t> words) { replies_.insert(replies_.end(), words); }

  // Everything heard, in order, as words; the bytes of each download are kept apart.
  const std::vector<uint16_t>& Heard() const { return heard_; }
  std::vector<uint16_t> TakeHeard() { return std::exchange(heard_, {}); }
  const std::map<uint16_t, std::string>& Downloads() const { return downloads_; }
  bool Keyed() const { return keyed_; }
  bool Downloading() const { return downloading_.has_value(); }

 private:
  void Reply(uint16_t word) {
    if (!options_.silent) replies_.push_back(word);
  }
  int ParametersOf(uint16_t command) const;

  Options options_;
  std::deque<uint16_t> replies_;
  std::vector<uint16_t> heard_;
  std::map<uint16_t, std::string> downloads_;
  int parameters_left_ = 0;
  std::optional<uint16_t> downloading_;
  bool reload_asked_ = false;
  bool keyed_ = false;
};

// The serial unit: a device for FakeSerialPorts::Attach. Text bytes (below 0x80) are plain characters.
class SerialHalUnit {
 public:
  explicit SerialHalUnit(SimulatedHalUnit& unit) : unit_(unit) {}
  std::string operator()(std::string_view bytes);
  // The text it has been given to send.
  const std::string& Text() const { return text_; }
  std::string TakeText() { return std::exchange(text_, {}); }

 private:
  SimulatedHalUnit& unit_;
  std::string pending_;
  std::string text_;
};

// The card: words at its base, replies at base+2, status at base+4. Reading base+8 resets its interface,
// after which it announces itself.
class CardHalUnit : public SimulatedCard {
 public:
  explicit CardHalUnit(SimulatedHalUnit& unit) : unit_(unit) {}
  uint16_t In(int offset, bool wide) override;
  void Out(int offset, uint16_t value, bool wide) override;
  const std::string& Text() const { return text_; }
  std::string TakeText() { return std::exchange(text_, {}); }
  // Words it delivers as received text and codes.
  void Deliver(std::initializer_list<uint16_t> words) { unit_.Report(words); }

 private:
  SimulatedHalUnit& unit_;
  std::string text_;
};

// Bytes for the replies, high byte first.
std::string WordBytes(const std::deque<uint16_t>& words);
// "8002 800A": words as a test expects them.
std::string WordList(const std::vector<uint16_t>& words);

}  // namespace zebu
