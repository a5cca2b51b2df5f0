#pragma once

#include <map>
#include <string>

#include "host/host.h"
#include "host/linux/linuxterminal.h"

namespace zebu {

// LPT1: a device or a file, opened when first used and kept open.
class LinuxPrinter final : public Printer {
 public:
  LinuxPrinter() = default;
  ~LinuxPrinter() override;
  LinuxPrinter(const LinuxPrinter&) = delete;
  LinuxPrinter& operator=(const LinuxPrinter&) = delete;

  bool Ready(const std::string& device) override;
  bool Print(const std::string& device, std::string_view bytes) override;

 private:
  int FdOf(const std::string& device);
  std::map<std::string, int> open_;
};

class LinuxMachine final : public Machine {
 public:
  explicit LinuxMachine(Timer& timer) : timer_(timer) {}

  int64_t FreeMemory() const override;
  void RunShell() override;

 private:
  Timer& timer_;
};

}  // namespace zebu
