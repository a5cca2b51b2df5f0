// TREEFIX: repairs a log by backing its data file up to <name>.BAK, forgetting its free chain and building
// its index anew. Records freed earlier keep their mark and stay out of the log.
#include <fmt/core.h>

#include "core/failures.h"
#include "core/log/safecopy.h"
#include "tools/log/rebuild.h"
#include "tools/programs.h"
#include "tools/readfiles.h"

namespace zebu {

int RunTreeFix(Host& host, const Arguments& arguments) {
  return RunProgram(host, [&](Runtime& runtime) {
    Terminal& terminal = runtime.host.terminal;
    terminal.ClearLines();
    terminal.Print("ZEBU by QZ9Y\nTREEFIX Index Utility\n");
    const std::optional<std::string> name = DataFileName(runtime, arguments);
    // No name is the operator's cancel, not a failure.
    if (!name) throw ProgramExit(kExitOk, "TREEFIX: no log name given.");
    TRecFile data;
    OpenLockedDataFile(runtime, data, *name, "ReIndex: Open bin file failed. ");
    // The data file is not touched before its copy is complete and on disk.
    const std::string backup = WithExtension(*name, "BAK");
    if (!SafeCopy(runtime.files, runtime.trace, *name, backup, CopyOver::Yes)) {
      throw ProgramExit(
          kExitFailure,
          fmt::format("TREEFIX: the backup {} could not be made; the log is left as it was.", backup));
    }
    data.DropFreeChain();
    const std::string index_name = WithExtension(*name, "NDX");
    RebuildIndex(runtime, data, index_name, {.key_step = TimeOfDay{3}, .rewrite = {}});
    terminal.Print(fmt::format("New index created: {}\n", WrittenPath(runtime.files, index_name)));
    return kExitOk;
  });
}

}  // namespace zebu
