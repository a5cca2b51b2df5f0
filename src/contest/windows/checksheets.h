// The check-sheet windows of the multiplier lists, the zone map and the districts: each shows the marks
// worked so far until the operator presses a key.
#pragma once

#include "contest/mults/districts.h"
#include "contest/mults/lists.h"
#include "core/band.h"
#include "core/log/qsorecord.h"
#include "tui/ui.h"

namespace zebu {

// The list's window as its kind describes it; nothing for a list without one. `beside` is the list whose
// items stand in the window's blocks for it (the provinces beside the states).
void ShowListSheet(Ui& ui, const TMultList& list, const TMultList* beside = nullptr);

// The states with the provinces beside them, in the contests that count both; nothing in any other.
void ShowUsVeSheet(Ui& ui, Contest contest, const TUsStateList& states, const TVeProvList* provinces);

// Every zone on each band, with the row of `band` (the entry line's) in the highlight colour.
void ShowZoneMap(Ui& ui, const TZoneList& zones, Band band);

// The call areas of the USA, Canada, Australia and Japan (and New Zealand) in the contests that count
// them; nothing in any other.
void ShowDistrictSheet(Ui& ui, Contest contest, const DistrictSheets& sheets);

}  // namespace zebu
