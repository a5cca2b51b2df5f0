// The station's TNC or modem: what the console sees of all 19 kinds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notices.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/ioports.h"
#include "station/comports.h"
#include "tui/window.h"

namespace zebu {

// What a modem works with.
struct TncEnvironment {
  TSettingsFile& settings;
  Files& files;
  const TUtcClock& clock;
  const Trace& trace;
  Notices& notices;
  Ui& ui;
  Timer& timer;
  const ComPorts& com_ports;
  IoPorts& io_ports;
  bool no_setup = false;  // -NOW: show no set-up menu on starting
};

// The constructor of a kind starts its unit up, and the destructor unkeys it and shuts it down.
// Every Set operation writes its [TNC1] key, to which a kind adds the unit's command; every Get reads the
// key.
class TTnc {
 public:
  explicit TTnc(const TncEnvironment& environment) : env_(environment) {}
  virtual ~TTnc() = default;
  TTnc(const TTnc&) = delete;
  TTnc& operator=(const TTnc&) = delete;

  // The operator is typing live on the air.
  bool Transmitting() const { return transmitting_; }
  // The operator is typing to the unit's own command interpreter.
  bool Talk() const { return talk_; }

  virtual void SetTransmit(bool on) = 0;
  virtual void SendKey(char ch) { SendChar(ch); }
  virtual void SendChar(char ch) = 0;
  virtual void SendString(std::string_view text);
  virtual void Abort() {}
  virtual void ClearBuffer() {}
  virtual void ForceLetters() {}
  virtual void ForceFigures() {}
  void ToggleTransmit();
  void StopTransmit();

  // The next received character; nothing only when no more is waiting. The console asks after every wait.
  virtual std::optional<char> GetChar() = 0;
  // When to ask again at the latest, for a unit whose news does not end a wait by itself.
  virtual Instant NextPoll() const { return kNever; }
  // Whether the characters above 127 that it delivers are meant for the screen.
  virtual bool ShowsUpperHalf() const { return false; }

  // The kind's set-up menu; for most, talk mode on or off.
  virtual void Configure();

  virtual void SetNormal(bool on);
  bool GetNormal() const;
  virtual void ToggleNormal() { SetNormal(!GetNormal()); }
  std::string_view PolarityText() const { return GetNormal() ? "NOR" : "REV"; }

  virtual void SetBaudRate(int baud);
  int GetBaudRate() const;
  virtual void SetSpeedWpm(int wpm);

  // The tuning display in the bottom right corner of the main screen.
  virtual bool HasTuningDisplay() const { return false; }
  virtual void DrawTuningDisplay(Window& /*area*/) {}

 protected:
  TncEnvironment env_;
  bool transmitting_ = false;
  bool talk_ = false;
};

}  // namespace zebu
