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

namespace zebu {

class StillTimer : public Timer {
 public:
  Instant Now() const override { return Instant{}; }
  WallTime HostUtc() const override {
    return std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours{14} +
           std::chrono::minutes{5};
  }
  void WaitForNews(Instant /*deadline*/) override {}
};

class BoxLog : public Notices {
 public:
  void PutString(std::string_view /*text*/) override {}
  void ShowMessage(std::string_view /*text*/) override {}
  std::string Prompt(std::string_view /*question*/) override { return {}; }
  BoxAnswer MessageBox4(std::string_view title, std::string_view line1, std::string_view /*line2*/,
                        std::string_view /*line3*/) override {
    boxes.push_back(std::string(title) + ": " + std::string(line1));
    return BoxAnswer::Enter;
  }
  void IoFailed(const IoError& error) override { throw error; }

  std::vector<std::string> boxes;
};

struct LogStation {
  FakeFileSystem disk;
  Files files{disk};
  TSettingsFile settings{files, "ZEBU.INI"};
  StillTimer timer;
  TUtcClock clock{timer, settings};
  Trace trace{files, clock, settings};
  BoxLog notices;

  std::unique_ptr<TLogFile> Open(TLogFile::Opening opening = TLogFile::Opening::OpenOrCreate) {
    return std::make_unique<TLogFile>(files, clock, trace, notices, "CQWW", opening);
  }
  std::string Bytes(const std::string& name) { return disk.FileBytes(name).value_or(""); }
};

inline TQsoRecord Qso(std::string call, int hours, int minutes, int seconds = 0, int day = 46088) {
  TQsoRecord qso;
  qso.Call = std::move(call);
  qso.Date = DayNumber(static_cast<uint16_t>(day));
  qso.Time = TimeOfDay(hours * 3600 + minutes * 60 + seconds);
  qso.Contest = Contest::Cqww;
  return qso;
}

}  // namespace zebu
