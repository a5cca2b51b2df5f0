// A disk that fills up or turns read-only in the middle of a contest, at each kind of write the logger
// makes: the operator is told on the screen, and every contact logged before is there at the next start.
#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

#include "core/log/logfile.h"
#include "core/runtime.h"
#include "support/wholestation.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;
using namespace typed;

enum class Fault { Full, ReadOnly };

struct Step {
  const char* name;
  std::string keys;
  const char* told;
  bool needs_room = true;         // a correction or a deletion takes no more room on a full disk
  const char* removed = nullptr;  // the contact that the step takes out when it works
};

std::vector<std::string> CallsInLog(WholeStation& station) {
  Runtime runtime(station.WholeHost());
  TLogFile log(runtime.files, runtime.clock, runtime.trace, runtime.notices, "RR",
               TLogFile::Opening::ReadOnly);
  std::vector<std::string> calls;
  for (const StoredQso& stored : log.ReadAll()) calls.push_back(stored.qso.Call);
  return calls;
}

void Break(WholeStation& station, Fault fault) {
  if (fault == Fault::Full) {
    station.Disk().LimitSpace(0);
  } else {
    station.Disk().SetReadOnly(true);
  }
}

void Mend(WholeStation& station) {
  station.Disk().Unlimited();
  station.Disk().SetReadOnly(false);
}

const std::string kEarlier = "W1AW" + kTab + "CT" + kEnd + Alt('w') + "K1ZZ" + kTab + "MA" + kEnd + Alt('w') +
                             "N2XX" + kTab + "NY" + kEnd;

TEST(BrokenDisk, EachWriteOfAContestTellsTheOperatorAndKeepsEveryEarlierContact) {
  // The keys of each step on the entry line, and what the screen says of the failure: at once, or after
  // Enter has been given to each box that offers to go on.
  const Step steps[] = {
      {"log a contact", "W3ZZ" + kTab + "PA" + kEnd, "DISK IO ERROR"},
      {"correct a contact", kDown + kTab + Ctrl('y') + "NH" + kEsc, "DISK IO ERROR", false},
      {"delete a contact", Alt('e') + F(10) + kEnter, "DISK IO ERROR", false, "N2XX"},
      {"back the log up", "SAVELOG" + kTab, "SAVELOG failed!"},
      {"save a setting", "BEEP OFF" + kTab, "Runtime I/O Error"},
      {"add a note", Alt('n') + "QRM ON 40" + kEnter, "Fatal IO Error, unable to write to disk"},
      {"write the reports", "WRITELOG" + kTab, "Runtime I/O Error"},
  };
  for (const Fault fault : {Fault::Full, Fault::ReadOnly}) {
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.name) +
                   (fault == Fault::Full ? " on a full disk" : " on a read-only disk"));
      WholeStation station(std::chrono::sys_days{std::chrono::year{2026} / 1 / 3} + 20h);
      station.Disk().MakeFolder("BACKUP");
      station.TypeFromEntry(1s, kEarlier);
      station.At(10s, [&] { Break(station, fault); });
      station.TypeFromEntry(11s, step.keys);
      std::string told;
      for (int look = 0; look < 12; ++look) {
        station.At(12s + look * 2s, [&] { told += station.ScreenText(); });
        station.TypeAt(13s + look * 2s, kEnter);
      }
      station.TypeFromEntry(40s, Alt('q') + "y");
      const int exit_code = station.Run();
      const bool fails = fault == Fault::ReadOnly || step.needs_room;
      EXPECT_EQ(told.find(step.told) != std::string::npos, fails) << told;
      // The logger either goes on and leaves when asked, or stops and says why.
      EXPECT_TRUE(exit_code == 0 ||
                  station.Terminal().PrintedErrors().find("ZEBU I/O Error") != std::string::npos)
          << exit_code << station.Terminal().PrintedErrors();
      Mend(station);
      const std::vector<std::string> calls = CallsInLog(station);
      for (const char* call : {"W1AW", "K1ZZ", "N2XX"}) {
        const bool taken_out = !fails && step.removed != nullptr && std::string_view(step.removed) == call;
        EXPECT_EQ(std::ranges::find(calls, call) != calls.end(), !taken_out) << call;
      }
      if (!fails) {
        EXPECT_EQ(calls.size(), step.removed ? 2u : 3u);
      }
      station.TypeFromEntry(60s, Alt('q') + "y");
      EXPECT_EQ(station.Run(), 0) << station.Terminal().PrintedErrors() << station.ScreenText();
    }
  }
}

}  // namespace
}  // namespace zebu
