// The automatic CQ: one message buffer sent again and again at a fixed interval, until the operator does
// anything.
#pragma once

#include <string_view>

#include "console/macros.h"
#include "console/msgwin.h"

namespace zebu {

class TAutoCq {
 public:
  static constexpr int kFirstBuffer = 1;  // F1; 11..20 are Shift-F1..Shift-F10
  static constexpr int kLastBuffer = 20;

  TAutoCq(Ui& ui, TMsgWin& msg_win, TMessageSender& sender);

  bool On() const { return on_; }
  int Buffer() const { return buffer_; }
  int Seconds() const { return seconds_; }

  // The keyword RPT: repeats the last buffer at the last interval.
  void Start() { on_ = true; }
  // Every command key, the call field's exit, RPT OFF and Esc.
  void Stop() { on_ = false; }
  // The idle poll: sends the buffer again once the interval has passed since the last send. The contact being
  // typed is not changed.
  void Tick(const TQsoRecord& row0);
  // "RPT n" or "RPT n s" typed into the call field ("_" may stand for the blank): the buffer and the
  // interval, which start the repeat when both are good.
  void Configure(std::string_view command);

  // The message buffer code of a buffer number: 1..10 F1..F10, 11..20 SF1..SF10, F1 for anything else.
  static int BufferCode(int buffer);

 private:
  Ui& ui_;
  TMsgWin& msg_win_;
  TMessageSender& sender_;
  bool on_ = false;
  int buffer_ = kFirstBuffer;
  int seconds_ = 15;
  // Monotonic, so that neither midnight nor a clock that is set moves the next send.
  Instant last_send_;
};

}  // namespace zebu
