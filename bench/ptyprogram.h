// A program on a pseudo-terminal of its own, with the times at which its output arrives.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace zebu::bench {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::duration<double, std::micro>;

class PtyProgram {
 public:
  // Runs `arguments` in `folder` on an 80 x 25 terminal; `raw` puts the terminal in raw mode first, as a
  // full-screen program would.
  PtyProgram(const std::string& folder, const std::vector<std::string>& arguments, bool raw);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  pid_t Pid() const { return pid_; }
  void Write(const std::string& bytes);
  // Reads until the text has arrived; false after the limit.
  bool WaitFor(const std::string& text, std::chrono::milliseconds limit);
  // Reads until nothing has come for `quiet`; the time of the last byte of the burst, or of `since` when
  // nothing came.
  Clock::time_point LastByteOfBurst(Clock::time_point since, std::chrono::milliseconds quiet);
  void Drain(std::chrono::milliseconds quiet) { LastByteOfBurst(Clock::now(), quiet); }

 private:
  bool ReadSome(std::chrono::milliseconds limit);

  pid_t pid_ = -1;
  int master_ = -1;
  std::string output_;
};

}  // namespace zebu::bench
