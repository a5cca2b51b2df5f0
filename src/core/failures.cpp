/*
 * Builds the texts with which a program stops early. The public constructor looks the text up by
 * its code, while LogFull composes its own; both go through the private constructor, which puts
 * "Err#" and the number in front. The detail stays apart from what().
 */
#include "core/failures.h"

#include <fmt/core.h>

#include "core/product.h"

namespace zebu {
namespace {

std::string TextOf(Fatal code) {
  switch (code) {
    case Fatal::CountryFile: return "Country file error.";
    case Fatal::PrefixFile: return "Prefix file error.";
    case Fatal::WorkSheetLoad: return "Unable to load Work Sheet.";
    case Fatal::Disk: return "Fatal disk error. Check disk drive.";
    case Fatal::DataFiles: return "Unable to create/load data files.";
    case Fatal::LowMemory: return "Insufficient memory to continue. Maximize low memory!";
    case Fatal::ComPort: return "Unable to initialize communications port";
    case Fatal::Notes: return "Fatal IO Error during NOTES operation";
    case Fatal::Pci3000Address: return "Invalid address for PCI-3000";
    case Fatal::IncompatibleWorkSheet: return "Non-compatible work sheet file";
    case Fatal::NoFileName: return "No file name entered.";
    case Fatal::InvalidFile: return "Invalid file, unable to open.";
    case Fatal::NoMemory: return "Insufficient memory to continue.";
    case Fatal::NoCountryFile: return "Unable to find Country (.CTY) file";
    case Fatal::NoPrefixFile: return "Unable to find Prefix (.PFX) file";
    case Fatal::LogFull: return "Exceeded Max QSO Count Parameter";
    case Fatal::NoCtyDat: return "Unable to open CTY.DAT file";
    case Fatal::InvalidFileName: return "Invalid file name entered, no spaces or punctiation";
  }
  // Reached only by a value outside the enumeration, since the switch names each enumerator.
  // Without a default, a compiler can warn when a new one lacks its text.
  return {};
}

}  // namespace

FatalError::FatalError(Fatal code, std::string detail) : FatalError(code, TextOf(code), std::move(detail)) {}

FatalError::FatalError(Fatal code, const std::string& text, std::string detail)
    : std::runtime_error(fmt::format("Err#{}: {}", static_cast<int>(code), text)),
      code_(code),
      detail_(std::move(detail)) {}

FatalError FatalError::LogFull(int capacity) {
  constexpr int kLargestSwitch = 5;
  // Whole thousands plus one: 1000 gives 2 and so -2K, 4999 gives 5, and 5000 gives 6, which is
  // past the last switch and adds the hint about MaxQsos.
  const int thousands = capacity / 1000 + 1;
  return {Fatal::LogFull, fmt::format("Restart using -{}K parameter.  {}", thousands, TextOf(Fatal::LogFull)),
          thousands > kLargestSwitch ? "The switches end at -5K: raise MaxQsos under [PROFILE] in ZEBU.INI."
                                     : ""};
}

std::string BannerText() { return fmt::format("{}\n{}", kProductLine, kCreditsLine); }

}  // namespace zebu
