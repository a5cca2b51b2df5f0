/*
 * Turns the arguments into a CommandLine. Known switches are taken out of the list first, so that
 * anything left over can be answered with the usage text; then the remaining word, or the
 * operator's answer, is tidied and checked as the log name. MaxQsos and Advice go into the
 * settings and not into the result.
 */
#include "console/commandline.h"

#include <fmt/core.h>

#include "console/paramlist.h"
#include "core/failures.h"
#include "core/product.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr std::string_view kUsage =
    "Usage:\n"
    " ZEBU [-MONO] [-nK] [-NOADVICE] filename\n"
    "  -nK       Number of QSOs to handle(in thousands)\n"
    "  -NOADVICE Bypass the QSO logging Advisor\n"
    "  -MIN      Use minimum number of QSO's (500)\n"
    "  -NOW      Bypass the worksheet\n"
    "  filename  is .BIN file\n";

constexpr size_t kLongestName = 79;

std::string AskForWorkSheet(Runtime& runtime, const std::function<std::string()>& pick_work_sheet) {
  Terminal& terminal = runtime.host.terminal;
  terminal.ClearLines();
  terminal.Print(
      fmt::format("{}\nEnter the worksheet name or <Enter> for a list\nFile Name: ", kProductLine));
  // A ReadLine that gives nothing counts as an empty answer and leads to the list.
  std::string name = Trim(Cut(terminal.ReadLine().value_or(""), kLongestName));
  if (name.empty()) name = Trim(pick_work_sheet());
  if (name.empty()) throw FatalError(Fatal::NoFileName);
  return name;
}

}  // namespace

std::string TidyWorkSheetName(std::string_view name) {
  std::string tidy = Upper(WithoutExtension(name));
  // Stepping i back after an erase tests the same place again, so LOGS\\\A shrinks to LOGS\A. A
  // pair right after the drive colon is kept: C:\\A stays.
  for (size_t i = 1; i < tidy.size(); ++i) {
    const bool after_drive = i >= 2 && tidy[i - 2] == ':';
    if (tidy[i] == '\\' && tidy[i - 1] == '\\' && !after_drive) tidy.erase(i--, 1);
  }
  return tidy;
}

bool ValidWorkSheetName(std::string_view name) {
  constexpr std::string_view kRefused = " \"+,/:;<=>[\\]|";
  for (char ch : Trim(NamePart(name))) {
    // The cast matters where char is signed: codes above 127 would be negative and be refused as
    // control characters.
    if (static_cast<unsigned char>(ch) <= 21 || kRefused.find(ch) != std::string_view::npos) return false;
  }
  return true;
}

CommandLine ParseCommandLine(Runtime& runtime, const Arguments& arguments,
                             const std::function<std::string()>& pick_work_sheet) {
  TParamList params(arguments);
  CommandLine line;
  TSettingsFile& settings = runtime.settings;

  // Accepted without effect; left in the list, it would bring up the usage text.
  params.TakeSwitch("NOEMS");
  line.no_work_sheet = params.TakeSwitch("NOW");
  if (params.TakeSwitch("MIN")) settings.SetString("MaxQsos", "PROFILE", "500");
  // Runs after -MIN and upward, so the largest count given wins: -MIN -1K -3K leaves 3000.
  for (int thousands = 1; thousands <= 5; ++thousands) {
    if (params.TakeSwitch(fmt::format("{}K", thousands)))
      settings.SetString("MaxQsos", "PROFILE", std::to_string(thousands * 1000));
  }
  if (params.TakeSwitch("NOADVICE")) settings.SetString("Advice", "PROFILE", "False");

  const bool asked = !params.Words().empty() && params.Words().front() == "?";
  if (asked || !params.Switches().empty() || params.Words().size() > 1)
    throw ProgramExit(kExitOk, Trim(kUsage));

  const std::string given = params.Words().empty() ? AskForWorkSheet(runtime, pick_work_sheet)
                                                   : Cut(params.Words().front(), kLongestName);
  line.log_base_name = TidyWorkSheetName(given);
  // Tested on the tidied name, which can be shorter than the one given.
  if (line.log_base_name.empty()) throw FatalError(Fatal::NoFileName);
  if (!ValidWorkSheetName(line.log_base_name)) throw FatalError(Fatal::InvalidFileName);
  return line;
}

}  // namespace zebu
