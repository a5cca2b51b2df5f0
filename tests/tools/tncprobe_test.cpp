#include <gtest/gtest.h>

#include "host/host.h"
#include "support/tncstation.h"
#include "tools/programs.h"

namespace zebu {
namespace {

// Host needs a printer; this one is never ready and refuses all output.
class NoPrinter final : public Printer {
 public:
  bool Ready(const std::string&) override { return false; }
  bool Print(const std::string&, std::string_view) override { return false; }
};

// Reports a fixed 1073741824 as free memory and starts no shell.
class NoMachine final : public Machine {
 public:
  int64_t FreeMemory() const override { return 1 << 30; }
  void RunShell() override {}
};

struct ProbeRun {
  // The station, printer and machine come before host because members are built in the order
  // declared, and host is put together from them.
  TncStation station;
  NoPrinter printer;
  NoMachine machine;
  Host host{station.disk,     station.timer, station.terminal, station.serial_ports,
            station.io_ports, printer,       machine};

  int Run(const Arguments& arguments) { return RunTncProbe(host, arguments); }
  const std::string& Printed() const { return station.terminal.Printed(); }
};

TEST(TncProbe, FindsAUnitAt2400SevenEvenAndMovesItTo9600EightNone) {
  ProbeRun run;
  AeaUnit unit({.baud = 2400, .data_bits = 7, .parity = Parity::Even, .stop_bits = 1});
  // Ports count from 1 in the arguments and from 0 in the device names, so /2 means COM2 and
  // /dev/ttyS1.
  run.station.serial_ports.Plug("/dev/ttyS1", &unit);
  run.station.terminal.SetInteractive(false);
  run.station.terminal.AddInputLine("n");
  // This second answer accepts the offer to change the unit's settings.
  run.station.terminal.AddInputLine("y");

  EXPECT_EQ(run.Run({"/2"}), 0);

  EXPECT_NE(run.Printed().find("Comport   COM2\nBaseAddr  <default>\nIrq       <default>\n"),
            std::string::npos);
  EXPECT_NE(run.Printed().find("Trying...\nCOM2,19200,8,1,None\n"), std::string::npos);
  EXPECT_EQ(run.Printed().find("COM2,19200,8,2"), std::string::npos);
  EXPECT_NE(
      run.Printed().find("AEA Unit now in Command Mode!\nSettings:\n  Port     : COM2\n  Baud Rate: 2400\n"
                         "  Data Bits: 7\n  Stop Bits: 1\n  Parity   : Even\n"),
      std::string::npos);
  // Rates are tried from 19200 downwards, so 1200 would come after the 2400 at which the unit
  // answers.
  EXPECT_EQ(run.Printed().find("COM2,1200"), std::string::npos)
      << "the search goes on after the unit answered";
  const std::string written = run.station.serial_ports.Last("/dev/ttyS1")->Written();
  // What was written before the first PERM belongs to the search and is cut off. The new settings
  // stand between two PERM commands, and RESTART comes last.
  EXPECT_EQ(written.substr(written.find("PERM")),
            "PERM\rTB 9600\rAWLEN 8\rPARITY 0\r8BITCONV ON\rPERM\rRESTART\r");
  // Checks the unit's own line as well, since the right bytes alone do not show that it changed
  // over.
  EXPECT_EQ(unit.Line(),
            (LineSettings{.baud = 9600, .data_bits = 8, .parity = Parity::None, .stop_bits = 1}));
  EXPECT_NE(run.Printed().find("Done!"), std::string::npos);
}

TEST(TncProbe, LeavesAUnitAlreadyAt9600EightNoneAsItIsAfterPerm) {
  ProbeRun run;
  // The default line is already 9600 baud with 8 data bits and no parity, so there is nothing to
  // change.
  AeaUnit unit({});
  run.station.serial_ports.Plug("/dev/ttyS0", &unit);
  run.station.terminal.SetInteractive(false);
  // One answer is enough here, as the offer to change settings is not made.
  run.station.terminal.AddInputLine("n");
  EXPECT_EQ(run.Run({"/9", "/MSG"}), 0);  // not a port: COM1
  EXPECT_NE(run.Printed().find("AEA Unit already in optimal settings."), std::string::npos);
  EXPECT_EQ(run.Printed().find("Would you like"), std::string::npos);
  const std::string written = run.station.serial_ports.Last("/dev/ttyS0")->Written();
  // Nothing may follow PERM: no settings and no restart.
  EXPECT_EQ(written.substr(written.find("PERM")), "PERM\r");
}

TEST(TncProbe, TellsWhenNoSettingAnswersOrThePortCannotBeOpened) {
  ProbeRun silent;
  // A unit that never answers forces the search through all its settings. Each one opens the port
  // anew, so the openings count the tries.
  SilentUnit nothing;
  silent.station.serial_ports.Plug("/dev/ttyS0", &nothing);
  silent.station.terminal.SetInteractive(false);
  silent.station.terminal.AddInputLine("n");
  EXPECT_EQ(silent.Run({"/1"}), 0);
  EXPECT_NE(silent.Printed().find("\nUnable to put AEA unit into command mode...\n"
                                  "Are you sure that was the right serial port?\n"),
            std::string::npos);
  EXPECT_EQ(silent.station.serial_ports.Openings("/dev/ttyS0"), 45);  // 5 rates x 3 framings x 3 parities

  ProbeRun unplugged;
  unplugged.station.terminal.SetInteractive(false);
  unplugged.station.terminal.AddInputLine("n");
  // Nothing is plugged into COM3, so opening it fails. The message gives the device name, and the
  // exit code is still 0.
  EXPECT_EQ(unplugged.Run({"/3"}), 0);
  EXPECT_NE(unplugged.Printed().find("Failed to open comport: /dev/ttyS2: No such file or directory"),
            std::string::npos);
}

TEST(TncProbe, AKeyStopsTheSearch) {
  ProbeRun run;
  SilentUnit nothing;
  run.station.serial_ports.Plug("/dev/ttyS0", &nothing);
  run.station.terminal.AddInputLine("n");
  // The key is waiting before the search starts and is noticed after the first setting, hence one
  // opening and not 45.
  run.station.terminal.Type("x");
  EXPECT_EQ(run.Run({"/1"}), 0);
  EXPECT_EQ(run.station.serial_ports.Openings("/dev/ttyS0"), 1);
  EXPECT_NE(run.Printed().find("Unable to put AEA unit into command mode..."), std::string::npos);
}

TEST(TncProbe, WithoutParametersShowsHowToUseIt) {
  ProbeRun run;
  EXPECT_EQ(run.Run({}), 0);
  EXPECT_NE(run.Printed().find("Tries to place the AEA unit into the command mode.\n"), std::string::npos);
  // Without a parameter only the help text is shown and the port is never opened.
  EXPECT_EQ(run.station.serial_ports.Openings("/dev/ttyS0"), 0);
}

}  // namespace
}  // namespace zebu
