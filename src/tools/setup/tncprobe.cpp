// TNCPROBE: finds the serial settings at which an AEA TNC answers, puts it in command mode and offers to set
// it for good to 9600 baud, 8 data bits, 1 stop bit and no parity.
#include <array>
#include <optional>

#include <fmt/core.h>

#include "core/settingsfile.h"
#include "host/files.h"
#include "host/host.h"
#include "host/text.h"
#include "station/comports.h"
#include "tools/programs.h"
#include "tui/ui.h"

namespace zebu {
namespace {

// Search tries each list from left to right, so the order decides which settings come first: 19200
// baud, 8 data bits, 1 stop bit, no parity.
constexpr std::array kBauds = {19200, 9600, 4800, 2400, 1200};
constexpr std::array kDataBits = {8, 7};
constexpr std::array kStopBits = {2, 1};
constexpr std::array kParities = {Parity::None, Parity::Odd, Parity::Even};
constexpr std::string_view kLeaveHostMode = "\x01OHON\x17";
// Its lines are green, and what it found or heard is light red.
constexpr Attr kColourA = 0x02;
constexpr Attr kColourB = 0x0C;

// The parity's numeric value is the index, so kParityNames must keep the order of the enumeration.
std::string_view ParityName(Parity parity) { return kParityNames[static_cast<size_t>(parity)]; }

// One run of the probe: Search finds the line settings and leaves them in found_, and Run opens
// the port with them again. The port itself is no member; each step opens its own and releases it
// at the end of its scope.
class Probe {
 public:
  Probe(Host& host, int com_number, bool messages, bool data)
      : host_(host),
        files_(host.files),
        ini_(files_, "ZEBU.INI", TSettingsFile::Access::Compact),
        com_ports_(host.serial_ports, ini_),
        ui_(host.terminal, host.timer),
        com_number_(com_number),
        messages_(messages),
        data_(data) {}

  int Run();

 private:
  void Say(std::string_view line, Attr colour = kColourA) {
    host_.terminal.PrintColoured(std::string(line) + "\n", colour);
  }
  // A label in the program's colour and what follows it in the other.
  void SayPair(std::string_view label, std::string_view value) {
    host_.terminal.PrintColoured(label, kColourA);
    Say(value, kColourB);
  }
  // The end of input counts as an empty answer, which Yes takes for a no, so nothing is changed in
  // the unit without a typed Y.
  std::string Ask(std::string_view question) {
    Say(question);
    return host_.terminal.ReadLine().value_or("");
  }
  bool Yes(std::string_view question) {
    const std::string answer = Ask(question);
    return !answer.empty() && Upper(answer.front()) == 'Y';
  }
  std::unique_ptr<SerialPort> Open(const LineSettings& line) { return com_ports_.Open(com_number_, line); }
  // At most 15 characters, waiting up to the time for them.
  std::string Read(SerialPort& port, Ticks limit) {
    // The wait ends early only at 15 characters. A short answer such as "cmd:" therefore costs the
    // full limit, which sets the pace of the whole search.
    host_.timer.WaitUntil(limit, [&] { return port.Waiting().size() >= 15; });
    return port.Take(15);
  }
  // A port whose device has vanished is the one line error that a probe can meet here.
  void Send(SerialPort& port, std::string_view bytes) {
    port.Write(bytes);
    if (port.Gone()) LineError(port, "TX Line error ");
  }
  std::string Receive(SerialPort& port) {
    std::string reply = Read(port, Ticks(5));
    if (port.Gone()) LineError(port, "RX Line error ");
    DataReport(reply);
    return reply;
  }
  // The pending input is dropped whether or not /msg asked for the report, and the probe goes on.
  void LineError(SerialPort& port, std::string_view what) {
    ErrorReport(what);
    port.DiscardInput();
  }
  void ErrorReport(std::string_view what) {
    if (!messages_) return;
    Say("");
    SayPair(std::string(what) + ":", "device gone");
  }
  void DataReport(std::string_view reply) {
    if (!data_) return;
    Say("");
    SayPair("Data Recd:", reply);
  }
  void ShowPortTable();
  void Autobaud();
  bool ProbeCommandMode(SerialPort& port);
  bool Search();

  Host& host_;
  // Members are constructed in the order of declaration: files_ must stand before ini_, and ini_
  // before com_ports_, as each is handed to the next.
  Files files_;
  TSettingsFile ini_;
  ComPorts com_ports_;
  Ui ui_;
  int com_number_;
  bool messages_;
  bool data_;
  // Meaningful only after Search has returned true.
  LineSettings found_;
};

// Only reports the port's entries. Zero stands for a missing entry, so a written 0 shows as
// <default> as well; a base of 760 shows as $02F8.
void Probe::ShowPortTable() {
  const std::string section = ComPorts::Name(com_number_);
  int base = ini_.GetWord("BaseAddr", section, 0);
  if (base == 0) base = ini_.GetWord("BaseAddress", section, 0);
  const int irq = ini_.GetInt("IrqNumber", section, 0);
  Say("Comport   " + section);
  Say(base != 0 ? fmt::format("BaseAddr  ${:04X}", base) : "BaseAddr  <default>");
  Say(irq != 0 ? fmt::format("Irq       {}", irq) : "Irq       <default>");
}

// Sends three asterisks 400 ms apart and then a return, at the default line settings. The port is
// released on return, before Search opens it again.
void Probe::Autobaud() {
  auto port = Open({});
  for (int i = 0; i < 3; ++i) {
    port->Write("*");
    host_.timer.Sleep(400ms);
  }
  port->Write("\r");
  for (int i = 0; i < 10; ++i) port->Take(15);
}

bool Probe::ProbeCommandMode(SerialPort& port) {
  Send(port, kLeaveHostMode);
  // Takes up to 15 characters of the answer out of the way, so that they are not mixed into the
  // reply to the next byte.
  Receive(port);
  Send(port, "\x03");
  return Contains(Receive(port), "cmd:");
}

// Tries nine settings for each baud rate, three with 8 data bits and six with 7, which makes 45 in
// all. Returns false when none answers or when a key is pressed.
bool Probe::Search() {
  const bool keys = host_.terminal.IsInteractive();
  if (keys) host_.terminal.SetMode(TerminalMode::Keys);
  bool found = false;
  for (int baud : kBauds) {
    for (int data_bits : kDataBits) {
      for (int stop_bits : kStopBits) {
        for (Parity parity : kParities) {
          // This break leaves the parity loop alone. The outer loops run on, but each pass ends
          // here before a port is opened, so found_ stays as it is.
          if (found) break;
          if (data_bits == 8 && stop_bits == 2) continue;
          const LineSettings line = {
              .baud = baud, .data_bits = data_bits, .parity = parity, .stop_bits = stop_bits};
          Say("Trying...");
          Say(fmt::format("{},{},{},{},{}", ComPorts::Name(com_number_), baud, data_bits, stop_bits,
                          ParityName(parity)),
              kColourB);
          // Lives for one pass, so the port is released before the next settings open it.
          auto port = Open(line);
          port->DiscardInput();
          if (ProbeCommandMode(*port)) {
            found_ = line;
            found = true;
          }
          // Any key stops the search. It is taken from the queue here, and the terminal goes back
          // to Lines mode because this return skips the call at the end.
          if (!found && keys && ui_.KeyWaiting()) {
            ui_.PollKey();
            host_.terminal.SetMode(TerminalMode::Lines);
            return false;
          }
        }
      }
    }
  }
  if (keys) host_.terminal.SetMode(TerminalMode::Lines);
  return found;
}

// Gives 0 on every path, also when no unit answers or a port cannot be opened; only the text tells
// the outcome.
int Probe::Run() {
  ShowPortTable();
  try {
    if (Yes("Does your AEA unit have just 1 LED lit?(Upper right corner)")) Autobaud();
    if (!Search()) {
      Say("");
      Say("Unable to put AEA unit into command mode...");
      Say("Are you sure that was the right serial port?");
      return 0;
    }
    auto port = Open(found_);
    port->Write("\r");
    port->DiscardInput();
    std::string reply;
    // Each reply replaces the one before, so the test below sees just the third, when leftovers of
    // the search have had time to pass.
    for (int i = 0; i < 3; ++i) {
      port->Write("\r");
      reply = Read(*port, Ticks(10));
    }
    if (Contains(reply, "cmd:")) {
      Say("AEA Unit now in Command Mode!");
      Say("Settings:");
      SayPair("  Port     : ", ComPorts::Name(com_number_));
      SayPair("  Baud Rate: ", std::to_string(found_.baud));
      SayPair("  Data Bits: ", std::to_string(found_.data_bits));
      SayPair("  Stop Bits: ", std::to_string(found_.stop_bits));
      SayPair("  Parity   : ", ParityName(found_.parity));
      Say("");
    }
    port->Write("PERM\r");
    // The default LineSettings are the target, so they must agree with the 9600,8,1,N of the
    // question and with the commands sent below.
    const LineSettings optimal = {};
    if (found_ == optimal) {
      Say("AEA Unit already in optimal settings.");
    } else if (Yes("Would you like to change to 9600,8,1,N? (y/n)")) {
      // The port keeps the found settings to the end, so the sequence counts on the unit listening
      // at them until RESTART. The pauses give it time to work through each step.
      port->Write("TB 9600\rAWLEN 8\rPARITY 0\r8BITCONV ON\r");
      host_.timer.Sleep(1000ms);
      port->Write("PERM\r");
      host_.timer.Sleep(1000ms);
      // Takes off at most 30 * 15 = 450 characters of replies before the restart.
      for (int i = 0; i < 30; ++i) port->Take(15);
      host_.timer.Sleep(1000ms);
      port->Write("RESTART\r");
      host_.timer.Sleep(2000ms);
    }
  } catch (const IoError& error) {
    SayPair("Failed to open comport: ", error.what());
    return 0;
  }
  Say("Done!");
  return 0;
}

}  // namespace

int RunTncProbe(Host& host, const Arguments& arguments) {
  Terminal& terminal = host.terminal;
  terminal.PrintColoured("AEA Utility to identify serial parameters.\n", kColourA);
  terminal.PrintColoured("Finds the port settings of a PK-232, PK-900 or DSP-232 for ZEBU.\n\n", kColourA);
  if (arguments.empty()) {
    terminal.PrintColoured(
        "Tries to place the AEA unit into the command mode.\n"
        "Use /1 to use COM1 ... /8=Com8\n"
        "Use /msg to see error messages\n"
        "Use /data to see incoming data stream\n"
        "Both /msg and /data must be in lower case if used\n"
        "\n"
        "examples:     TNCPROBE /1\n"
        "              TNCPROBE /2 /msg\n"
        "              TNCPROBE /1 /msg /data\n"
        "\n",
        kColourA);
    return 0;
  }
  int com_number = 1;
  const std::string& first = arguments[0];
  // Only the first argument can name the port: "/3" gives '3' - '0' = 3, while "/9", "/12" or a
  // leading "/msg" leaves COM1.
  if (first.size() == 2 && first[0] == '/' && first[1] >= '1' && first[1] <= '8') com_number = first[1] - '0';
  const auto given = [&](std::string_view word) {
    // Looks at the first three arguments, in any order and in exact case; a fourth is ignored.
    for (size_t i = 0; i < arguments.size() && i < 3; ++i)
      if (arguments[i] == word) return true;
    return false;
  };
  return Probe(host, com_number, given("/msg"), given("/data")).Run();
}

}  // namespace zebu
