/*
 * Turns signals into flags and a byte in a pipe that poll can watch, and runs prepared clean-up
 * actions on a crash. The state is process-wide: the first Signals installs the handlers and the
 * last one removes them. A handler sets its flag, then wakes the pipe; Take drains the pipe and
 * hands over the flags. A CrashAction claims a slot and fills it in advance, and OnCrash runs the
 * armed slots before the signal takes its default effect.
 */
#include "host/linux/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

namespace zebu {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS};

enum class ActionKind { None, Bytes, Terminal, Port };

// `taken` marks a slot as owned by a CrashAction, `armed` as ready to run. Writers disarm first
// and arm last, so a handler that interrupts them skips a half-filled slot. The bytes have a fixed
// place because a handler must not allocate; longer text is cut at 512.
struct ActionSlot {
  std::atomic<bool> armed{false};
  std::atomic<bool> taken{false};
  ActionKind kind = ActionKind::None;
  int fd = -1;
  termios settings{};
  std::array<char, 512> bytes{};
  size_t length = 0;
  uint16_t port = 0;
  uint16_t value = 0;
  bool wide = false;
};

// Once all are taken, a further CrashAction gets slot -1 and its methods do nothing.
constexpr size_t kSlots = 64;

// Process-wide, since only these reach a signal handler (see signals.h).
struct ProcessSignals {
  std::atomic<int> users{0};
  int wake_read = -1;
  int wake_write = -1;
  std::atomic<bool> end{false};
  std::atomic<bool> resize{false};
  std::atomic<bool> interrupt{false};
  std::array<ActionSlot, kSlots> actions;
};

ProcessSignals& State() {
  static ProcessSignals state;
  return state;
}

// If the pipe is full the write fails without harm, as the bytes in it already wake the reader.
void Wake() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(State().wake_write, &byte, 1);
}

void OnCrash(int number);

// A second request to end or interrupt while the first is still unheeded finds the program stuck: it then
// ends at once, as on a crash.
void OnNotedSignal(int number) {
  // The write in Wake may change errno under the code that was interrupted.
  const int saved_errno = errno;
  ProcessSignals& state = State();
  if (number == SIGWINCH) {
    state.resize = true;
  } else if (number == SIGINT) {
    if (state.interrupt.exchange(true)) OnCrash(number);
  } else {
    if (state.end.exchange(true)) OnCrash(number);
  }
  Wake();
  errno = saved_errno;
}

void WriteAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<size_t>(written);
  }
}

void RunCrashActions() {
  // Bytes and ports go first whatever their slot order, so a terminal that blocks holds up none of
  // them.
  for (const bool terminal_pass : {false, true}) {
    for (ActionSlot& slot : State().actions) {
      if (!slot.armed) continue;
      if ((slot.kind == ActionKind::Terminal) != terminal_pass) continue;
      switch (slot.kind) {
        case ActionKind::Bytes: WriteAll(slot.fd, slot.bytes.data(), slot.length); break;
        case ActionKind::Terminal:
          WriteAll(slot.fd, slot.bytes.data(), slot.length);
          tcsetattr(slot.fd, TCSANOW, &slot.settings);
          break;
        case ActionKind::Port:
#if defined(__x86_64__) || defined(__i386__)
          if (slot.wide) {
            outw(slot.value, slot.port);
          } else {
            outb(static_cast<uint8_t>(slot.value), slot.port);
          }
#endif
          break;
        case ActionKind::None: break;
      }
    }
  }
}

void OnCrash(int number) {
  RunCrashActions();
  // With the default action back, raising the signal again ends the process by that signal, which
  // its parent can see. When called from OnNotedSignal, the signal is blocked until that handler
  // returns and takes effect then.
  signal(number, SIG_DFL);
  raise(number);
}

void Install(int number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(number, &action, nullptr);
}

}  // namespace

Signals::Signals() {
  ProcessSignals& state = State();
  if (state.users++ > 0) return;
  int fds[2];
  // Neither end may block: the handler writes to it, and Take reads until it is empty.
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    state.wake_read = fds[0];
    state.wake_write = fds[1];
  }
  for (int number : kEndSignals) Install(number, OnNotedSignal, SA_RESTART);
  Install(SIGWINCH, OnNotedSignal, SA_RESTART);
  Install(SIGINT, OnNotedSignal, SA_RESTART);
  // Writing to a closed pipe then fails with EPIPE instead of ending the program.
  Install(SIGPIPE, SIG_IGN, 0);
  // The same fault inside a crash action meets the default action at once, instead of running the
  // actions again.
  for (int number : kCrashSignals) Install(number, OnCrash, SA_NODEFER | SA_RESETHAND);
}

Signals::~Signals() {
  ProcessSignals& state = State();
  if (--state.users > 0) return;
  // The handlers go before the pipe, so that none writes to a closed descriptor.
  for (int number : kEndSignals) Install(number, SIG_DFL, 0);
  for (int number : {SIGWINCH, SIGINT, SIGPIPE}) Install(number, SIG_DFL, 0);
  for (int number : kCrashSignals) Install(number, SIG_DFL, 0);
  close(state.wake_read);
  close(state.wake_write);
  state.wake_read = state.wake_write = -1;
}

int Signals::WakeFd() const { return State().wake_read; }

Signals::Noted Signals::Take() {
  ProcessSignals& state = State();
  char drain[64];
  // Drain first, then take the flags: a signal in between at worst leaves a wake with nothing to
  // report. The other way round, its byte could be drained while its flag stayed unseen.
  while (read(state.wake_read, drain, sizeof drain) > 0) {
  }
  return {state.end.exchange(false), state.resize.exchange(false), state.interrupt.exchange(false)};
}

void Signals::IgnoreInterrupt(bool ignore) {
  if (ignore) {
    Install(SIGINT, SIG_IGN, 0);
  } else {
    Install(SIGINT, OnNotedSignal, SA_RESTART);
  }
}

void Signals::ResetForChild() {
  // An ignored signal, as SIGPIPE is here, stays ignored across exec, while handlers are reset by
  // it.
  for (int number : {SIGTERM, SIGHUP, SIGWINCH, SIGINT, SIGPIPE}) signal(number, SIG_DFL);
}

CrashAction::CrashAction() : slot_(-1) {
  for (size_t i = 0; i < kSlots; ++i) {
    if (!State().actions[i].taken.exchange(true)) {
      slot_ = static_cast<int>(i);
      return;
    }
  }
}

CrashAction::~CrashAction() {
  if (slot_ < 0) return;
  Clear();
  State().actions[static_cast<size_t>(slot_)].taken = false;
}

void CrashAction::Clear() {
  if (slot_ >= 0) State().actions[static_cast<size_t>(slot_)].armed = false;
}

void CrashAction::WriteBytes(int fd, std::string_view bytes) {
  if (slot_ < 0) return;
  ActionSlot& slot = State().actions[static_cast<size_t>(slot_)];
  slot.armed = false;
  slot.kind = ActionKind::Bytes;
  slot.fd = fd;
  slot.length = std::min(bytes.size(), slot.bytes.size());
  std::memcpy(slot.bytes.data(), bytes.data(), slot.length);
  slot.armed = slot.length > 0;
}

void CrashAction::RestoreTerminal(int fd, const ::termios& settings, std::string_view bytes) {
  if (slot_ < 0) return;
  ActionSlot& slot = State().actions[static_cast<size_t>(slot_)];
  slot.armed = false;
  slot.kind = ActionKind::Terminal;
  slot.fd = fd;
  slot.settings = settings;
  slot.length = std::min(bytes.size(), slot.bytes.size());
  std::memcpy(slot.bytes.data(), bytes.data(), slot.length);
  // Armed even without bytes, unlike WriteBytes, because the settings still have to be restored.
  slot.armed = true;
}

void CrashAction::WritePort(uint16_t port, uint16_t value, bool wide) {
  if (slot_ < 0) return;
  ActionSlot& slot = State().actions[static_cast<size_t>(slot_)];
  slot.armed = false;
  slot.kind = ActionKind::Port;
  slot.port = port;
  slot.value = value;
  slot.wide = wide;
  slot.armed = true;
}

}  // namespace zebu
