// Everything that a program is given by the operating system.
#pragma once

#include <string>
#include <vector>

#include "host/filesystem.h"
#include "host/ioports.h"
#include "host/serial.h"
#include "host/terminal.h"
#include "host/timer.h"

namespace zebu {

class Printer {
 public:
  virtual ~Printer() = default;

  // `device` is a device or a file, empty for the host's first printer port. It is opened at first use.
  virtual bool Ready(const std::string& device) = 0;
  // Raw bytes, without holding the program up; false when the printer did not take them.
  virtual bool Print(const std::string& device, std::string_view bytes) = 0;
};

class Machine {
 public:
  virtual ~Machine() = default;

  virtual int64_t FreeMemory() const = 0;
  // Runs the operator's command shell on the terminal, which must be in Lines mode, until it ends. The ports
  // are served meanwhile. Throws IoError when it cannot be started.
  virtual void RunShell() = 0;
};

struct Host {
  FileSystem& files;
  Timer& timer;
  Terminal& terminal;
  SerialPorts& serial_ports;
  IoPorts& io_ports;
  Printer& printer;
  Machine& machine;
};

// The words of the command line, without the program's own name. Each program is a function
// `int Run...(Host&, const Arguments&)` that returns its exit code.
using Arguments = std::vector<std::string>;

}  // namespace zebu
