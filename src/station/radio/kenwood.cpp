/*
 * Talks to a Kenwood radio in short text commands. GetFrequency also notes in vfo_ which VFO is in
 * use, and SetFrequency relies on that note to address the same one, so it follows a VFO change
 * once the frequency has been read again.
 */
#include "station/radio/kenwood.h"

#include <cstdlib>

#include "host/text.h"

namespace zebu {

std::optional<Hertz> TKenwoodRadio::GetFrequency() {
  if (!port_) return std::nullopt;
  Send("IF;");
  const std::string reply = ReadUntil(';', 39, Ticks(18));
  // "IF", eleven digits of Hz, ..., the VFO at 31, ";": 38 characters.
  const std::string digits = reply.size() == 38 ? reply.substr(2, 11) : std::string();
  // The prefix is tested first because back() must not be called on an empty reply.
  if (!reply.starts_with("IF") || reply.back() != ';' || !AllDigits(digits)) {
    FlushPort();
    return std::nullopt;
  }
  switch (reply[30]) {
    case '0': vfo_ = 'A'; break;
    case '1': vfo_ = 'B'; break;
    case '2': vfo_ = ' '; break;
    default: break;
  }
  const int64_t hz = std::stoll(digits);
  if (hz <= 0 || hz > INT32_MAX) return std::nullopt;
  return Hertz(static_cast<int32_t>(hz));
}

void TKenwoodRadio::SetFrequency(Hertz hz) {
  const std::string digits = PadLeft(std::to_string(static_cast<int32_t>(hz)), 11, '0');
  switch (vfo_) {
    case 'A': Send("FA" + digits + ";"); break;
    case 'B': Send("FB" + digits + ";"); break;
    // From a memory, the radio is switched to VFO A before the frequency is sent there.
    default:
      Send("FT0;");
      Send("FR0;");
      Send("FA" + digits + ";");
      vfo_ = 'A';
  }
}

void TKenwoodRadio::RitSteps(int steps) {
  if (steps == 0) return;
  // Clearing first makes the steps count from zero instead of adding to an earlier shift.
  ClearRit();
  for (int i = 0; i < std::abs(steps); ++i) Send(steps > 0 ? "RD;" : "RU;");
}

bool TKenwoodRadio::Check() {
  bool answered = false;
  for (int attempt = 0; attempt < 6 && !answered && port_; ++attempt) {
    FlushPort();
    Send("ID;");
    const std::string reply = ReadUntil(';', 6, Ticks(4));
    // An error reply, "?;", counts as well: it shows that a radio is listening.
    answered = reply.size() == 6 || Contains(reply, "?;");
  }
  FlushPort();
  return answered;
}

}  // namespace zebu
