// A log on a fake disk, with what it needs around it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/log/logfile.h"
#include "core/notices.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "support/fakefilesystem.h"
#include "support/recordingnotices.h"

namespace zebu {

// Time stands at 14:05 UTC on 7 March 2026, so texts that carry the time can be compared whole,
// and waiting returns at once.
class StillTimer : public Timer {
 public:
  Instant Now() const override { return Instant{}; }
  WallTime HostUtc() const override {
    return std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours{14} +
           std::chrono::minutes{5};
  }
  void WaitForNews(Instant /*deadline*/) override {}
};

// Members are built in the order declared, and each takes references to earlier ones, so the order
// has to stay. The station must outlive every log it opens, while a log may be closed and reopened
// on the same disk.
struct LogStation {
  FakeFileSystem disk;
  Files files{disk};
  TSettingsFile settings{files, "ZEBU.INI"};
  StillTimer timer;
  TUtcClock clock{timer, settings};
  Trace trace{files, clock, settings};
  RecordingNotices notices;

  std::unique_ptr<TLogFile> Open(TLogFile::Opening opening = TLogFile::Opening::OpenOrCreate) {
    return std::make_unique<TLogFile>(files, clock, trace, notices, "CQWW", opening);
  }
  std::string Bytes(const std::string& name) { return disk.Bytes(name); }
};

// The hours are not reduced here, so a test can pass 38 to see what the log does with it.
inline TQsoRecord Qso(std::string call, int hours, int minutes, int seconds = 0, int day = 46088) {
  TQsoRecord qso;
  qso.Call = std::move(call);
  qso.Date = DayNumber(static_cast<uint16_t>(day));
  qso.Time = TimeOfDay(hours * 3600 + minutes * 60 + seconds);
  qso.Contest = Contest::Cqww;
  return qso;
}

}  // namespace zebu
