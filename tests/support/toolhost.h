// A whole host on fakes for the programs that need no devices: a disk, a clock and a terminal, with no serial
// ports, no I/O ports, no printer and no shell.
#pragma once

#include <memory>
#include <stdexcept>

#include "host/host.h"
#include "support/fakefilesystem.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"
#include "support/nodevices.h"

namespace zebu {

class NoPrinter : public Printer {
 public:
  bool Ready(const std::string&) override { return false; }
  bool Print(const std::string&, std::string_view) override { return false; }
};

class NoMachine : public Machine {
 public:
  int64_t FreeMemory() const override { return 1 << 30; }
  void RunShell() override { throw IoError(IoStatus::FileNotFound, "sh", "no shell here"); }
};

struct ToolHost {
  FakeFileSystem disk;
  FakeTerminal terminal;
  FakeTimer timer{[this] { return terminal.InputWaiting(); }};
  NoSerialPorts serial_ports;
  NoIoPorts io_ports;
  NoPrinter printer;
  NoMachine machine;
  Host host{disk, timer, terminal, serial_ports, io_ports, printer, machine};
};

}  // namespace zebu
