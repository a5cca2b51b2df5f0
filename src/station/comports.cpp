/*
 * Reads a port's line settings from its settings section and opens the port. Parity and handshake
 * words go through ParityCode and HandshakeCode; numbers are checked against a range, and what is
 * missing or out of range comes from the caller's defaults. Line only reads; the caller passes its
 * result to Open.
 */
#include "station/comports.h"

#include "host/text.h"

namespace zebu {

// Only the first letter counts, in either case: "even" and "E" both give Even. An empty text or
// another letter gives None.
Parity ParityCode(std::string_view text) {
  switch (text.empty() ? 'N' : Upper(text.front())) {
    case 'O': return Parity::Odd;
    case 'E': return Parity::Even;
    case 'M': return Parity::Mark;
    case 'S': return Parity::Space;
    default: return Parity::None;
  }
}

FlowControl HandshakeCode(std::string_view text) {
  const std::string upper = Upper(text);
  // The order of the tests decides when a text names two methods: "XON/RTS" gives XonXoff.
  if (Contains(upper, "SOFT") || Contains(upper, "XON") || Contains(upper, "XOFF"))
    return FlowControl::XonXoff;
  if (Contains(upper, "CTS") || Contains(upper, "RTS")) return FlowControl::RtsCts;
  if (Contains(upper, "DTR") || Contains(upper, "DSR")) return FlowControl::DtrDsr;
  return FlowControl::None;
}

std::string ComPorts::Device(int number) const {
  return settings_.GetString("Device", Name(number), ports_.DefaultDevice(number));
}

LineSettings ComPorts::Line(int number, const LineSettings& defaults) const {
  const std::string section = Name(number);
  const auto number_within = [&](std::string_view key, int least, int most, int fallback) {
    const int value = settings_.GetLong(key, section, fallback);
    // A value outside the range is replaced, not clamped: DataBits=9 gives the default, not 8.
    return value >= least && value <= most ? value : fallback;
  };
  const std::string parity = settings_.GetString("Parity", section);
  const std::string handshake = settings_.GetString("HandShake", section);
  return {.baud = number_within("BaudRate", 1, 4'000'000, defaults.baud),
          .data_bits = number_within("DataBits", 5, 8, defaults.data_bits),
          .parity = parity.empty() ? defaults.parity : ParityCode(parity),
          .stop_bits = number_within("StopBits", 1, 2, defaults.stop_bits),
          .flow = handshake.empty() ? defaults.flow : HandshakeCode(handshake)};
}

std::unique_ptr<SerialPort> ComPorts::Open(int number, const LineSettings& line, ModemLines lines) const {
  if (number < 1 || number > kCount)
    throw IoError(IoStatus::FileNotFound, Name(number), "The ports are COM1 to COM8");
  return ports_.Open(Device(number), line, lines);
}

}  // namespace zebu
