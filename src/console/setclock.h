// The "Set Date & Time" dialog: moves the PC clock (the host's UTC plus [CLOCK] Adjust) and sets the hours
// from UTC. The host's own clock is never set.
#pragma once

#include "core/clock.h"
#include "tui/keytable.h"
#include "tui/ui.h"

namespace zebu {

// The dialog waits for its keys in short steps, so that the UTC line keeps running. True when the operator
// accepted.
bool SetDateTime(Ui& ui, KeyTable& key_table, TUtcClock& clock);

}  // namespace zebu
