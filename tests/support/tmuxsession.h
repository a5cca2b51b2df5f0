// A built program on a terminal of its own, driven as an operator would: keys in, the screen out. Each
// session has a tmux server of its own, so tests can run side by side.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zebu {

class TmuxSession {
 public:
  // Starts `command` in `folder` on a terminal of that size.
  TmuxSession(const std::string& folder, const std::string& command, int columns = 80, int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys in tmux's words: "W1AW", "Tab", "Enter", "M-q" (Alt-Q), "F2", "Escape".
  void Send(const std::vector<std::string>& keys);
  void Type(const std::string& text) { Send({"-l", text}); }

  // The process of that name that the session's shell started.
  std::optional<int> ProgramPid(const std::string& name) const;

  std::vector<std::string> Screen() const;
  // The same with the terminal's colour sequences left in.
  std::vector<std::string> ScreenWithColours() const;
  std::string Row(int row) const;
  // Waits until the screen shows the text; false after the time-out.
  bool WaitFor(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(15)) const;
  // Waits until the program has ended; its exit status, or nothing after the time-out.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit = std::chrono::seconds(15)) const;

 private:
  std::string Tmux(const std::string& arguments) const;
  std::vector<std::string> Capture(const std::string& options) const;

  std::string folder_;
  std::string socket_;
  std::string exit_file_;
};

}  // namespace zebu
