// The PCI-3000: an RTTY terminal unit on an ISA card with 8-bit ports. It takes text a character at a time
// and echoes each one; settings are one-byte commands, some with a parameter byte.
#pragma once

#include <cstdint>
#include <string>

#include "station/tnc/tnc.h"

namespace zebu {

class TPci3000 final : public TTnc {
 public:
  // Finds the card; throws ProgramExit when there is none.
  explicit TPci3000(const TncEnvironment& environment);
  ~TPci3000() override;

  void SendKey(char ch) override;
  void SendChar(char ch) override { SendKey(ch); }
  // Esc after any character drops the rest of the text.
  void SendString(std::string_view text) override;
  std::optional<char> GetChar() override;
  void ForceLetters() override { Command(0x8C); }
  void ForceFigures() override { Command(0x8D); }
  void SetUsos(bool on) override;
  void SetDiddles(bool on) override;
  void SetSquelchLevel(int n) override;
  void SetMode(std::string_view mode) override;
  void Abort() override { SetTransmit(false); }
  void SetNormal(bool on) override;
  // Sends the speed only: the card's speed is not kept in the settings.
  void SetBaudRate(int baud) override;
  void Configure() override;

  uint16_t BaseAddress() const { return base_; }

 protected:
  void Key(bool on) override;

 private:
  bool Busy() { return (env_.io_ports.In8(base_ + 2) & 0x02) != 0; }
  // Waits while the card is busy, for a limited time: a card that stays busy is written to regardless.
  void WaitNotBusy();
  void Command(uint8_t byte);
  bool Probe(uint16_t base);
  void Find();

  uint16_t base_ = 0;
  Ticks extra_delay_;
  int speed_index_ = 0;
  int char_delay_ms_;
  int command_delay_ms_;
  bool stop_sending_ = false;
  std::string refusal_;  // why the ports could not be claimed, if they could not
};

}  // namespace zebu
