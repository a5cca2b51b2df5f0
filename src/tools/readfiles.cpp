#include "tools/readfiles.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "core/failures.h"
#include "host/files.h"
#include "host/text.h"

namespace zebu {
namespace {

using Kind = std::pair<std::string_view, std::string_view>;

// Files of these names, wherever a program looks for them.
constexpr std::array<Kind, 8> kNamedFiles = {{
    {"ZEBU.INI", "the settings file ZEBU.INI"},
    {"DEFAULT.INI", "the file of default messages"},
    {"FRIEND.INI", "the file of friends' names"},
    {"BEARINGS.DAT", "the file of beam headings"},
    {"MASTER.CAL", "the master call list"},
    {"USERHELP.TXT", "a help text"},
    {"INI.TXT", "a help text"},
    {"COLORS.TXT", "a help text"},
}};

// Files of these extensions, whatever their names: a country file pair can have any name, and so can a log.
constexpr std::array<Kind, 8> kExtensions = {{
    {"CTY", "a country file"},
    {"PFX", "a country file"},
    {"BIN", "a log's data file"},
    {"NDX", "a log's index"},
    {"BI2", "a log's re-index backup"},
    {"BAK", "a log's backup"},
    {"IX", "a QTC file"},
    {"DIA", "a QTC file"},
}};

// A QTC data file is named after the first seven characters of its log, with S (sent) or R (received).
bool IsQtcDataFile(std::string_view stem, std::string_view extension) {
  return extension == "DAT" && stem.size() == 8 && (stem.back() == 'S' || stem.back() == 'R');
}

}  // namespace

std::optional<std::string> ReadFileKind(std::string_view name) {
  const std::string part = Upper(NamePart(name));
  for (const auto& [named, kind] : kNamedFiles)
    if (part == named) return std::string(kind);
  const size_t dot = part.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string_view stem = std::string_view(part).substr(0, dot);
  const std::string_view extension = std::string_view(part).substr(dot + 1);
  for (const auto& [ending, kind] : kExtensions)
    if (extension == ending) return std::string(kind);
  if (IsQtcDataFile(stem, extension)) return "a QTC file";
  return std::nullopt;
}

void RefuseReadFileAsOutput(std::string_view program, std::string_view output) {
  if (const std::optional<std::string> kind = ReadFileKind(output)) {
    throw ProgramExit(kExitFailure, fmt::format("{}: {} is {}, which ZEBU reads; the output is not written "
                                                "over it. Give the output another name.",
                                                program, output, *kind));
  }
}

std::string WrittenPath(Files& files, std::string_view name) {
  const std::string path = files.Resolve(name);
  return path.starts_with("./") ? path.substr(2) : path;
}

}  // namespace zebu
