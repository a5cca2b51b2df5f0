// The HAL DSP units on a serial port: DXP38 and DSP-4100. Words go out as two bytes, high byte first; text
// goes out as single bytes, and comes back mixed with two-byte receive codes.
#pragma once

#include "station/tnc/haltnc.h"

namespace zebu {

class THalSerialTnc : public THalTnc {
 public:
  // Starts the unit: handshake, firmware reload if it asks for one, versions, settings, set-up menu.
  // Throws TncUnavailable when it does not answer.
  THalSerialTnc(const TncEnvironment& environment, const HalModel& model);
  ~THalSerialTnc() override;

  void SendKey(char ch) override;
  void SendChar(char ch) override { SendKey(ch); }
  void SendString(std::string_view text) override;
  std::optional<char> GetChar() override;
  void SetMode(std::string_view mode) override;
  void Abort() override;
  void ClearBuffer() override { Port().Raw().DiscardOutput(); }

 protected:
  void SendWord(uint16_t word) override { Port().PutWord(word); }
  uint16_t ReadReply() override;

 private:
  bool Init();
  bool StartHandshake();
  std::optional<uint16_t> WaitWord(Duration limit);
  // Reads replies until `word` comes back; false when it did not within the time.
  bool AwaitEcho(uint16_t word, Duration limit);
  void Reload();
  bool LoadFile(const std::string& name, uint16_t start);
  void WaitReady();
  void Versions();
  void Restart();

  bool restarting_ = false;
};

class TDxp38 final : public THalSerialTnc {
 public:
  explicit TDxp38(const TncEnvironment& environment);
};

class TDsp4100 final : public THalSerialTnc {
 public:
  explicit TDsp4100(const TncEnvironment& environment);
};

}  // namespace zebu
