/*
 * Sorts trimmed command-line arguments into words and switches, each list in the order given. An
 * argument that begins with a mark goes whole to AddSwitches, another only from its first "/".
 * TakeSwitch consumes a match, so a repeated switch is found again by the next call.
 */
#include "console/paramlist.h"

#include <algorithm>

#include "host/text.h"

namespace zebu {
namespace {

bool IsSwitchMark(char ch) { return ch == '-' || ch == '/'; }

}  // namespace

TParamList::TParamList(const Arguments& arguments) {
  for (const std::string& argument : arguments) {
    const std::string parameter = Trim(argument);
    if (parameter.empty()) continue;
    if (IsSwitchMark(parameter.front())) {
      AddSwitches(parameter);
      continue;
    }
    // Only "/" ends a word: "MY-LOG/MIN" gives the word "MY-LOG" and the switch "MIN".
    const size_t slash = parameter.find('/');
    words_.push_back(parameter.substr(0, slash));
    if (slash != std::string::npos) AddSwitches(std::string_view(parameter).substr(slash));
  }
}

// A switch runs to the next "/", or where there is none to the next "-". A lone mark is the switch "@".
void TParamList::AddSwitches(std::string_view rest) {
  while (!rest.empty() && IsSwitchMark(rest.front())) {
    rest.remove_prefix(1);
    if (rest.empty()) {
      switches_.push_back("@");
      return;
    }
    size_t end = rest.find('/');
    if (end == std::string_view::npos) end = rest.find('-');
    switches_.push_back(Upper(rest.substr(0, end)));
    // With no further mark `end` is npos, and remove_prefix past the size is undefined.
    rest.remove_prefix(std::min(end, rest.size()));
  }
}

bool TParamList::TakeSwitch(std::string_view name) {
  const auto found = std::ranges::find(switches_, Upper(name));
  if (found == switches_.end()) return false;
  switches_.erase(found);
  return true;
}

}  // namespace zebu
