// The logger: everything that lives from start-up to shut-down, owned here in start-up order, so that
// destruction is the shut-down.
#pragma once

#include <memory>
#include <optional>

#include "console/commandline.h"
#include "console/commands.h"
#include "console/loggernotices.h"
#include "console/mainscreen.h"
#include "console/msgwin.h"
#include "console/rxwin.h"
#include "core/colours.h"
#include "core/runtime.h"
#include "station/comports.h"
#include "station/tnc/tnc.h"
#include "tui/keytable.h"

namespace zebu {

// The first lines of the logger's trace, which come before anything else is made.
void BeginLoggerSession(Runtime& runtime);

class Logger {
 public:
  Logger(Runtime& runtime, const Arguments& arguments);
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // The main loop, until the operator confirms the exit.
  void Run();

 private:
  static CommandLine ReadCommandLine(Runtime& runtime, TAttrSet& screen_attrs, const Arguments& arguments);
  void StartUp();
  void BuildKeyMap();
  void DoCommand(Command command);
  void IdleTick();
  void DrawKeyBar();

  Runtime& runtime_;
  TSettingsFile& Settings;
  TUtcClock& UtcClock;
  TAttrSet ScreenAttrs;
  CommandLine command_line_;
  TZebuWin RxWin;
  MainScreen main_screen_;
  TMsgWin MsgWin;
  LoggerNotices notices_;
  ComPorts com_ports_;
  std::unique_ptr<TTnc> TncDevice;
  KeyTable key_map_;
  bool ExitRequested = false;
  Instant next_clock_ = kNever;
};

}  // namespace zebu
