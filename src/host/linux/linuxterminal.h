// The operator's terminal: curses for the full screen, raw bytes for the keys, plain writes for the lines.
#pragma once

#include <termios.h>

#include <cstdio>
#include <optional>
#include <string>

#include "host/linux/signals.h"
#include "host/linux/watched.h"
#include "host/terminal.h"

struct screen;

namespace zebu {

class LinuxTerminal final : public Terminal, public Watched {
 public:
  LinuxTerminal(Signals& signals, int in_fd = 0, int out_fd = 1, int error_fd = 2);
  // Leaves the terminal as it was found.
  ~LinuxTerminal() override;
  LinuxTerminal(const LinuxTerminal&) = delete;
  LinuxTerminal& operator=(const LinuxTerminal&) = delete;

  bool IsInteractive() const override { return interactive_; }
  void SetMode(TerminalMode mode) override;
  Size GetSize() const override { return size_; }
  void Show(const Frame& frame) override;
  std::string TakeInput() override;
  void Bell() override;
  bool EndRequested() const override { return end_requested_; }

  void Print(std::string_view text) override;
  void PrintError(std::string_view text) override;
  void PrintColoured(std::string_view text, Attr attr) override;
  std::optional<std::string> ReadLine() override;
  void ClearLines() override;

  Instant AddWatches(std::vector<pollfd>& fds) override;
  bool Serve(std::span<const pollfd> fds) override;

 private:
  void EnterFullScreen();
  void LeaveFullScreen();
  void SetKeysTermios();
  void ReadSize();
  bool TakeSignals();
  bool ReadKeys();
  void Write(int fd, std::string_view bytes);

  Signals& signals_;
  int in_fd_, out_fd_, error_fd_;
  bool interactive_;
  std::optional<termios> original_;
  TerminalMode mode_ = TerminalMode::Lines;
  Size size_;
  bool end_requested_ = false;
  bool hung_up_ = false;
  std::string input_;
  std::string line_input_;

  // The curses screen, made on first entering full-screen.
  struct ::screen* screen_ = nullptr;
  FILE* curses_out_ = nullptr;
  FILE* curses_in_ = nullptr;
  int colours_ = 0;  // 16, 8, or 0 for monochrome
  bool redraw_all_ = false;
  CrashAction crash_restore_;
  // What curses was last given, to hand it only what changes.
  Frame shown_;
  int shown_lines_ = 0;
  int shown_columns_ = 0;
};

}  // namespace zebu
