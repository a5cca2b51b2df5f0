// The ways in which a program stops early. Each is an exception that unwinds to RunProgram, so the
// transmitter is unkeyed, the log closed and the terminal restored by the same destructors as on any other
// day.
#pragma once

#include <stdexcept>
#include <string>

namespace zebu {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;

// Ends the program. The text, if any, is left on the restored terminal.
class ProgramExit : public std::runtime_error {
 public:
  explicit ProgramExit(int exit_code, const std::string& text = {})
      : std::runtime_error(text), exit_code_(exit_code) {}

  int ExitCode() const { return exit_code_; }

 private:
  int exit_code_;
};

enum class Fatal {
  CountryFile = 1,
  PrefixFile = 2,
  WorkSheetLoad = 3,
  Disk = 4,
  DataFiles = 5,
  LowMemory = 6,
  ComPort = 7,
  Notes = 8,
  Pci3000Address = 10,
  IncompatibleWorkSheet = 100,
  NoFileName = 101,
  InvalidFile = 102,
  NoMemory = 103,
  NoCountryFile = 104,
  NoPrefixFile = 105,
  LogFull = 106,
  NoCtyDat = 107,
  InvalidFileName = 111,
};

// A numbered stop: "Err#" with the number and its text goes to the trace and the terminal.
class FatalError : public std::runtime_error {
 public:
  // `detail` is a further line for the operator, such as the file and the reason.
  explicit FatalError(Fatal code, std::string detail = {});
  // The log has reached [PROFILE] MaxQsos; the text names the next larger switch.
  static FatalError LogFull(int capacity);

  Fatal Code() const { return code_; }
  const std::string& Detail() const { return detail_; }

 private:
  FatalError(Fatal code, const std::string& text, std::string detail);

  Fatal code_;
  std::string detail_;
};

// The product line and the credits, as a program leaves them on the terminal when it ends.
std::string BannerText();

}  // namespace zebu
