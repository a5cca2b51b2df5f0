/*
 * Runs the logger inside the program's frame and prints the closing lines when it has ended.
 */
#include <fmt/core.h>

#include "console/logger.h"
#include "core/failures.h"
#include "core/product.h"

namespace zebu {

// The logger's entry point.
int RunZebu(Host& host, const Arguments& arguments) {
  return RunProgram(host, [&](Runtime& runtime) {
    BeginLoggerSession(runtime);
    {
      // This block destroys the logger before the closing lines are printed.
      Logger logger(runtime, arguments);
      logger.Run();
    }
    runtime.host.terminal.Print(fmt::format("{}\n{}\n", kProductLine, kCreditsLine));
    return kExitOk;
  });
}

}  // namespace zebu
