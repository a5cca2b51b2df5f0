/*
 * Drives the printer, reports free memory and runs the operator's shell. The printer keeps its
 * descriptors open from first use until it is destroyed, and Ready and Print share them through
 * FdOf. RunShell waits through the timer, so that other work goes on until the shell ends.
 */
#include "host/linux/linuxmachine.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/ioerror.h"
#include "host/linux/signals.h"

namespace zebu {
namespace {

constexpr char kFirstPrinterPort[] = "/dev/lp0";

}  // namespace

LinuxPrinter::~LinuxPrinter() {
  for (const auto& [device, fd] : open_) close(fd);
}

int LinuxPrinter::FdOf(const std::string& device) {
  const std::string path = device.empty() ? kFirstPrinterPort : device;
  // Keyed by the final path, so an empty device and "/dev/lp0" share one descriptor.
  if (const auto found = open_.find(path); found != open_.end()) return found->second;
  // A file that is not there is made; a device that is not there is not ready, and is tried again next time.
  const bool is_device = path.starts_with("/dev/");
  // O_NONBLOCK keeps a printer that is off or busy from holding the program up; Print then gets an
  // error and gives false.
  const int fd =
      open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | (is_device ? 0 : O_CREAT | O_APPEND), 0666);
  if (fd >= 0) open_[path] = fd;
  return fd;
}

bool LinuxPrinter::Ready(const std::string& device) { return FdOf(device) >= 0; }

bool LinuxPrinter::Print(const std::string& device, std::string_view bytes) {
  const int fd = FdOf(device);
  if (fd < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

int64_t LinuxMachine::FreeMemory() const {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    if (line.starts_with("MemAvailable:")) {
      std::istringstream fields(line.substr(13));
      int64_t kilobytes = 0;
      fields >> kilobytes;
      // The kernel gives kilobytes: "MemAvailable: 2048 kB" becomes 2097152.
      return kilobytes * 1024;
    }
  }
  return 0;
}

void LinuxMachine::RunShell() {
  const char* shell = std::getenv("COMSPEC");
  if (shell == nullptr || *shell == '\0') shell = std::getenv("SHELL");
  if (shell == nullptr || *shell == '\0') shell = "sh";

  // Ctrl-C typed at the shell is the shell's.
  Signals::IgnoreInterrupt(true);
  const pid_t child = fork();
  if (child == 0) {
    Signals::ResetForChild();
    execlp(shell, shell, static_cast<char*>(nullptr));
    // _exit skips the exit handlers and buffered output copied from the parent, which would
    // otherwise run or appear twice. The code 127 tells the parent that execlp failed.
    _exit(127);
  }
  // Kept at once, because the calls that follow may change errno before the message is made.
  const int fork_error = errno;
  if (child < 0) {
    Signals::IgnoreInterrupt(false);
    throw IoError(IoStatus::FileNotFound, shell, std::strerror(fork_error));
  }
  int status = 0;
  // The ports are served while the shell runs.
  while (waitpid(child, &status, WNOHANG) == 0) timer_.WaitForNews(timer_.Now() + 50ms);
  Signals::IgnoreInterrupt(false);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    throw IoError(IoStatus::FileNotFound, shell, "could not be started");
  }
}

}  // namespace zebu
