// The one transceiver under CAT control: its frequency, its band, its RIT.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/band.h"
#include "station/environment.h"

namespace zebu {

class Radio {
 public:
  static constexpr int kDefaultBaud = 4800;

  virtual ~Radio() = default;
  Radio(const Radio&) = delete;
  Radio& operator=(const Radio&) = delete;

  // Whether the radio answers.
  virtual bool Check() = 0;
  // Nothing when the radio gives no answer, or one that is garbled or short.
  virtual std::optional<Hertz> GetFrequency() = 0;
  virtual void SetFrequency(Hertz hz) = 0;
  // Moves the RIT by that many steps, up for a positive number.
  virtual void RitSteps(int /*steps*/) {}
  virtual void ClearRit() {}
  virtual std::string Model() const = 0;

  // The band of the radio's frequency, or of the last one it gave; [CURRENT] Band outside the contest bands.
  Band GetBand();
  // How often the idle poll asks for the band: [RADIO] Poll in ms, 55 to 5000.
  Ticks PollTicks() const { return poll_ticks_; }
  // The band's default frequency, [RADIO] "80" to "10" in kHz.
  Hertz BandHz(Band band) const { return band_hz_[band]; }

 protected:
  Radio(const StationEnvironment& environment, int port_number);

  // Empties both directions of the port.
  void FlushPort();
  // Waits at most 5 ticks for the port to take output, then sends.
  void Send(std::string_view bytes);
  // The bytes that came, up to and including `end` or `most` of them, within `limit`. A key that the
  // operator presses ends the wait, so that a radio that has gone silent does not hold typing up.
  std::string ReadUntil(char end, size_t most, Duration limit);
  std::string ReadCount(size_t count, Duration limit);
  void Pause(Duration time);

  StationEnvironment env_;
  std::unique_ptr<SerialPort> port_;

 private:
  Ticks poll_ticks_{9};
  PerBand<Hertz> band_hz_{};
  Hertz last_hz_{0};
};

// The radio of [RADIO] Type on [RADIO] ComPort, after it has answered; nothing when none is configured or it
// does not answer (both told in the receive window).
std::unique_ptr<Radio> CreateRadio(const StationEnvironment& environment);

// A frequency typed in kHz ("14.085" or "14085"): set when it lies in a contest band.
void EnterFrequency(Radio& radio, std::string_view text, int offset_hz);
// A spot's frequency in Hz: set when it lies in a contest band.
void TuneToSpot(Radio& radio, std::string_view text, int offset_hz);

}  // namespace zebu
