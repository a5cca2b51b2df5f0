/*
 * Drives a real terminal by running tmux commands through the shell, so a test sends keys and
 * reads the screen as plain text. A test makes a StationFolder first and hands it to a
 * TmuxSession, which starts the program there. Every later call goes through Tmux, which names the
 * session's own socket, and Run, which gives back what the command printed. Nothing reports that a
 * key has been handled, so tests follow input with WaitFor or WaitGone, which poll the screen.
 */
#include "e2e/tmuxsession.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/buildpaths.h"

namespace zebu {
namespace {

// Makes one shell word: a quote inside closes the string, adds an escaped quote and opens it
// again, so don't becomes 'don'\''t'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) {
    if (ch == '\'') {
      quoted += "'\\''";
    } else {
      quoted += ch;
    }
  }
  return quoted + "'";
}

// Throws only when the pipe cannot be opened. The exit status and error text are dropped, so a
// failing tmux command looks like one that printed nothing.
std::string Run(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::array<char, 4096> buffer{};
  while (size_t count = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), count);
  pclose(pipe);
  return output;
}

// Shared by folders and sockets; with the process number it keeps names apart within a run and
// between runs side by side.
int next_number = 0;

}  // namespace

bool TmuxAvailable() { return Run("tmux -V").starts_with("tmux"); }

StationFolder::StationFolder(std::initializer_list<std::string> ini_lines) {
  path_ = std::filesystem::temp_directory_path() /
          ("zebu-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++next_number));
  // A folder left under the same name by an earlier process would otherwise lend its files to this
  // test.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  std::ofstream ini(path_ / "ZEBU.INI", std::ios::binary);
  for (const std::string& line : ini_lines) ini << line << "\r\n";
}

StationFolder::~StationFolder() {
  // With the error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string StationFolder::Read(const std::string& name) const {
  std::ifstream file(path_ / name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TmuxSession::TmuxSession(const StationFolder& station, const std::string& arguments, int columns, int rows)
    : socket_("zebu-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++next_number)) {
  // The arguments are not quoted, so the shell in the pane splits them at spaces.
  const std::string program = BinFolder() + "/zebu " + arguments;
  // The pane stays after the program ends, so that its last screen can be read.
  Tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " -c " +
       Quoted(station.Path().string()) + " " + Quoted("TERM=xterm-256color " + program + "; sleep 60"));
}

TmuxSession::~TmuxSession() { Tmux("kill-server"); }

std::string TmuxSession::Tmux(const std::string& command) {
  return Run("tmux -L " + socket_ + " " + command);
}

void TmuxSession::Keys(std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) {
    Tmux("send-keys -t 0 " + Quoted(key));
    // Without the pause an Escape could arrive together with the next key and be read as Alt with
    // that key.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
  }
}

void TmuxSession::Type(const std::string& text) {
  // With -l the text goes literally: "Enter" is typed as five letters, not pressed as a key.
  Tmux("send-keys -t 0 -l " + Quoted(text));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

void TmuxSession::Click(int row, int column, bool right) {
  // The mouse report has the column before the row: Click(5, 12) sends 0;12;5 after the bracket
  // and <.
  const std::string press = "\x1b[<" + std::string(right ? "2" : "0") + ";" + std::to_string(column) + ";" +
                            std::to_string(row) + "M";
  Tmux("send-keys -t 0 -l " + Quoted(press));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

std::vector<std::string> TmuxSession::Rows() {
  std::vector<std::string> rows;
  std::istringstream text(Screen());
  for (std::string line; std::getline(text, line);) rows.push_back(line);
  return rows;
}

std::string TmuxSession::Screen() { return Tmux("capture-pane -p -t 0"); }

bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (Screen().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

bool TmuxSession::WaitGone(const std::string& text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // An empty capture counts as gone too.
  while (Screen().find(text) != std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The sleep that follows the program is then the pane's command, so this holds only while that
// sleep runs.
bool TmuxSession::Ended() { return Tmux("list-panes -t 0 -F '#{pane_current_command}'").find("sleep") == 0; }

}  // namespace zebu
