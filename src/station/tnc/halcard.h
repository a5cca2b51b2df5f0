// The HAL DSP modems on ISA cards: P38 and PCI-4000. Words go to 16-bit I/O ports; the card is found by
// probing addresses, and its firmware is loaded at every start.
#pragma once

#include "station/tnc/haltnc.h"

namespace zebu {

class THalCardTnc : public THalTnc {
 public:
  // Finds the card, loads it and starts it. Throws TncUnavailable when the firmware files are missing, and
  // ProgramExit when there is no card or the download fails.
  THalCardTnc(const TncEnvironment& environment, const HalModel& model);
  ~THalCardTnc() override;

  void SendKey(char ch) override;
  void SendChar(char ch) override { SendKey(ch); }
  void SendString(std::string_view text) override;
  std::optional<char> GetChar() override;
  void SetMode(std::string_view mode) override;
  void Abort() override;
  void ClearBuffer() override { env_.io_ports.In16(base_ + 6); }
  void Configure() override;

  uint16_t BaseAddress() const { return base_; }

 protected:
  void SendWord(uint16_t word) override;
  uint16_t ReadReply() override;
  void AfterMenu(int display) override { ReportsOn(display != 0); }

 private:
  uint16_t Status() { return env_.io_ports.In16(base_ + 4) & 0x0707; }
  // Waits for a status bit, for at most `limit`; true when it is set.
  bool WaitStatus(uint16_t bit, Duration limit);
  uint16_t ReplyIfReady();
  void UseBase(uint16_t base);
  bool Probe(uint16_t base);
  void Find();
  void LoadFirmware();
  bool LoadFile(const std::string& name, uint16_t start);
  void Versions();
  std::string VersionText(uint16_t query, int major, int minor) const;

  uint16_t base_ = 0;
  std::string refusal_;  // why the ports could not be claimed, if they could not
  Ticks extra_delay_;
  std::string lod_name_, s28_name_;
};

class TP38 final : public THalCardTnc {
 public:
  explicit TP38(const TncEnvironment& environment);
};

class TPci4000 final : public THalCardTnc {
 public:
  explicit TPci4000(const TncEnvironment& environment);
};

}  // namespace zebu
