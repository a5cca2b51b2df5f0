/*
 * Runs the command shell while the screen is suspended, and holds an IoError back until the screen
 * is presented again.
 */
#include "console/shell.h"

#include <fmt/core.h>

namespace zebu {

void DosShell(Ui& ui, Terminal& terminal, Machine& machine, TMsgWin& msg_win) {
  std::optional<IoError> failure;
  ui.GetScreen().Suspend([&] {
    terminal.ClearLines();
    terminal.Print("Type EXIT to return to ZEBU\n");
    terminal.Print(fmt::format("Approximately {} K bytes available.\n", machine.FreeMemory() / 1024));
    try {
      machine.RunShell();
    } catch (const IoError& error) {
      failure = error;
    }
    terminal.Print("Press any key to continue...\n");
    // Key mode has to come before the wait, so that a single key ends it.
    terminal.SetMode(TerminalMode::Keys);
    ui.WaitKey();
  });
  ui.GetScreen().Present();
  if (failure) msg_win.Show(fmt::format("DOS Shell Error: {}", failure->Reason()));
}

}  // namespace zebu
