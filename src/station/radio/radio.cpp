/*
 * Holds what the radio drivers share: opening the port, timed sending and reading, and the step
 * from frequency to band. Drivers send a command with Send and collect the reply with ReadUntil or
 * ReadCount, which may come back short, so they must check what they get. The two free functions
 * at the end turn text into a frequency and tune a radio to it if it lies in a contest band.
 */
#include "station/radio/radio.h"

#include <algorithm>

#include "core/currentband.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr std::string_view kSection = "RADIO";

struct BandRange {
  int64_t low_khz, high_khz;
};
constexpr PerBand<BandRange> kContestBands = {
    {{{3500, 4000}, {7000, 7300}, {14000, 14350}, {21000, 21450}, {28000, 29000}}}};

bool InContestBand(int64_t hz) {
  return std::ranges::any_of(kContestBands.values, [&](const BandRange& range) {
    return hz >= range.low_khz * 1000 && hz <= range.high_khz * 1000;
  });
}

std::optional<int64_t> Digits(std::string_view text) {
  if (!AllDigits(text)) return std::nullopt;
  return ParseDecimal(text);
}

}  // namespace

Radio::Radio(const StationEnvironment& environment, int port_number) : env_(environment) {
  const LineSettings defaults{.baud = kDefaultBaud, .data_bits = 8, .parity = Parity::None, .stop_bits = 2};
  try {
    port_ = env_.com_ports.Open(port_number, env_.com_ports.Line(port_number, defaults), ModemLines::High);
  } catch (const IoError& error) {
    // The constructor does not fail here: port_ stays null, and the port helpers then return
    // without doing anything.
    env_.notices.PutString("\rCom Port for Radio could not be opened!");
    env_.notices.PutString("\rRadio: " + std::string(error.what()));
    env_.trace.TraceLine("Radio.Init Error, " + std::string(error.what()));
  }
  // The lower limit keeps the division from giving 0 ticks; the default of 500 ms gives 9.
  const int poll_ms = std::clamp(env_.settings.GetWord("Poll", kSection, 500), 55, 5000);
  poll_ticks_ = Ticks(poll_ms / 55);
  constexpr PerBand<int> kDefaultKhz = {3600, 7080, 14080, 21080, 28080};
  for (Band band : kBands) {
    band_hz_[band] = Hertz(env_.settings.GetLong(kBandNames[band], kSection, kDefaultKhz[band]) * 1000);
  }
  FlushPort();
}

Band Radio::GetBand() {
  // A failed read keeps the last frequency, so one lost answer does not change the band.
  if (const std::optional<Hertz> hz = GetFrequency(); hz && static_cast<int32_t>(*hz) > 0) last_hz_ = *hz;
  switch (static_cast<int32_t>(last_hz_) / 1'000'000) {
    case 3: return Band::M80;
    case 7: return Band::M40;
    case 14: return Band::M20;
    case 21: return Band::M15;
    case 28: return Band::M10;
    default: return CurrentBandIndex(env_.settings);
  }
}

void Radio::FlushPort() {
  if (!port_) return;
  port_->DiscardInput();
  port_->DiscardOutput();
}

void Radio::Send(std::string_view bytes) {
  if (!port_) return;
  env_.timer.WaitUntil(Ticks(5), [&] { return port_->Unsent() == 0; });
  port_->Write(bytes);
}

std::string Radio::ReadUntil(char end, size_t most, Duration limit) {
  if (!port_) return {};
  const auto complete = [&] {
    const std::string_view waiting = port_->Waiting();
    return waiting.size() >= most || waiting.find(end) != std::string_view::npos;
  };
  env_.timer.WaitUntil(limit, [&] { return complete() || env_.key_waiting(); });
  const std::string_view waiting = port_->Waiting();
  const size_t at = waiting.find(end);
  // Bytes after the end character stay in the port for the next read. When a key or the limit
  // ended the wait, this takes the partial reply.
  return port_->Take(std::min(most, at == std::string_view::npos ? waiting.size() : at + 1));
}

std::string Radio::ReadCount(size_t count, Duration limit) {
  if (!port_) return {};
  env_.timer.WaitUntil(limit, [&] { return port_->Waiting().size() >= count || env_.key_waiting(); });
  return port_->Take(count);
}

// A waiting key cuts the pause short, so callers cannot count on the full time.
void Radio::Pause(Duration time) {
  env_.timer.WaitUntil(time, [&] { return env_.key_waiting(); });
}

void EnterFrequency(Radio& radio, std::string_view text, int offset_hz) {
  std::string digits = Cut(Trim(text), 11);
  // Dots are simply removed, so the text must go down to whole kHz: "14.085" gives 14085, but
  // "7.05" gives 705, which is in no contest band and is ignored.
  std::erase(digits, '.');
  digits = Cut(Trim(digits), 11);
  const std::optional<int64_t> khz = Digits(digits);
  if (!khz || !InContestBand(*khz * 1000)) return;
  // The band test applies to the frequency as typed; the offset comes off afterwards, so 14000
  // with an offset of 1000 sets 13999000 Hz.
  radio.SetFrequency(Hertz(static_cast<int32_t>(*khz * 1000 - static_cast<int16_t>(offset_hz))));
}

void TuneToSpot(Radio& radio, std::string_view text, int offset_hz) {
  // The text is already in Hz here and dots are not removed, so "14085000" is taken as it stands.
  const std::optional<int64_t> hz = Digits(Cut(Trim(text), 11));
  if (!hz || !InContestBand(*hz)) return;
  radio.SetFrequency(Hertz(static_cast<int32_t>(*hz - static_cast<int16_t>(offset_hz))));
}

}  // namespace zebu
