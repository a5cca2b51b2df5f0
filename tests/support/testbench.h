// What every part of the program stands on, all in memory: a disk, the settings in ZEBU.INI on it, a
// terminal, a clock that jumps, the trace, and what the operator would be told.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/clock.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "support/fakefilesystem.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"
#include "support/recordingnotices.h"
#include "tui/ui.h"

namespace zebu {

struct TestBench {
  // The disk holds `start` from the start, so that the settings are read from a ZEBU.INI among them.
  explicit TestBench(const std::map<std::string, std::string>& start = {},
                     RecordingNotices told = RecordingNotices())
      : disk(start), notices(std::move(told)) {}
  TestBench(const TestBench&) = delete;
  TestBench& operator=(const TestBench&) = delete;

  FakeFileSystem disk;
  Files files{disk};
  TSettingsFile settings{files, "ZEBU.INI"};
  FakeTerminal terminal;
  // Keys are no news to it, so that a key that nobody takes ends no wait; SetNews makes them news.
  FakeTimer timer;
  Ui ui{terminal, timer};
  TUtcClock clock{timer, settings};
  Trace trace{files, clock, settings};
  RecordingNotices notices;
};

}  // namespace zebu
