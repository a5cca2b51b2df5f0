// What the logger is told on its command line, or asked for when it is told nothing.
#pragma once

#include <functional>
#include <string>

#include "core/runtime.h"

namespace zebu {

struct CommandLine {
  std::string log_base_name;   // without extension, in upper case
  bool no_work_sheet = false;  // -NOW: no work sheet, and no set-up menus of the devices
};

// Reads the switches, writing -MIN, -1K..-5K and -NOADVICE into ZEBU.INI, where they stay for later runs.
// Without a log name it asks for one, and `pick_work_sheet` offers the logs of the folder (empty: none
// chosen). The usage text ends the program with ProgramExit; a missing or invalid name is a FatalError.
CommandLine ParseCommandLine(Runtime& runtime, const Arguments& arguments,
                             const std::function<std::string()>& pick_work_sheet);

// The name of a log as the operator gave it, tidied: no extension, upper case, no doubled "\".
std::string TidyWorkSheetName(std::string_view name);

// Whether a log name, without its folder, holds no blank, control character or punctuation that DOS refused.
bool ValidWorkSheetName(std::string_view name);

}  // namespace zebu
