// The "Prefixes Worked" window of the WPX contest.
#pragma once

#include <string>
#include <vector>

#include "tui/keyhook.h"

namespace zebu {

// The prefixes worked, one to a row in the order given, in a pick list over the whole screen. It only shows
// them: the operator scrolls, and any pick or Esc closes it.
void ShowPrefixesWorked(Ui& ui, const KeyHook& keys, const std::vector<std::string>& prefixes);

}  // namespace zebu
