// The operator's command shell, started from the menu, with the screen handed back to it and restored after.
#pragma once

#include "console/msgwin.h"
#include "host/host.h"
#include "tui/ui.h"

namespace zebu {

// Clears the terminal, says how to come back, runs the shell and waits for a key before the screen returns
// as it was. A shell that cannot be started is reported on the message line.
void DosShell(Ui& ui, Terminal& terminal, Machine& machine, TMsgWin& msg_win);

}  // namespace zebu
