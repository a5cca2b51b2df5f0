// Key help: a scrolling list of the keys, the message-buffer tags, the set-up keys and the keywords.
#pragma once

#include <string>

#include "contest/base/contest.h"
#include "tui/keyhook.h"

namespace zebu {

// Line `number` of the list, from 1; the list ends at "*END*", and a number beyond it gives "-".
std::string KeyHelpLine(int number, const TContest& contest);

// Shows the list over the right part of the receive window until the operator leaves it.
void KeyHelp(Ui& ui, const KeyHook& keys, const TContest& contest);

}  // namespace zebu
