// CALLZAP: deletes every contact with one call sign from a log, and lists what it deleted.
#include <fmt/core.h>

#include "core/failures.h"
#include "core/log/logfile.h"
#include "core/runtime.h"
#include "host/text.h"
#include "tools/programs.h"
#include "tui/picklist.h"

namespace zebu {
namespace {

// A log from the pick list of the station folder's logs; nothing when the operator picks none.
std::optional<std::string> PickLog(Runtime& runtime) {
  if (!runtime.ui.IsInteractive()) return std::nullopt;
  PickRequest request{.place = Rect{25, 5, 55, 20}, .title = "Select a log"};
  return PickFile(runtime.ui, runtime.files, WaitForKeys(runtime.ui), request, "", "*.BIN");
}

std::string DeletedLine(const TQsoRecord& qso) {
  const DateTime when = qso.When();
  return fmt::format("{}M{}{}{} DELETED!", kBandNames[qso.Band], FormatDate(" mm/dd/yy ", when.date),
                     FormatTime("hhmm ", when.time), PadRight(qso.Call, 12));
}

}  // namespace

int RunCallZap(Host& host, const Arguments& arguments) {
  return RunProgram(host, [&](Runtime& runtime) {
    Terminal& terminal = runtime.host.terminal;
    terminal.Print("\n");
    terminal.ClearLines();
    terminal.Print(
        "ZEBU by QZ9Y v3.0\n"
        "One of the tools of ZEBU by QZ9Y, the RTTY contest logger.\n"
        "CALLZAP Utility (remove a callsign from log)\n");
    if (terminal.IsInteractive()) runtime.ui.Idle(runtime.ui.Now() + std::chrono::milliseconds(1000));
    const std::optional<std::string> picked = arguments.size() == 1 ? arguments[0] : PickLog(runtime);
    if (!picked || Trim(*picked).empty()) throw ProgramExit(kExitOk, "CALLZAP: no database selected");
    const std::string base = WithoutExtension(Trim(*picked));

    terminal.Print("Enter the callsign you wish to remove ALL contacts for: ");
    const std::string call = Upper(Trim(terminal.ReadLine().value_or("")));
    if (!terminal.IsInteractive()) terminal.Print("\n");
    if (call.empty()) throw ProgramExit(kExitOk, "CALLZAP: no callsign entered");

    if (!runtime.files.Exists(WithExtension(base, "BIN"))) {
      throw ProgramExit(kExitFailure, fmt::format("CALLZAP: Unable to open data files, there is no log {}",
                                                  WithExtension(base, "BIN")));
    }
    TLogFile log(runtime.files, runtime.clock, runtime.trace, runtime.notices, base,
                 TLogFile::Opening::Existing);
    terminal.Print("Mtr Date     Time Callsign\n--- -------- ---- --------\n");
    // Each contact is deleted under the key that it is stored under, which can be later than its own time.
    for (const StoredQso& stored : log.ReadAll()) {
      if (Trim(stored.qso.Call) != call) continue;
      if (log.DeleteQso(stored)) terminal.Print(DeletedLine(stored.qso) + "\n");
    }
    const std::vector<int32_t> unreadable = log.UnreadableRecords();
    log.Close();
    terminal.Print(fmt::format("\nAll QSO's with {} have been deleted!\n", call));
    // A record that cannot be read may hold the call too, and is left as it is.
    if (!unreadable.empty()) {
      throw ProgramExit(kExitFailure, fmt::format("CALLZAP: {}: {}", WithExtension(base, "BIN"),
                                                  UnreadableNote(unreadable)));
    }
    return kExitOk;
  });
}

}  // namespace zebu
