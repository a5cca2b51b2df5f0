// A disk that fills up or turns read-only in the middle of a contest, at each kind of write the logger
// makes: the operator is told on the screen, and every contact logged before is there at the next start.
#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

#include "contest/qtc/qtcrecords.h"
#include "core/log/logfile.h"
#include "core/runtime.h"
#include "host/text.h"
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

// Runs the station from 12 s on: what the screen shows every 2 s, each box answered with Enter, and at 40 s
// the logger left. The screens shown go to `told`; the logger's exit code comes back.
int RunToTheEnd(WholeStation& station, std::string& told) {
  for (int look = 0; look < 12; ++look) {
    station.At(12s + look * 2s, [&] { told += station.ScreenText(); });
    station.TypeAt(13s + look * 2s, kEnter);
  }
  station.TypeFromEntry(40s, Alt('q') + "y");
  return station.Run();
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
      const int exit_code = RunToTheEnd(station, told);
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

// The station keeps the log of the WAE contest under RR, and its QTC files beside it.
void MakeWae(WholeStation& station) {
  station.Disk().SetFile("ZEBU.INI",
                         station.Disk().Bytes("ZEBU.INI") + "[CURRENT]\r\nContest=WAEDC RTTY Contest\r\n");
}

const std::string kCtrlEnter = "\n";

std::string Contact(const std::string& call, const std::string& serial) {
  return call + kTab + serial + kEnd + Alt('w');
}

// A group received from `call` on the receive screen, typed field by field: number, count, then the lines.
std::string Received(const std::string& call, const std::string& group,
                     const std::vector<std::string>& lines) {
  std::string keys =
      call + Ctrl('r') + group + kTab + PadLeft(std::to_string(lines.size() / 3), 2, '0') + kTab;
  for (const std::string& field : lines) keys += kTab + field;
  return keys + kCtrlEnter;
}

// Three contacts sent to DK0XX in group 001, two lines received from OK1XX, and one contact not yet sent.
const std::string kEarlierWae = Contact("DL1ABC", "1") + Contact("G3XYZ", "2") + Contact("OH2BH", "3") +
                                "DK0XX" + Ctrl('s') + kCtrlEnter + Alt('w') +
                                Received("OK1XX", "007", {"1201", "UA3AAA", "123", "1202", "JA1XX", "45"}) +
                                Alt('w') + Contact("F5AAA", "4");

// After the disk is mended: every contact is in the log, the earlier groups are in the reports, and the
// QTC files take a new group.
void ExpectWaeWhole(WholeStation& station) {
  const std::vector<std::string> calls = CallsInLog(station);
  for (const char* call : {"DL1ABC", "G3XYZ", "OH2BH", "F5AAA"})
    EXPECT_NE(std::ranges::find(calls, call), calls.end()) << call;
  bool saved = false;
  station.TypeFromEntry(1s, "DJ0YY" + Ctrl('s') + kCtrlEnter);
  station.At(3s, [&] { saved = station.Shows("QTC sent data saved to disk."); });
  station.TypeFromEntry(5s, "WRITELOG" + kTab);
  station.TypeFromEntry(30s, Alt('q') + "y");
  EXPECT_EQ(station.Run(), 0) << station.Terminal().PrintedErrors() << station.ScreenText();
  EXPECT_TRUE(saved);
  const std::string sent = station.Disk().Bytes(QtcStem("RR") + "S.SUM");
  EXPECT_NE(sent.find("20Mtrs    DK0XX        001/03"), std::string::npos) << sent;
  EXPECT_NE(sent.find("20Mtrs    DJ0YY        002/01"), std::string::npos) << sent;
  EXPECT_NE(sent.find("Total QTC's Sent = 4"), std::string::npos) << sent;
  const std::string received = station.Disk().Bytes(QtcStem("RR") + "R.RPT");
  EXPECT_NE(received.find("from OK1XX\r\n\r\n      1201/UA3AAA/123\r\n      1202/JA1XX/045\r\n"),
            std::string::npos)
      << received;
}

TEST(BrokenDisk, EachQtcStepOfTheWaeContestTellsTheOperatorAndKeepsEveryEarlierContactAndGroup) {
  struct QtcStep {
    const char* name;
    std::string keys;
    const char* told;
    bool restarts = false;  // the earlier contacts are logged in a run of their own, and the step is a start
  };
  const QtcStep steps[] = {
      {"send a group", "DJ0YY" + Ctrl('s') + kCtrlEnter, "The log is closed and the program ends."},
      {"receive a group", Received("SM0ZZ", "003", {"1300", "UA9AAA", "12"}),
       "The log is closed and the program ends."},
      {"correct a sent group", "EDIT SQTC" + kTab + kTab + kTab + Ctrl('y') + "DK0XY" + kCtrlEnter,
       "The log is closed and the program ends."},
      {"correct a received group", "EDIT RQTC" + kTab + kTab + kTab + Ctrl('y') + "OK1XY" + kCtrlEnter,
       "The log is closed and the program ends."},
      // Opening the QTC files takes no room; on a read-only disk the log is the first to fail.
      {"open the QTC files at a start", "", "DISK IO ERROR", true},
  };
  for (const Fault fault : {Fault::Full, Fault::ReadOnly}) {
    for (const QtcStep& step : steps) {
      SCOPED_TRACE(std::string(step.name) +
                   (fault == Fault::Full ? " on a full disk" : " on a read-only disk"));
      WholeStation station(std::chrono::sys_days{std::chrono::year{2026} / 11 / 14} + 20h);
      MakeWae(station);
      station.Disk().MakeFolder("BACKUP");
      if (step.restarts) {
        station.TypeFromEntry(1s, kEarlierWae + Alt('q') + "y");
        ASSERT_EQ(station.Run(), 0) << station.Terminal().PrintedErrors();
        Break(station, fault);
      } else {
        station.TypeFromEntry(1s, kEarlierWae);
        station.At(10s, [&] { Break(station, fault); });
        station.TypeFromEntry(11s, step.keys);
      }
      std::string told;
      const int exit_code = RunToTheEnd(station, told);
      const bool fails = fault == Fault::ReadOnly || !step.restarts;
      EXPECT_EQ(told.find(step.told) != std::string::npos, fails) << told;
      EXPECT_EQ(exit_code != 0, fails) << station.Terminal().PrintedErrors();
      // A QTC file that cannot be written says why.
      if (!step.restarts) {
        const char* why = fault == Fault::Full ? "No space left on device" : "Read-only file system";
        EXPECT_NE(told.find(why), std::string::npos) << told;
      }
      Mend(station);
      ExpectWaeWhole(station);
    }
  }
}

TEST(BrokenDisk, AFirstStartOfTheWaeContestOnAFillingDiskLeavesNoQtcFileHalfMade) {
  // The room left runs through the start's writes: the settings, the log, then each QTC file in turn.
  for (int room = 0; room <= 9000; room += 100) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    WholeStation station(std::chrono::sys_days{std::chrono::year{2026} / 11 / 14} + 20h);
    MakeWae(station);
    station.Disk().MakeFolder("BACKUP");
    station.Disk().LimitSpace(room);
    std::string told;
    for (int look = 0; look < 12; ++look) {
      station.At(1s + look * 2s, [&] { told += station.ScreenText(); });
      station.TypeAt(2s + look * 2s, kEnter);
    }
    station.TypeFromEntry(30s, Alt('q') + "y");
    const int exit_code = station.Run();
    EXPECT_TRUE(exit_code == 0 || !station.Terminal().PrintedErrors().empty()) << exit_code;
    // A contest that goes on and told of no failure has made every file of both QTC files.
    if (exit_code == 0 && told.find("SEVERE ERROR") == std::string::npos) {
      for (const char* file : {"S.DAT", "S.IX", "S.DIA", "R.DAT", "R.IX", "R.DIA"})
        EXPECT_TRUE(station.Disk().FileBytes(QtcStem("RR") + file)) << file;
    }

    Mend(station);
    bool saved = false;
    station.TypeFromEntry(1s, Contact("DL1ABC", "1") + "DK0XX" + Ctrl('s') + kCtrlEnter);
    station.At(5s, [&] { saved = station.Shows("QTC sent data saved to disk."); });
    station.TypeFromEntry(10s, Alt('q') + "y");
    EXPECT_EQ(station.Run(), 0) << station.Terminal().PrintedErrors();
    EXPECT_TRUE(saved) << station.ScreenText();
  }
}

}  // namespace
}  // namespace zebu
