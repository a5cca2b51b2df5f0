// The pick lists and the window for the call in the entry line: similar calls of the contest, the super
// check partial with the master list, and the callsign check.
#pragma once

#include <string>

#include "contest/base/contest.h"
#include "contest/base/mastercall.h"
#include "tui/keyhook.h"

namespace zebu {

// Each gives the call chosen, or nothing.
std::optional<std::string> SimilarCalls(Ui& ui, const KeyHook& keys, const TDupeTable& dupes,
                                        const TQsoRecord& row0);
std::optional<std::string> SuperCheckPartial(Ui& ui, const KeyHook& keys, const TDupeTable& dupes,
                                             TMasterList* master, const TQsoRecord& row0);
void CallsignCheck(Ui& ui, TContest& contest, const TQsoRecord& row0);

}  // namespace zebu
