/*
 * Runs a command inside a detached tmux server and talks to it by starting a tmux client for each
 * key press or look at the screen. The socket name ties every client call to its own server. The
 * program's exit status comes back by another way, through a file that the session's shell writes
 * when the command ends. The two waiting calls poll, one the screen and the other that file, until
 * a deadline on the steady clock.
 */
#include "support/tmuxsession.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace zebu {
namespace {

// Makes one shell word of any text. A quote inside closes the quoted part, adds an escaped quote
// and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

// Reads to the end of the output before closing the pipe. The command's exit status is dropped, so
// a command that fails without output looks like one that had nothing to say.
std::string Run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::array<char, 4096> buffer{};
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), got);
  pclose(pipe);
  return output;
}

// Tells apart the sessions of one process, as the process id in the socket name tells apart test
// programs running side by side.
int sessions = 0;

}  // namespace

TmuxSession::TmuxSession(const std::string& folder, const std::string& command, int columns, int rows)
    : folder_(folder),
      socket_("zebu-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions)),
      exit_file_(folder + "/.exit-" + socket_) {
  // A file left under the same name would make WaitForExit() report an earlier program's status at
  // once.
  std::filesystem::remove(exit_file_);
  // The status written is that of the cd when it fails, otherwise that of the command. The sleep
  // keeps the pane open after the program has ended, so that its last screen can still be read.
  const std::string script =
      "cd " + Quoted(folder_) + " && " + command + "; echo $? > " + Quoted(exit_file_) + "; sleep 600";
  // The script is quoted as a whole, on top of the quoting inside it, because the shell that
  // starts tmux must pass it on as a single argument.
  Tmux("new-session -d -s test -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
       Quoted(script));
}

TmuxSession::~TmuxSession() { Tmux("kill-server"); }

std::string TmuxSession::Tmux(const std::string& arguments) const {
  return Run("tmux -L " + Quoted(socket_) + " " + arguments + " 2>/dev/null");
}

// Each key becomes a quoted word. Type() puts "-l" first, which the shell passes on as an option,
// so tmux sends the text literally and does not look for key names in it.
void TmuxSession::Send(const std::vector<std::string>& keys) {
  std::string words;
  for (const std::string& key : keys) words += " " + Quoted(key);
  Tmux("send-keys -t test" + words);
  // A terminal hands keys over one read at a time; a short pause keeps each one a key of its own.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

// Looks among the children of the pane's shell for an exact name. If tmux gives no process id,
// std::stoi throws; with several matches, the first line counts.
std::optional<int> TmuxSession::ProgramPid(const std::string& name) const {
  const std::string shell = Tmux("display -p -t test '#{pane_pid}'");
  const std::string pid = Run("pgrep -P " + std::to_string(std::stoi(shell)) + " -x " + Quoted(name));
  if (pid.empty()) return std::nullopt;
  return std::stoi(pid);
}

std::vector<std::string> TmuxSession::Screen() const { return Capture("-p"); }

std::vector<std::string> TmuxSession::ScreenWithColours() const { return Capture("-p -e"); }

// Cuts the output at each line feed. Anything after the last one is dropped, and empty output
// gives no rows.
std::vector<std::string> TmuxSession::Capture(const std::string& options) const {
  std::vector<std::string> rows;
  std::string text = Tmux("capture-pane " + options + " -t test");
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    rows.push_back(text.substr(start, end - start));
  return rows;
}

// Rows count from 1; a row off the screen gives an empty string.
std::string TmuxSession::Row(int row) const {
  const std::vector<std::string> rows = Screen();
  return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row - 1)] : "";
}

// Looks at least once, even with a limit of zero. The text must stand within one row, as rows are
// searched singly.
bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  do {
    for (const std::string& row : Screen()) {
      if (row.find(text) != std::string::npos) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

std::optional<int> TmuxSession::WaitForExit(std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  do {
    std::ifstream exit_file(exit_file_);
    int status = 0;
    // The shell creates the file before echo writes to it, so a file without a number yet means
    // trying again.
    if (exit_file >> status) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

}  // namespace zebu
