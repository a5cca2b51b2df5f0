/*
 * Simulates a modem that gathers bytes in heard_ until an end mark and then answers through the
 * port. A carriage return ends a command and byte 23 ends a frame; the HOST commands and the OHON
 * frame switch between the two modes.
 */
#include "support/tncstation.h"

namespace zebu {

void AeaUnit::Hear(UnitPort& port, std::string_view bytes, const LineSettings& line) {
  const auto same = [](const LineSettings& a, const LineSettings& b) {
    return a.baud == b.baud && a.data_bits == b.data_bits && a.parity == b.parity &&
           a.stop_bits == b.stop_bits;
  };
  if (!same(line, line_)) return;
  for (char ch : bytes) {
    if (host_mode_) {
      heard_ += ch;
      if (ch != 23) continue;
      if (heard_.find("\x01OHON\x17") != std::string::npos) {
        host_mode_ = false;
        port.Answer("\r\ncmd:");
      }
      heard_.clear();
    } else if (ch == 3 || ch == '*') {
      heard_.clear();
      port.Answer("\r\ncmd:");
    } else if (ch == '\r') {
      Command(port, std::exchange(heard_, {}));
    } else {
      heard_ += ch;
    }
  }
}

// New serial settings gather in next_ and take effect only at RESTART: after "TB 9600" alone the
// unit still listens at its old speed. Entering host mode gives no prompt.
void AeaUnit::Command(UnitPort& port, const std::string& command) {
  if (command == "TB 9600") next_.baud = 9600;
  if (command == "AWLEN 8") next_.data_bits = 8;
  if (command == "PARITY 0") next_.parity = Parity::None;
  if (command == "RESTART") line_ = next_;
  if (command == "HOST Y" || command == "HOST ON") {
    host_mode_ = true;
    return;
  }
  port.Answer("\r\ncmd:");
}

}  // namespace zebu
