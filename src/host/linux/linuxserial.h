// Serial ports on termios2, which takes any baud rate. They are served by the program's one wait.
#pragma once

#include <vector>

#include "host/linux/signals.h"
#include "host/linux/watched.h"
#include "host/serial.h"

namespace zebu {

class LinuxSerialPort;

class LinuxSerialPorts final : public SerialPorts, public Watched {
 public:
  // A port keeps at most `most_received` bytes that have not been taken; the rest waits in the driver.
  explicit LinuxSerialPorts(size_t most_received = 1 << 20) : most_received_(most_received) {}
  LinuxSerialPorts(const LinuxSerialPorts&) = delete;
  LinuxSerialPorts& operator=(const LinuxSerialPorts&) = delete;

  std::string DefaultDevice(int number) const override;
  std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings& line,
                                   ModemLines lines) override;

  Instant AddWatches(std::vector<pollfd>& fds) override;
  bool Serve(std::span<const pollfd> fds) override;

 private:
  friend class LinuxSerialPort;
  size_t most_received_;
  std::vector<LinuxSerialPort*> open_;
};

}  // namespace zebu
