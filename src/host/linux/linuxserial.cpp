/*
 * Runs serial ports without blocking, on descriptors served from one wait loop. Each port enters
 * itself in the list of LinuxSerialPorts while it exists, so that object must outlive its ports. A
 * round is AddWatches, then poll, then Serve: received bytes collect in a buffer until taken, and
 * unsent bytes go out as the driver has room. A port whose device disappears stays in the list
 * with fd_ at -1 and is tried again every half second. Nothing here locks, so all calls belong on
 * one thread.
 */
#include "host/linux/linuxserial.h"

// termios2 and the ioctls; the C library's <termios.h> would clash with these.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/core.h>

#include "host/ioerror.h"

namespace zebu {
namespace {

constexpr Duration kReopenEvery = 500ms;

Instant Now() { return std::chrono::steady_clock::now(); }

IoError PortError(const std::string& device, int error_number) {
  const IoStatus status = error_number == ENOENT ? IoStatus::FileNotFound : IoStatus::AccessDenied;
  return IoError(status, device, std::strerror(error_number));
}

// Errors that mean the device itself is lost. Others, such as EAGAIN, leave the port open.
bool IsGoneError(int error_number) {
  return error_number == EIO || error_number == ENXIO || error_number == ENODEV || error_number == EBADF;
}

}  // namespace

class LinuxSerialPort final : public SerialPort {
 public:
  LinuxSerialPort(LinuxSerialPorts& ports, std::string device, const LineSettings& line, ModemLines lines)
      : ports_(ports),
        device_(std::move(device)),
        line_(line),
        dtr_(lines == ModemLines::High),
        rts_(lines == ModemLines::High) {
    // Only the first opening throws; later ones fail quietly and are repeated. The port is listed
    // after success, so a throw leaves no dangling pointer behind.
    if (const int error_number = OpenDevice(); error_number != 0) throw PortError(device_, error_number);
    ports_.open_.push_back(this);
  }

  ~LinuxSerialPort() override {
    std::erase(ports_.open_, this);
    // Cleared before the close, so that a crash cannot write to a descriptor number that is closed
    // or already reused.
    crash_bytes_.Clear();
    if (fd_ >= 0) {
      SetLines(TIOCM_DTR | TIOCM_RTS, false);
      close(fd_);
    }
  }

  LinuxSerialPort(const LinuxSerialPort&) = delete;
  LinuxSerialPort& operator=(const LinuxSerialPort&) = delete;

  void SetLine(const LineSettings& line) override {
    line_ = line;
    if (fd_ >= 0) ApplyLine();
  }

  void Write(std::string_view bytes) override {
    // Output for a vanished device is dropped, not saved up for its return.
    if (fd_ < 0) return;
    unsent_ += bytes;
    // Sends what the driver takes now; the rest goes when poll reports room.
    Feed();
  }

  size_t Unsent() const override {
    int queued = 0;
    if (fd_ >= 0 && ioctl(fd_, TIOCOUTQ, &queued) != 0) queued = 0;
    // Counts both queues: 10 bytes here and 16 in the driver give 26. A device that cannot tell
    // its queue counts as 0.
    return unsent_.size() + static_cast<size_t>(std::max(queued, 0));
  }

  void DiscardOutput() override {
    unsent_.clear();
    if (fd_ >= 0) ioctl(fd_, TCFLSH, TCOFLUSH);
  }

  // The view points into received_, so it ends with the next call that takes, discards or receives
  // bytes.
  std::string_view Waiting() const override { return std::string_view(received_).substr(taken_); }

  std::string Take(size_t count) override {
    // Taking from the front moves nothing: the bytes taken are dropped in one go once they are half the
    // buffer.
    std::string taken = received_.substr(taken_, count);
    taken_ += taken.size();
    // With 10 bytes held, taking 3 only moves the mark; taking 3 more makes 6, at least half, and
    // the buffer shrinks to the last 4.
    if (taken_ >= received_.size() / 2) {
      received_.erase(0, taken_);
      taken_ = 0;
    }
    return taken;
  }

  void DiscardInput() override {
    received_.clear();
    taken_ = 0;
    if (fd_ >= 0) ioctl(fd_, TCFLSH, TCIFLUSH);
  }

  void SetDtr(bool on) override {
    // Remembered even while the device is gone, so that OpenDevice can restore it.
    dtr_ = on;
    SetLines(TIOCM_DTR, on);
  }

  void SetRts(bool on) override {
    rts_ = on;
    SetLines(TIOCM_RTS, on);
  }

  bool Dsr() const override { return LineUp(TIOCM_DSR); }
  bool Cts() const override { return LineUp(TIOCM_CTS); }
  bool Gone() const override { return fd_ < 0; }

  void SetCrashBytes(std::string_view bytes) override {
    crash_text_ = bytes;
    if (fd_ >= 0) crash_bytes_.WriteBytes(fd_, crash_text_);
  }

  // For the wait.
  void AddWatch(std::vector<pollfd>& fds) const {
    short events = 0;
    // A full buffer stops the watch for input; otherwise poll would return at once again and again
    // with nothing to be done. Output held back by flow control is left out for the same reason.
    if (Held() < ports_.most_received_) events |= POLLIN;
    if (!unsent_.empty() && FlowAllows()) events |= POLLOUT;
    // Added even with no events wanted: poll still reports a hang-up, and Serve counts on one
    // entry for each open port.
    fds.push_back({fd_, events, 0});
  }

  bool Serve(const pollfd& polled) {
    bool news = false;
    if ((polled.revents & POLLIN) != 0) news = Drain();
    if (fd_ >= 0 && (polled.revents & POLLOUT) != 0) news = Feed() || news;
    // When input is reported along with the hang-up, Drain reads the last bytes first and meets
    // the end by itself.
    if (fd_ >= 0 && (polled.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
        (polled.revents & POLLIN) == 0) {
      Vanish();
      news = true;
    }
    return news;
  }

  bool IsOpen() const { return fd_ >= 0; }
  Instant NextReopen() const { return vanished_at_ + kReopenEvery; }

  // A vanished device that has come back is opened again as it was.
  bool TryReopen() {
    if (Now() < NextReopen()) return false;
    // Starts the next half second before trying: a failure at 10.6 s means no further try before
    // 11.1 s.
    vanished_at_ = Now();
    return OpenDevice() == 0;
  }

 private:
  int OpenDevice() {
    // O_NONBLOCK keeps the open from waiting for a carrier, and O_NOCTTY keeps the port from
    // becoming the program's controlling terminal.
    const int fd = open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    fd_ = fd;
    int lines = 0;
    // Pseudo-terminals have no such lines and fail here. SetLines then does nothing and LineUp
    // reports the lines as up.
    has_modem_lines_ = ioctl(fd_, TIOCMGET, &lines) == 0;
    // Linux has raised DTR and RTS on opening; where they key a transmitter they go down at once.
    SetLines(TIOCM_DTR, dtr_);
    SetLines(TIOCM_RTS, rts_);
    ApplyLine();
    // Armed again because a reopened device has a new descriptor.
    if (!crash_text_.empty()) crash_bytes_.WriteBytes(fd_, crash_text_);
    return 0;
  }

  void ApplyLine() {
    termios2 settings{};
    if (ioctl(fd_, TCGETS2, &settings) != 0) return;
    settings.c_iflag = IGNBRK;
    settings.c_oflag = 0;
    settings.c_lflag = 0;
    // With at least 1 byte required, a read that finds nothing fails with EAGAIN, so Drain can
    // take a result of 0 as the end of the device.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    // HUPCL: the kernel drops DTR and RTS when the port is closed, also when the program dies.
    settings.c_cflag = CREAD | CLOCAL | HUPCL | BOTHER;
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    // 7 data bits give index 2, CS7. Values outside 5 to 8 are drawn to the nearer end, so the
    // index stays within the table.
    settings.c_cflag |= kSizes[std::clamp(line_.data_bits, 5, 8) - 5];
    if (line_.stop_bits >= 2) settings.c_cflag |= CSTOPB;
    switch (line_.parity) {
      case Parity::None: break;
      case Parity::Odd: settings.c_cflag |= PARENB | PARODD; break;
      case Parity::Even: settings.c_cflag |= PARENB; break;
      // CMSPAR makes the parity bit constant: 1 together with PARODD, 0 without it.
      case Parity::Mark: settings.c_cflag |= PARENB | PARODD | CMSPAR; break;
      case Parity::Space: settings.c_cflag |= PARENB | CMSPAR; break;
    }
    if (line_.flow == FlowControl::XonXoff) settings.c_iflag |= IXON | IXOFF;
    if (line_.flow == FlowControl::RtsCts) settings.c_cflag |= CRTSCTS;
    settings.c_ispeed = settings.c_ospeed = static_cast<speed_t>(line_.baud);
    // A pseudo-terminal takes neither 5 data bits nor parity and makes them 8 and none: it is used as it is.
    ioctl(fd_, TCSETS2, &settings);
  }

  void SetLines(int which, bool on) {
    if (fd_ < 0 || !has_modem_lines_) return;
    ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &which);
  }

  bool LineUp(int which) const {
    if (fd_ < 0) return false;
    int lines = 0;
    // Lines that cannot be read count as up, so DTR/DSR flow control does not hold output back for
    // ever on such a device.
    if (!has_modem_lines_ || ioctl(fd_, TIOCMGET, &lines) != 0) return true;
    return (lines & which) != 0;
  }

  // DTR/DSR flow has no kernel support: output waits while DSR is down.
  bool FlowAllows() const { return line_.flow != FlowControl::DtrDsr || Dsr(); }

  bool Drain() {
    bool news = false;
    char bytes[4096];
    while (fd_ >= 0 && Held() < ports_.most_received_) {
      // Never reads past the limit: with a limit of 10000 and 8000 held, at most 2000 bytes are
      // asked for. The rest waits in the driver.
      const ssize_t count = read(fd_, bytes, std::min(sizeof bytes, ports_.most_received_ - Held()));
      if (count > 0) {
        received_.append(bytes, static_cast<size_t>(count));
        news = true;
        continue;
      }
      if (count < 0 && errno == EINTR) continue;
      if (count < 0 && (errno == EAGAIN || !IsGoneError(errno))) break;
      Vanish();  // end of file or a device that went away
      return true;
    }
    return news;
  }

  // Gives whether the last queued byte has just gone to the driver.
  bool Feed() {
    if (unsent_.empty() || !FlowAllows()) return false;
    while (!unsent_.empty()) {
      const ssize_t written = write(fd_, unsent_.data(), unsent_.size());
      if (written > 0) {
        unsent_.erase(0, static_cast<size_t>(written));
        continue;
      }
      if (written < 0 && errno == EINTR) continue;
      if (written < 0 && IsGoneError(errno)) {
        Vanish();
        return true;
      }
      // The driver is full for now; what is left stays in unsent_ for the next POLLOUT.
      return false;
    }
    return true;
  }

  void Vanish() {
    crash_bytes_.Clear();
    close(fd_);
    fd_ = -1;
    // Output is dropped, but received_ is kept, so bytes that arrived before the loss can still be
    // taken.
    unsent_.clear();
    vanished_at_ = Now();
  }

  LinuxSerialPorts& ports_;
  std::string device_;
  LineSettings line_;
  bool dtr_, rts_;
  int fd_ = -1;
  bool has_modem_lines_ = false;
  std::string received_;
  size_t taken_ = 0;  // of received_, already taken
  size_t Held() const { return received_.size() - taken_; }
  std::string unsent_;
  std::string crash_text_;
  CrashAction crash_bytes_;
  Instant vanished_at_{};
};

std::string LinuxSerialPorts::DefaultDevice(int number) const {
  // Numbers start at 1: port 1 is /dev/ttyS0.
  return fmt::format("/dev/ttyS{}", number - 1);
}

std::unique_ptr<SerialPort> LinuxSerialPorts::Open(const std::string& device, const LineSettings& line,
                                                   ModemLines lines) {
  return std::make_unique<LinuxSerialPort>(*this, device, line, lines);
}

Instant LinuxSerialPorts::AddWatches(std::vector<pollfd>& fds) {
  Instant wake = kNever;
  for (const LinuxSerialPort* port : open_) {
    if (port->IsOpen()) {
      port->AddWatch(fds);
    } else {
      // The earliest reopening is when the wait must end at the latest; with no vanished port it
      // stays at kNever.
      wake = std::min(wake, port->NextReopen());
    }
  }
  return wake;
}

bool LinuxSerialPorts::Serve(std::span<const pollfd> fds) {
  bool news = false;
  size_t next = 0;
  // A port that is reopened here added no descriptor to this round.
  const std::vector<LinuxSerialPort*> ports = open_;
  std::vector<bool> was_open;
  for (LinuxSerialPort* port : ports) was_open.push_back(port->IsOpen());
  for (size_t i = 0; i < ports.size(); ++i) {
    // Entries are matched by position, so `fds` must come from the AddWatches just before, with no
    // port opened or closed in between. With the second of three ports gone, fds[0] is the first
    // port's and fds[1] the third's.
    if (was_open[i]) {
      if (next < fds.size()) news = ports[i]->Serve(fds[next]) || news;
      ++next;
    } else if (ports[i]->TryReopen()) {
      news = true;
    }
  }
  return news;
}

}  // namespace zebu
