// What the operating system says by signal, and what is done on a crash.
//
// A signal handler can reach nothing but process-wide state, so this file holds the only such state of the
// program: the noted signals and the list of crash actions. Everything else goes through objects.
#pragma once

#include <cstdint>
#include <string_view>

// Declared only, since the serial ports see the kernel's own struct of this name.
struct termios;

namespace zebu {

// Notes SIGTERM, SIGHUP, SIGINT and SIGWINCH for the waits, ignores SIGPIPE, and on a crash signal runs the
// crash actions and then lets the signal take its course. A second SIGTERM, SIGHUP or SIGINT that comes
// before the first was taken is treated as a crash signal. One object per program; a second one shares the
// first one's handlers.
class Signals {
 public:
  Signals();
  ~Signals();
  Signals(const Signals&) = delete;
  Signals& operator=(const Signals&) = delete;

  // Readable when a signal has been noted since the last Take.
  int WakeFd() const;

  struct Noted {
    bool end = false;        // hang-up or terminate
    bool resize = false;     // the window changed its size
    bool interrupt = false;  // SIGINT
  };
  Noted Take();

  // Leaves SIGINT to the command shell that the operator runs, and takes it back.
  static void IgnoreInterrupt(bool ignore);
  // For a child process before exec: the signals as a new program expects them.
  static void ResetForChild();
};

// A thing to do when the program crashes, before the terminal is restored: bytes that unkey a unit on a
// serial port, a write to an I/O port, or the restoring of the terminal itself (done last).
class CrashAction {
 public:
  CrashAction();
  ~CrashAction();
  CrashAction(const CrashAction&) = delete;
  CrashAction& operator=(const CrashAction&) = delete;

  // Each replaces what the action did before. Bytes beyond a few hundred are cut.
  void WriteBytes(int fd, std::string_view bytes);
  void RestoreTerminal(int fd, const ::termios& settings, std::string_view bytes);
  void WritePort(uint16_t port, uint16_t value, bool wide);
  void Clear();

 private:
  int slot_;
};

}  // namespace zebu
