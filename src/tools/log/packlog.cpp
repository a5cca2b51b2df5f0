// PACKLOG: rewrites every contact of a log with its own QTH set to "CA", and builds the index anew. The free
// chain is kept.
#include <fmt/core.h>

#include "core/failures.h"
#include "tools/log/rebuild.h"
#include "tools/programs.h"
#include "tools/readfiles.h"

namespace zebu {

int RunPackLog(Host& host, const Arguments& arguments) {
  return RunProgram(host, [&](Runtime& runtime) {
    Terminal& terminal = runtime.host.terminal;
    terminal.ClearLines();
    terminal.Print("Rewrite Utility\n");
    const std::optional<std::string> name = DataFileName(runtime, arguments);
    // No name is the operator's cancel, not a failure.
    if (!name) throw ProgramExit(kExitOk, "REBUILD: no log name given.");
    TRecFile data;
    OpenLockedDataFile(runtime, data, *name, "REBUILD: Open bin file failed. ");
    const std::string index_name = WithExtension(*name, "NDX");
    RebuildIndex(runtime, data, index_name, {.key_step = TimeOfDay{1}, .rewrite = [](TQsoRecord& qso) {
                                               qso.SentQth = "CA";
                                               return true;
                                             }});
    terminal.Print(fmt::format("New index created: {}\n", WrittenPath(runtime.files, index_name)));
    return kExitOk;
  });
}

}  // namespace zebu
