// One serial link of the station network: one port to one neighbouring station.
//
// On a chain a station shows that it is ready on DTR and a sender watches DSR; a ring has no handshake.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "station/environment.h"
#include "station/network/block.h"

namespace zebu {

struct ReceivedBlock {
  NetBlock block;
  std::string bytes;  // as they came, to be passed on unchanged
};

class NetNode {
 public:
  static constexpr int kDefaultBaud = 2400;
  static constexpr int kDefaultTimeoutTicks = 18;
  static constexpr Ticks kBodyWait{27};
  static constexpr size_t kTransmitBuffer = 2078;

  // Throws IoError when the port cannot be opened.
  NetNode(const StationEnvironment& environment, int port_number, bool loop);

  // Waits at most Timeout for the neighbour and for room, and then sends the block whether or not the
  // neighbour is ready. Nothing comes back: there is no acknowledgement and no resending.
  void TransmitBlock(std::string_view block);
  // One whole block that passed the decoder, or nothing. Bytes that cannot begin a block are skipped, so a
  // damaged block costs only itself: the next good one is found where it starts.
  std::optional<ReceivedBlock> ReceiveBlock();
  // Ready or busy, on a handshake link; a ring link has no ready line.
  void SetDtr(bool on);

 private:
  void Trace(std::string_view text) const;
  // Waits until `done` or the time is up, giving way to nothing else: the neighbour's time-outs are short.
  template <class Condition>
  bool WaitAtMost(Duration limit, Condition done) {
    return env_.timer.WaitUntil(limit, done);
  }

  StationEnvironment env_;
  bool loop_;
  Duration timeout_;
  int baud_ = kDefaultBaud;
  std::unique_ptr<SerialPort> port_;
};

}  // namespace zebu
