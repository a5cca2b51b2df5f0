// Modems at the far end of a pseudo-terminal, for built loggers: a thread of the test hears what the
// program writes and answers as the unit would, and the test puts decoded text "off the air" into it.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "support/ptys.h"

namespace zebu {

// How one kind of unit answers. Called on the unit's own thread only.
class UnitBehaviour {
 public:
  virtual ~UnitBehaviour() = default;
  // Bytes from the program; the answer, if any, goes back on the line.
  virtual std::string Hear(std::string_view bytes) = 0;
  // Text the unit decoded from the air, as it puts it on the line.
  virtual std::string Received(std::string_view text) { return std::string(text); }
  // What the unit has put on the air so far.
  virtual std::string OnAir() const { return {}; }
  // The transmitter is keyed.
  virtual bool Keyed() const { return false; }
};

class PtyUnit {
 public:
  explicit PtyUnit(std::unique_ptr<UnitBehaviour> behaviour);
  ~PtyUnit();
  PtyUnit(const PtyUnit&) = delete;
  PtyUnit& operator=(const PtyUnit&) = delete;

  const std::string& Device() const { return pty_.Device(); }
  // Text decoded from the air, framed as the unit frames it.
  void Receive(std::string_view text);
  // Raw bytes on the line, past the unit's framing.
  void Inject(std::string_view bytes);
  // Everything the program has written.
  std::string Heard() const;
  std::string OnAir() const;
  bool Keyed() const;
  // Waits until the program has written the bytes, or until the transmitter is in that state.
  bool WaitHeard(std::string_view bytes, std::chrono::milliseconds limit) const;
  bool WaitOnAir(std::string_view text, std::chrono::milliseconds limit) const;
  bool WaitKeyed(bool keyed, std::chrono::milliseconds limit) const;

 private:
  void Write(std::string_view bytes);

  Pty pty_;
  std::unique_ptr<UnitBehaviour> behaviour_;
  mutable std::mutex mutex_;
  std::string heard_;
  std::atomic<bool> stop_ = false;
  std::thread worker_;
};

// A unit that says nothing at all, as one switched off.
std::unique_ptr<UnitBehaviour> SilentBehaviour();
// A Kantronics KAM: "cmd:" to its wake-up, then text in and out as it stands; ^C T keys and ^C E unkeys.
std::unique_ptr<UnitBehaviour> KamBehaviour();
// An AEA PK-232: "cmd:" to a CR in command mode, host mode after "HOST Y" (or the DSP-232's "HOST ON"),
// received text in frames of type "?", transmitted text from data frames; "TC" then "XM" keys, the
// character 4 in a data frame or "RC" unkeys, "HON" leaves host mode.
std::unique_ptr<UnitBehaviour> Pk232Behaviour();
// A HAL DXP38: the simulated HAL unit behind a serial line, which needs no firmware; text goes out as bytes.
std::unique_ptr<UnitBehaviour> Dxp38Behaviour();

}  // namespace zebu
