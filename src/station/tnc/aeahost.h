// AEA TNCs in host mode: DSP-232, PK-232 and PK-900. Text and settings travel as framed blocks; received
// frames are unpacked into a queue from which GetChar hands out characters.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "station/tnc/aeaframes.h"
#include "station/tnc/tnc.h"

namespace zebu {

class TAeaHostTnc : public TTnc {
 public:
  TAeaHostTnc(const TncEnvironment& environment, TncKind kind);

  void SendHostCommand(std::string_view command);
  void ForceLetters() override { SendHostCommand("LO"); }
  void Abort() override;
  void SetUsos(bool on) override;
  void SetMode(std::string_view mode) override;
  void SetBaudRate(int baud) override;
  std::optional<char> GetChar() override;

 protected:
  void Key(bool on) override;
  // The frame types that carry received and echoed text.
  virtual char RxType() const = 0;
  // The DSP-232 marks received and echoed text in their colours.
  virtual bool Colours() const { return false; }
  // Takes one whole frame off the port when one is there, and queues its text. Line noise between frames
  // is dropped, so that a stream of garbage neither stalls the receiver nor grows without end.
  void Receive();
  // Reads and drops up to `count` frames, as after start-up.
  void DropFrames(int count);
  // Reads what arrives and drops it, with a dot in the receive window for each read.
  void DrainWithDots(Ticks limit);

  std::deque<char> rx_queue_;

 private:
  size_t stalled_at_ = 0;  // what was waiting when the last wait for the end of a frame ran out
};

class TDsp232 final : public TAeaHostTnc {
 public:
  explicit TDsp232(const TncEnvironment& environment);
  ~TDsp232() override;

  void SendKey(char ch) override { SendString({&ch, 1}); }
  void SendChar(char ch) override { SendString({&ch, 1}); }
  // Queued, and sent a character per frame at the pace of [TNC1] TxDelayTics, however long the text.
  void SendString(std::string_view text) override {
    tx_queue_.insert(tx_queue_.end(), text.begin(), text.end());
  }
  std::optional<char> GetChar() override;
  Instant NextPoll() const override;
  void ClearBuffer() override;
  void SetDiddles(bool on) override;
  void SetModem(int n) override;
  void SetNormal(bool on) override;
  void SetTxNormal(bool on) override;
  void Configure() override;

 protected:
  char RxType() const override { return '0'; }
  bool Colours() const override { return true; }
  // Its unkey waits in the queue behind the text.
  bool HoldsText() const override { return !tx_queue_.empty(); }

 private:
  void Pump();

  std::deque<char> tx_queue_;
  Instant next_send_;
  Ticks tx_delay_;
};

// The PK-232 and PK-900, one design with small differences.
class TPk232 : public TAeaHostTnc {
 public:
  explicit TPk232(const TncEnvironment& environment);
  ~TPk232() override;

  void SendChar(char ch) override { SendString({&ch, 1}); }
  void SendString(std::string_view text) override { Put(aea::DataFrame(text)); }
  void ClearBuffer() override { SendHostCommand("TC"); }
  void SetNormal(bool on) override;
  void Configure() override;

 protected:
  struct Pk900 {};
  TPk232(const TncEnvironment& environment, Pk900);
  char RxType() const override { return '?'; }
  // Puts the unit in host mode; false when it would not answer.
  bool CommandModeStep();
  void HostSettings(bool usos);
  bool HostCheck();

  bool diddles_on_ = true;
  bool fsk_normal_ = true;
  int speed_index_ = 0;
};

class TPk900 final : public TPk232 {
 public:
  explicit TPk900(const TncEnvironment& environment);
};

}  // namespace zebu
