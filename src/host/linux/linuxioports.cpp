/*
 * Gives access to I/O ports in ranges that Claim must obtain first; later reads, writes and crash
 * writes are checked against the granted ranges. On processors other than x86 Claim refuses, so no
 * range is ever granted and the same checks turn everything away.
 */
#include "host/linux/linuxioports.h"

#include <cerrno>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define ZEBU_HAS_IO_PORTS 1
#endif

namespace zebu {

std::optional<std::string> LinuxIoPorts::Claim(uint16_t first, int count) {
#ifdef ZEBU_HAS_IO_PORTS
  // The last port is 0xFFFF: first 0xFFFF with count 1 passes, with count 2 it does not.
  if (count <= 0 || first + count > 0x10000) return "no such ports";
  if (ioperm(first, static_cast<unsigned long>(count), 1) != 0) return std::strerror(errno);
  granted_.push_back({first, count});
  return std::nullopt;
#else
  (void)first;
  (void)count;
  return "this machine has no I/O ports";
#endif
}

bool LinuxIoPorts::Granted(uint16_t port, int width) const {
  for (const Range& range : granted_) {
    // The whole access must lie in one claimed range. With 0x378 and count 3, a 16-bit access at
    // 0x379 fits, but one at 0x37A would reach 0x37B and is refused.
    if (port >= range.first && port + width <= range.first + range.count) return true;
  }
  return false;
}

uint8_t LinuxIoPorts::In8(uint16_t port) {
#ifdef ZEBU_HAS_IO_PORTS
  // Touching a port without permission would end the program with a signal, hence the check before
  // the instruction.
  if (Granted(port, 1)) return inb(port);
#endif
  (void)port;
  return 0xFF;
}

uint16_t LinuxIoPorts::In16(uint16_t port) {
#ifdef ZEBU_HAS_IO_PORTS
  if (Granted(port, 2)) return inw(port);
#endif
  (void)port;
  return 0xFFFF;
}

void LinuxIoPorts::Out8(uint16_t port, uint8_t value) {
#ifdef ZEBU_HAS_IO_PORTS
  if (Granted(port, 1)) outb(value, port);
#endif
  (void)port;
  (void)value;
}

void LinuxIoPorts::Out16(uint16_t port, uint16_t value) {
#ifdef ZEBU_HAS_IO_PORTS
  if (Granted(port, 2)) outw(value, port);
#endif
  (void)port;
  (void)value;
}

void LinuxIoPorts::SetCrashWrites(const std::vector<PortWrite>& writes) {
  crash_writes_.clear();
  for (const PortWrite& write : writes) {
    // Ports must be claimed before this call, as writes to others are dropped here. Each call
    // replaces the whole earlier set.
    if (!Granted(write.port, write.wide ? 2 : 1)) continue;
    crash_writes_.push_back(std::make_unique<CrashAction>());
    crash_writes_.back()->WritePort(write.port, write.value, write.wide);
  }
}

}  // namespace zebu
