// A whole host on fakes for the programs that need no devices: a disk, a clock and a terminal, with no serial
// ports, no I/O ports, no printer and no shell.
#pragma once

#include <memory>
#include <stdexcept>

#include "host/host.h"
#include "support/fakefilesystem.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"

namespace zebu {

class NoSerialPorts : public SerialPorts {
 public:
  std::string DefaultDevice(int number) const override { return "/dev/ttyS" + std::to_string(number - 1); }
  std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings&, ModemLines) override {
    throw IoError(IoStatus::FileNotFound, device, "no such device");
  }
};

class NoIoPorts : public IoPorts {
 public:
  std::optional<std::string> Claim(uint16_t, int) override { return "no ports here"; }
  uint8_t In8(uint16_t) override { return 0xFF; }
  uint16_t In16(uint16_t) override { return 0xFFFF; }
  void Out8(uint16_t, uint8_t) override {}
  void Out16(uint16_t, uint16_t) override {}
  void SetCrashWrites(const std::vector<PortWrite>&) override {}
};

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
