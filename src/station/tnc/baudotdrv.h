// BAUDOT-DRV: a plain serial port as a 5-bit teleprinter line. The program does the ITA2 code with its
// letters and figures shifts itself, and keys the transmitter with DTR and RTS.
#pragma once

#include "station/tnc/tnc.h"

namespace zebu {

class TBaudotDrv final : public TTnc {
 public:
  explicit TBaudotDrv(const TncEnvironment& environment);
  ~TBaudotDrv() override;

  void SendKey(char ch) override;
  void SendChar(char ch) override { SendKey(ch); }
  // Esc after any character drops what is still queued and the rest of the text.
  void SendString(std::string_view text) override;
  std::optional<char> GetChar() override;
  void ForceLetters() override { SendKey(kLtrs); }
  void ForceFigures() override { SendKey(kFigs); }
  void Abort() override;
  // Sets the line's speed only: BAUDOT-DRV keeps no speed in the settings.
  void SetBaudRate(int baud) override;

  static constexpr char kFigs = 27;
  static constexpr char kLtrs = 31;

 protected:
  // Unkeying waits until the last character has left the port, so that it goes out on the air whole.
  void Key(bool on) override;

 private:
  enum class Shift { Letters, Figures };
  void Code(int code) { Put(std::string(1, static_cast<char>(code))); }
  void DropQueuedAndKeys();

  Ticks char_delay_;
  // The shift the far end is in, as sent, and the shift of the received stream.
  Shift tx_shift_ = Shift::Letters;
  Shift rx_shift_ = Shift::Letters;
};

}  // namespace zebu
