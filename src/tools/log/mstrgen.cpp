// MSTRGEN: the call signs of a log, one a line in time order, as the call-sign file <name>.CAL that the
// logger can read as its master call list.
#include <fmt/core.h>

#include "core/failures.h"
#include "core/log/logfile.h"
#include "core/runtime.h"
#include "host/text.h"
#include "tools/programs.h"
#include "tools/readfiles.h"

namespace zebu {

int RunMstrGen(Host& host, const Arguments& arguments) {
  return RunProgram(
      host,
      [&](Runtime& runtime) {
        if (arguments.empty() || Trim(arguments[0]).empty()) return kExitFailure;
        const std::string base = WithoutExtension(Trim(arguments[0]));
        const std::string output = WithExtension(base, "CAL");
        RefuseReadFileAsOutput("MSTRGEN", output);
        if (!runtime.files.Exists(WithExtension(base, "BIN"))) {
          throw ProgramExit(kExitFailure, fmt::format("Couldnt TAOpen the dataset. There is no log {}.",
                                                      WithExtension(base, "BIN")));
        }
        TLogFile log(runtime.files, runtime.clock, runtime.trace, runtime.notices, base,
                     TLogFile::Opening::ReadOnly);
        std::string text;
        for (const StoredQso& stored : log.ReadAll()) text += Trim(stored.qso.Call) + "\r\n";
        const std::vector<int32_t> unreadable = log.UnreadableRecords();
        log.Close();
        try {
          runtime.files.Replace(output, text);
        } catch (const IoError& error) {
          throw ProgramExit(kExitFailure,
                            fmt::format("MSTRGEN: cannot write {}: {}", output, error.Reason()));
        }
        // The calls that could be read are written; the list is still incomplete.
        if (!unreadable.empty()) {
          throw ProgramExit(kExitFailure, fmt::format("MSTRGEN: {}: {}", WithExtension(base, "BIN"),
                                                      UnreadableNote(unreadable)));
        }
        return kExitOk;
      },
      TSettingsFile::Access::Compact);
}

}  // namespace zebu
