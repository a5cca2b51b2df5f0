// The station's TNC or modem: what the console sees of all 19 kinds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/notices.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/ioports.h"
#include "station/comports.h"
#include "station/tnc/tncport.h"
#include "tui/keyhook.h"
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
  // Where the set-up menus take their keys from: the logger's idle poll, so that the station is served
  // while a menu is open. The plain wait of the Ui when not given.
  KeyHook key_hook = {};
  // Stops the automatic CQ, for a modem that reads the operator's Esc itself while it sends.
  std::function<void()> stop_auto_cq = {};
};

// The kinds by their numbers, which the work sheet and the tuning display go by.
enum class TncKind : uint8_t {
  AeaCmd,
  Amt,
  BaudotDrv,
  Dsp232,
  Dsp4100,
  Dxp38,
  Qx4zp,
  Kam,
  Mfj1278,
  Ptc1,
  Ptc2,
  P38,
  Pci3000,
  Pci4000,
  Pk232,
  Pk900,
  UserDef,
  Utu,
  None,
};

// A kind constructor throws this when its unit cannot be started; the factory tells the operator why and
// puts NONE in its place.
struct TncUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A bar of a tuning display, as a text of up to 20 characters in its colour.
struct TuneBar {
  std::string text;
  Attr attr = 0x07;
};

// The constructor of a kind starts its unit up, and the destructor unkeys it and shuts it down.
// Every Set operation writes its [TNC1] key, to which a kind adds the unit's command; every Get reads the
// key at the moment of the call, so a setting edited by hand is in force at its next use.
class TTnc {
 public:
  explicit TTnc(const TncEnvironment& environment, TncKind kind = TncKind::None)
      : env_(environment), kind_(kind) {}
  virtual ~TTnc() = default;
  TTnc(const TTnc&) = delete;
  TTnc& operator=(const TTnc&) = delete;

  TncKind Kind() const { return kind_; }
  const std::string& TypeName() const { return type_name_; }
  void SetTypeName(std::string_view name) { type_name_ = name.substr(0, 10); }
  // The operator is typing live on the air.
  bool Transmitting() const { return transmitting_; }
  // The operator is typing to the unit's own command interpreter.
  bool Talk() const { return talk_; }
  // Reported by the HAL kinds; 0 for the others.
  int TuneOffset() const { return tune_offset_; }

  // Sending. A typed key, one character of text, a whole text.
  virtual void SendKey(char ch) { SendChar(ch); }
  virtual void SendChar(char ch);
  virtual void SendString(std::string_view text);
  // Keys (true) or unkeys the transmitter.
  void SetTransmit(bool on);
  bool Keyed() const { return keyed_; }
  // The transmitter may still be on: keyed, or with text still to go out before an unkey that waits behind
  // it, in the kind's own queue or in the unit's.
  bool OnAir() const;
  virtual void ForceLetters() {}
  virtual void ForceFigures() {}
  // Stops transmitting at once.
  virtual void Abort() {}
  // Drops text not yet sent.
  virtual void ClearBuffer() {}
  // The keyboard-transmit command, and Esc.
  void ToggleTransmit();
  void StopTransmit();

  // The next received character; nothing only when no more is waiting. The console asks after every wait.
  virtual std::optional<char> GetChar();
  // When to ask again at the latest, for a unit whose news does not end a wait by itself.
  virtual Instant NextPoll() const { return kNever; }
  // Whether the characters above 127 that it delivers are meant for the screen.
  virtual bool ShowsUpperHalf() const { return false; }

  // The kind's set-up menu; for most, talk mode on or off.
  virtual void Configure();

  // The settings pairs.
  virtual void SetUsos(bool on) { SetFlag("Usos", on); }
  bool GetUsos() const { return Flag("Usos", true); }
  virtual void SetDiddles(bool on) { SetFlag("Diddles", on); }
  bool GetDiddles() const { return Flag("Diddles", true); }
  virtual void SetEndOfLine(int n) { SetNumber("EndOfLine", n); }
  int GetEndOfLine() const { return Byte("EndOfLine", 3); }
  virtual void SetSquelchEnabled(bool on) { SetFlag("SquelchEnabled", on); }
  bool GetSquelchEnabled() const { return Flag("SquelchEnabled", true); }
  virtual void SetSquelchLevel(int n) { SetNumber("SquelchLevel", n); }
  int GetSquelchLevel() const { return Byte("SquelchLevel", 68); }
  virtual void SetFskPolarity(bool on) { SetFlag("FskPolarity", on); }
  bool GetFskPolarity() const { return Flag("FskPolarity", true); }
  virtual void SetFilterWidth(int n) { SetNumber("FilterWidth", n); }
  int GetFilterWidth() const { return Byte("FilterWidth", 0); }
  virtual void SetDisplay(int n) { SetNumber("Display", n); }
  int GetDisplay() const { return Byte("Display", 1); }
  virtual void SetDisplayScale(int n) { SetNumber("DisplayScale", n); }
  int GetDisplayScale() const { return Byte("DisplayScale", 100); }
  // Kinds send their RTTY command when the mode is "RTTY".
  virtual void SetMode(std::string_view mode);
  std::string GetMode() const;
  virtual void SetModem(int n) { SetNumber("Modem", n); }
  int GetModem() const { return Byte("Modem", 1); }
  virtual void SetNormal(bool on) { SetFlag("Normal", on); }
  bool GetNormal() const { return Flag("Normal", true); }
  virtual void ToggleNormal() { SetNormal(!GetNormal()); }
  std::string_view PolarityText() const { return GetNormal() ? "NOR" : "REV"; }
  virtual void SetTxNormal(bool on) { SetFlag("TxNormal", on); }
  bool GetTxNormal() const { return Flag("TxNormal", true); }
  virtual void SetMarkFreq(int hz) { SetNumber("MarkFreq", hz); }
  int GetMarkFreq() const { return Int("MarkFreq", 2125); }
  virtual void SetSpaceFreq(int hz) { SetNumber("SpaceFreq", hz); }
  int GetSpaceFreq() const { return Int("SpaceFreq", 2295); }
  // The teleprinter speed in baud.
  virtual void SetBaudRate(int baud) { SetNumber("BaudRate", baud); }
  int GetBaudRate() const { return Byte("BaudRate", 45); }
  void SetSpeedWpm(int wpm);

  // The tuning displays of the HAL kinds and the QX4ZP; nothing for the others.
  virtual std::optional<TuneBar> GetLevelBar(int /*which*/) { return std::nullopt; }
  virtual std::optional<std::pair<int, Attr>> GetTuneOffset() { return std::nullopt; }
  virtual std::pair<TuneBar, TuneBar> GetTuneBars() { return {}; }
  virtual bool HasTuningDisplay() const { return false; }
  // The labels of the display area, drawn once when the area is made.
  virtual void DrawDisplayLabels(Window& /*area*/) {}
  virtual void DrawTuningDisplay(Window& /*area*/) {}

 protected:
  // The kind's own keying commands.
  virtual void Key(bool on) = 0;
  // For an Abort that leaves the unit in receive by other means than Key(false).
  void MarkUnkeyed() {
    keyed_ = false;
    on_air_until_ = {};
  }
  // The destructor of each kind that can be made calls this first, so that the unit is back in receive
  // however the program ends, and by the kind's own Abort: a unit that is keyed or still has text to send
  // is stopped before anything else goes to it.
  void UnkeyForExit();
  // Text that the kind holds back itself and sends later.
  virtual bool HoldsText() const { return false; }
  // Bytes that went to the unit: while it may be on the air, each one keeps it there a character time
  // longer, as it sends what it was given before it obeys an unkey that came after.
  void Handed(size_t bytes);

  // For the serial kinds: opens [TNC1] ComPort, and arms the port so that the unit is unkeyed even if the
  // program crashes.
  void OpenPort(std::string_view crash_bytes, ModemLines lines = ModemLines::High);
  TncPort& Port() { return *port_; }
  // Puts bytes on the port, when there is one.
  void Put(std::string_view bytes) {
    if (!port_) return;
    port_->Put(bytes);
    Handed(bytes.size());
  }
  // Sleeps, serving the ports, unless the operator has cancelled the unit's start-up or shut-down.
  void Pause(Duration time) {
    if (port_)
      port_->Pause(time);
    else
      env_.timer.Sleep(time);
  }
  void Note(std::string_view text) { env_.notices.PutString(text); }

  bool Flag(std::string_view key, bool fallback) const {
    return env_.settings.GetBool(key, "TNC1", fallback);
  }
  void SetFlag(std::string_view key, bool on) { env_.settings.SetString(key, "TNC1", YesNoText(on)); }
  int Byte(std::string_view key, int fallback) const { return env_.settings.GetByte(key, "TNC1", fallback); }
  int Int(std::string_view key, int fallback) const { return env_.settings.GetInt(key, "TNC1", fallback); }
  void SetNumber(std::string_view key, int n) { env_.settings.SetString(key, "TNC1", std::to_string(n)); }

  TncEnvironment env_;
  TncKind kind_;
  bool transmitting_ = false;
  bool talk_ = false;
  int tune_offset_ = 0;

 private:
  std::string type_name_ = "NOT ASSIGN";
  bool keyed_ = false;
  // Until when the unit may still be sending what it was given. An estimate, on the safe side.
  Instant on_air_until_{};
  Duration character_time_{};
  std::unique_ptr<TncPort> port_;
};

}  // namespace zebu
