// A station folder on fakes for the companion programs: ZEBU.INI, the shipped country files, and logs made
// the way the logger makes them.
#pragma once

#include <gtest/gtest.h>

#include "core/failures.h"
#include "core/log/logfile.h"
#include "core/runtime.h"
#include "support/buildpaths.h"
#include "support/roundupon.h"
#include "support/teststation.h"
#include "support/toolhost.h"
#include "tools/programs.h"

namespace zebu {

struct ToolFixture : ::testing::Test, ToolHost {
  // So that a test can have a station of its own too.
  void TestBody() override {}

  ToolFixture() {
    for (const char* name : {"ARRL.CTY", "ARRL.PFX"})
      disk.SetFile(std::string("/shipped/") + name, ShippedFile(name));
    disk.SetFile("ZEBU.INI", "[PROFILE]\r\nCall=W9XYZ\r\nQth=IL\r\nAdvice=False\r\n");
    terminal.SetInteractive(false);
  }

  // Logs contacts through the Roundup as the logger does, a minute apart, and closes the log.
  void MakeRoundupLog(const std::string& base, const std::vector<Exchange>& exchanges) {
    const RoundupOn roundup(host, base);
    roundup.contest->LoadData();
    for (const Exchange& exchange : exchanges) {
      timer.Advance(std::chrono::minutes(1));
      TQsoRecord qso = RecordOf(exchange);
      roundup.contest->LogQso(qso);
    }
  }

  // Stores records as they are, each under the key of its own time or the next free one.
  void StoreRecords(const std::string& base, const std::vector<TQsoRecord>& records) {
    Runtime runtime(host);
    TLogFile log(runtime.files, runtime.clock, runtime.trace, runtime.notices, base,
                 TLogFile::Opening::OpenOrCreate);
    for (const TQsoRecord& qso : records) log.AddQso(qso);
  }

  std::vector<StoredQso> Contacts(const std::string& base) {
    Runtime runtime(host);
    TLogFile log(runtime.files, runtime.clock, runtime.trace, runtime.notices, base,
                 TLogFile::Opening::ReadOnly);
    return log.ReadAll();
  }

  std::string File(const std::string& name) { return disk.FileBytes(name).value_or("<none>"); }
};

// A contact of 7 March 2026 at the time given.
inline TQsoRecord QsoAt(std::string call, int hours, int minutes, int seconds = 0) {
  TQsoRecord qso;
  qso.Call = std::move(call);
  qso.Date = DayNumberOf(std::chrono::year{2026} / 3 / 7);
  qso.Time = TimeOfDay{hours * 3600 + minutes * 60 + seconds};
  qso.SentRs = 59;
  return qso;
}

}  // namespace zebu
