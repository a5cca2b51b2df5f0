// What each of the eleven programs starts with, and how it ends.
#pragma once

#include <functional>
#include <string>

#include "core/boxes.h"
#include "core/clock.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/files.h"
#include "host/host.h"
#include "tui/ui.h"

namespace zebu {

// The services of a running program, set up from ZEBU.INI with its drives, colours and key map. Only the top
// of a program sees this whole; it hands on the members.
struct Runtime {
  explicit Runtime(Host& its_host, TSettingsFile::Access access = TSettingsFile::Access::ReadWrite);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Marks the start of a run in the trace, and says so if ZEBU.INI could not be read.
  void BeginSession();

  Host& host;
  Files files;
  TSettingsFile settings;
  TUtcClock clock;
  Trace trace;
  Ui ui;
  PlainNotices notices;
};

// The name under which [KEYMAP] holds the replacement for a default key: "$1000" for Alt-Q.
std::string KeyMapName(KeyWord default_key);

// Runs a program's work and gives its exit code. Whatever stops the work early (see failures.h, and also
// IoError, EndRequest and a failed allocation) is told here, when everything has been closed.
int RunProgram(Host& host, const std::function<int(Runtime&)>& work,
               TSettingsFile::Access access = TSettingsFile::Access::ReadWrite);

}  // namespace zebu
