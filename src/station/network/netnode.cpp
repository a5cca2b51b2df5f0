/*
 * Drives one serial port as a link: sending waits for the neighbour and for buffer room, receiving
 * picks whole blocks out of the byte stream. TransmitBlock holds the caller until the bytes have
 * left or a deadline passes. ReceiveBlock gives at most one block a call; bytes it has not used
 * stay in the port's input for the next call. After damage it drops one byte at a time, so the
 * search resumes inside the bad stretch.
 */
#include "station/network/netnode.h"

#include <algorithm>

namespace zebu {
namespace {

constexpr Duration kStep = 10ms;

}  // namespace

NetNode::NetNode(const StationEnvironment& environment, int port_number, bool loop)
    : env_(environment), loop_(loop) {
  timeout_ = Ticks(env_.settings.GetWord("Timeout", "Network", kDefaultTimeoutTicks));
  const LineSettings defaults{.baud = kDefaultBaud, .data_bits = 8, .parity = Parity::None, .stop_bits = 1};
  LineSettings line = defaults;
  // Only the baud rate comes from the port's section; the frame stays 8 bits, no parity, 1 stop
  // bit, and the handshake follows the topology.
  line.baud = env_.com_ports.Line(port_number, defaults).baud;
  line.flow = loop_ ? FlowControl::None : FlowControl::DtrDsr;
  baud_ = line.baud;
  port_ = env_.com_ports.Open(port_number, line);
  port_->DiscardInput();
  if (!loop_) port_->SetDtr(true);
  env_.trace.TraceLine("NetWork: " + ComPorts::Name(port_number) + " " + std::to_string(line.baud) + " baud");
}

void NetNode::Trace(std::string_view text) const { env_.trace.TraceLine("NETNODE: " + std::string(text)); }

void NetNode::SetDtr(bool on) {
  if (!loop_) port_->SetDtr(on);
}

void NetNode::TransmitBlock(std::string_view block) {
  if (block.size() < kBlockHeaderLength ||
      static_cast<uint8_t>(block[1]) > static_cast<int>(DataId::TestMessage))
    return;
  if (!loop_ && !port_->Dsr()) {
    const Instant deadline = env_.timer.Now() + timeout_;
    while (!port_->Dsr() && env_.timer.Now() < deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - env_.timer.Now());
      env_.notices.ShowMessage("WARNING! Other station not ready, time left=" + std::to_string(left.count()) +
                               " msecs");
      env_.timer.WaitForNews(std::min(deadline, env_.timer.Now() + kStep));
    }
    env_.notices.ShowMessage({});
  }
  // Unsent bytes and the new block must fit together: a block of 163 bytes goes in while at most
  // 1915 wait.
  const bool room = WaitAtMost(timeout_, [&] { return port_->Unsent() + block.size() <= kTransmitBuffer; });
  if (!room) {
    env_.notices.ShowMessage("Unable to send network data, buffer full");
    Trace("BufferFull Unable to send network data.  Not sent.");
    return;
  }
  if (port_->Gone()) {
    Trace("TransmitBlock, Error=Device gone");
    return;
  }
  port_->Write(block);
  // The line's own time, and then some: the wait must end even when the far end holds the bytes back.
  const Duration line_time = std::chrono::milliseconds(block.size() * 10'000 / std::max(baud_, 300));
  // At 10 bits a byte, 163 bytes at 2400 baud take 679 ms; the time-out comes on top.
  const Instant deadline = env_.timer.Now() + line_time + timeout_;
  while (port_->Unsent() > 0 && env_.timer.Now() < deadline) {
    env_.timer.WaitForNews(std::min(deadline, env_.timer.Now() + kStep));
  }
}

std::optional<ReceivedBlock> NetNode::ReceiveBlock() {
  while (!port_->Waiting().empty()) {
    const uint8_t first = static_cast<uint8_t>(port_->Waiting().front());
    // Neither can be a length. Dropping them here spares a lone terminator the wait for a full
    // header.
    if (first == 0 || first == 255) {  // a terminator or a stray byte
      port_->Take(1);
      continue;
    }
    if (port_->Waiting().size() < kBlockHeaderLength) {
      if (!WaitAtMost(kBodyWait, [&] { return port_->Waiting().size() >= kBlockHeaderLength; })) {
        Trace("Incomplete block received");
        port_->Take(1);
        return std::nullopt;
      }
    }
    if (!PlausibleHeader(port_->Waiting())) {
      port_->Take(1);
      continue;
    }
    const size_t length = first;
    if (port_->Waiting().size() < length &&
        !WaitAtMost(kBodyWait, [&] { return port_->Waiting().size() >= length; })) {
      // What did come stays, and is searched for the start of the next block.
      Trace("Incomplete block received");
      port_->Take(1);
      return std::nullopt;
    }
    const std::string_view frame = port_->Waiting().substr(0, length);
    // One byte goes, not the whole frame: the length byte may be the damaged one, and a good block
    // may begin inside.
    if (frame.back() != kBlockTerminator || BlockCheckDigit(frame) != static_cast<uint8_t>(frame[4])) {
      Trace("Check digit is invalid");
      port_->Take(1);
      return std::nullopt;
    }
    // The digit has matched, so the whole frame is removed, even if the decoder then refuses its
    // contents.
    std::string bytes = port_->Take(length);
    DecodedBlock decoded = DecodeBlock(bytes);
    if (!decoded.block) {
      Trace("Block dropped, " + decoded.fault);
      return std::nullopt;
    }
    return ReceivedBlock{std::move(*decoded.block), std::move(bytes)};
  }
  return std::nullopt;
}

}  // namespace zebu
