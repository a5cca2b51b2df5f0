// The serial cable to a modem, with the waits that its protocols are made of. Every wait has a limit,
// serves the other ports meanwhile and ends early when the operator presses Esc or the program is to end.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/serial.h"
#include "host/timer.h"
#include "station/comports.h"
#include "tui/ui.h"

namespace zebu {

class TncPort {
 public:
  // What the modems' protocols have in mind as the size of the transmit buffer.
  static constexpr size_t kTxRoom = 2048;

  // Opens COMn at 9600,8,N,1, then sets the line as its [COMn] section says. Throws IoError with the device
  // and the reason.
  TncPort(const ComPorts& com_ports, int com_number, Timer& timer, Ui& ui,
          ModemLines lines = ModemLines::High);
  // Over a port that is already open.
  TncPort(std::unique_ptr<SerialPort> port, Timer& timer, Ui& ui);

  SerialPort& Raw() { return *port_; }
  const LineSettings& Line() const { return line_; }
  void SetLine(const LineSettings& line) {
    line_ = line;
    port_->SetLine(line);
  }

  // Waits up to 200 x 5 ms for room in the transmit buffer, then writes regardless.
  void Put(std::string_view bytes);
  void Put(char ch) { Put(std::string_view(&ch, 1)); }
  // High byte first.
  void PutWord(uint16_t word);
  std::optional<uint16_t> ReadWord();

  std::optional<char> TakeChar();
  // Waits until `count` bytes are waiting or the time (0: 18 ticks) is up, and takes at most `count`. When
  // the time ran out, what is waiting is taken only while partial reads are on.
  std::string ReadUntil(size_t count, Ticks limit);
  // What is already waiting, at most `count`, without waiting.
  std::string ReadLine(size_t count) { return port_->Take(count); }
  // A whole host-mode block: waits up to the time (0: 9 ticks) for an ETB and takes everything up to and
  // including it. Turns partial reads off for good. Nothing is taken when no ETB came.
  std::optional<std::string> ReadAvailable(Ticks limit);
  // Drops what is waiting and what is still queued to go out.
  void Reset();

  // Sleeps, serving the ports. False once the operator has cancelled: then this and every later wait returns
  // at once until Resume, so that a start-up with a silent unit can be left with Esc.
  bool Pause(Duration time);
  // Waits until the condition holds or the time is up, as Pause does.
  template <class Condition>
  bool WaitFor(Duration limit, Condition done);
  bool Cancelled() const { return cancelled_; }
  void Resume() { cancelled_ = false; }

  // A break of about two character times: a null character at a quarter of the rate.
  void SendBreak();

 private:
  bool CheckCancel();

  std::unique_ptr<SerialPort> port_;
  Timer& timer_;
  Ui& ui_;
  LineSettings line_;
  bool partial_reads_ = true;
  bool cancelled_ = false;
};

template <class Condition>
bool TncPort::WaitFor(Duration limit, Condition done) {
  const Instant deadline = timer_.Now() + limit;
  while (!done()) {
    if (CheckCancel() || timer_.Now() >= deadline) return false;
    // Wake at least every 55 ms to look for Esc, which the keyboard does not report as port news.
    timer_.WaitForNews(std::min(deadline, timer_.Now() + Ticks(1)));
  }
  return true;
}

}  // namespace zebu
