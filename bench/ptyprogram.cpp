/*
 * Runs a program in a child process and watches its terminal from the master side. Reading goes
 * through ReadSome, which gathers the text in output_; WaitFor searches that text, while
 * LastByteOfBurst needs only the arrival times. Both empty output_ on success, so a later WaitFor
 * cannot match what they consumed.
 */
#include "ptyprogram.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace zebu::bench {

PtyProgram::PtyProgram(const std::string& folder, const std::vector<std::string>& arguments, bool raw) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    if (raw) {
      termios line{};
      tcgetattr(STDIN_FILENO, &line);
      cfmakeraw(&line);
      tcsetattr(STDIN_FILENO, TCSANOW, &line);
    }
    setenv("TERM", "xterm-256color", 1);
    if (chdir(folder.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
}

// Up to 200 rounds of at most 10 ms give the program about two seconds to end before SIGKILL.
PtyProgram::~PtyProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Read what it writes while it ends, so that it never blocks on a full terminal.
    for (int i = 0; i < 200 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
      ReadSome(std::chrono::milliseconds(10));
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtyProgram::Write(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("write to the terminal failed");
}

// False means either that nothing came in time or that the read failed, so callers see both as
// silence.
bool PtyProgram::ReadSome(std::chrono::milliseconds limit) {
  pollfd watched{master_, POLLIN, 0};
  if (poll(&watched, 1, static_cast<int>(limit.count())) <= 0) return false;
  char buffer[65536];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) return false;
  output_.append(buffer, static_cast<size_t>(got));
  // Beyond 1 MiB only the newest 64 KiB stay: at 1,048,577 bytes the oldest 983,041 go.
  if (output_.size() > (1 << 20)) output_.erase(0, output_.size() - (1 << 16));
  return true;
}

bool PtyProgram::WaitFor(const std::string& text, std::chrono::milliseconds limit) {
  // The fixed deadline keeps a steady trickle of other output from stretching the limit.
  const Clock::time_point deadline = Clock::now() + limit;
  while (output_.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    ReadSome(left);
  }
  output_.clear();
  return true;
}

// The closing silence is not counted: with reads at 3 and 12 ms and a quiet of 30 ms, it returns
// the 12 ms mark at about 42 ms. Output still waiting from before the call counts too, so callers
// drain first.
Clock::time_point PtyProgram::LastByteOfBurst(Clock::time_point since, std::chrono::milliseconds quiet) {
  Clock::time_point last = since;
  while (ReadSome(quiet)) last = Clock::now();
  output_.clear();
  return last;
}

}  // namespace zebu::bench
