// NATDUMP: a country file pair (<name>.CTY and <name>.PFX) as a readable listing, one line a country with its
// name, CQ zone, main prefix, all its prefixes and its continent. The country files are only read.
#include <fmt/core.h>

#include "contest/mults/country.h"
#include "core/failures.h"
#include "core/runtime.h"
#include "host/text.h"
#include "tools/programs.h"
#include "tools/readfiles.h"

namespace zebu {
namespace {

constexpr size_t kWrapAt = 73;

// "Germany:                  14:  DL:    DA,DB,DC;(EU)", wrapped onto lines that begin with "&".
std::vector<std::string> CountryLines(const CCountry& countries, int index) {
  const TCountryRec& country = countries.CountryAt(index);
  std::vector<std::string> lines;
  std::string line = PadRight(country.Name + ":", 26) + PadRight(fmt::format("{}:", country.CqZone), 5) +
                     PadRight(country.MainPrefix + ":", 7);
  bool first = true;
  for (const TPrefixRec& row : countries.PrefixRows()) {
    const std::string prefix = Trim(row.Prefix);
    if (row.Country < 0 || row.Country != index || prefix.empty()) continue;
    if (prefix.size() + line.size() > kWrapAt) {
      lines.push_back(line + ",");
      line = "&" + std::string(37, ' ');
      first = true;
    }
    line += (first ? "" : ",") + prefix;
    first = false;
  }
  lines.push_back(line + ";(" + country.Continent + ")");
  return lines;
}

}  // namespace

int RunNatDump(Host& host, const Arguments& arguments) {
  return RunProgram(
      host,
      [&](Runtime& runtime) {
        Terminal& terminal = runtime.host.terminal;
        terminal.PrintError("NATDUMP - country file lister of ZEBU by QZ9Y\n");
        const std::string input = arguments.size() >= 1 ? Trim(arguments[0]) : "";
        const std::string output = arguments.size() >= 2 ? Trim(arguments[1]) : "";
        if (input.empty() || output.empty() || arguments.size() > 2) {
          terminal.PrintError("\nUsage: NATDUMP InputFile OutputFile\n\n\n\n");
          return kExitFailure;
        }
        // The station's own copy first, else the one that came with the program.
        const std::string cty = runtime.files.Shipped(WithExtension(input, "CTY"));
        const std::string pfx = runtime.files.Shipped(WithExtension(input, "PFX"));
        for (const std::string& name : {cty, pfx}) {
          if (!runtime.files.Exists(name))
            throw ProgramExit(kExitFailure, fmt::format("NATDUMP: there is no country file {}.", name));
        }
        RefuseReadFileAsOutput("NATDUMP", output);
        for (const std::string& name : {cty, pfx}) {
          if (runtime.files.SameFile(name, output))
            throw ProgramExit(kExitFailure, fmt::format("NATDUMP: {} is a country file itself.", output));
        }
        // A damaged file ends the program with a message that names it.
        const std::unique_ptr<CCountry> loaded = CreateCountryList(
            runtime.files, WithExtension(input, "CTY"), WithExtension(input, "PFX"), &runtime.trace);
        const CCountry& countries = *loaded;
        std::string text;
        for (int index = 0; index < countries.CountryTotal(); ++index) {
          if (countries.CountryAt(index).MainPrefix.empty()) continue;
          for (const std::string& line : CountryLines(countries, index)) text += line + "\r\n";
        }
        text += '\x1A';
        try {
          runtime.files.Replace(output, text);
        } catch (const IoError& error) {
          throw ProgramExit(kExitFailure,
                            fmt::format("NATDUMP: cannot write {}: {}", output, error.Reason()));
        }
        terminal.PrintError(
            fmt::format("{} Country file listed to {}\n", Upper(input), WrittenPath(runtime.files, output)));
        return kExitOk;
      },
      TSettingsFile::Access::Compact);
}

}  // namespace zebu
