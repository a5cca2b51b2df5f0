// The real host: everything that a program is given by Linux, owned in one place.
#pragma once

#include "host/host.h"
#include "host/linux/linuxfilesystem.h"
#include "host/linux/linuxioports.h"
#include "host/linux/linuxmachine.h"
#include "host/linux/linuxserial.h"
#include "host/linux/linuxterminal.h"
#include "host/linux/linuxtimer.h"
#include "host/linux/signals.h"

namespace zebu {

class LinuxHost {
 public:
  LinuxHost()
      : locale_(),
        terminal_(signals_),
        timer_({&terminal_, &serial_ports_}),
        machine_(timer_),
        host_{files_, timer_, terminal_, serial_ports_, io_ports_, printer_, machine_} {}
  LinuxHost(const LinuxHost&) = delete;
  LinuxHost& operator=(const LinuxHost&) = delete;

  Host& Get() { return host_; }

 private:
  // Text goes to the terminal as UTF-8, whatever the locale says; curses needs a locale that agrees.
  struct Utf8Locale {
    Utf8Locale();
  };

  // In this order, so that the terminal is restored after everything else has closed.
  Utf8Locale locale_;
  Signals signals_;
  LinuxTerminal terminal_;
  LinuxSerialPorts serial_ports_;
  LinuxTimer timer_;
  LinuxFileSystem files_;
  LinuxIoPorts io_ports_;
  LinuxPrinter printer_;
  LinuxMachine machine_;
  Host host_;
};

}  // namespace zebu
