// Whatever fails and whenever the power goes, every contact that AddQso returned for is in the log at the
// next start, and no contact that DeleteQso returned for is.
#include <set>

#include <gtest/gtest.h>

#include "core/log/logfile.h"
#include "core/log/logstation.h"

namespace zebu {
namespace {

struct Outcome {
  std::set<std::string> stored;
  std::set<std::string> deleted;
};

// A short evening of logging, with a deletion and an edit, on a log that already holds contacts. It stops
// at the first failure, as the program would.
Outcome Evening(LogStation& station) {
  Outcome outcome;
  try {
    auto log = station.Open();
    std::vector<StoredQso> added;
    for (int n = 0; n < 4; ++n) {
      const std::string call = "EVE" + std::to_string(n);
      added.push_back(log->AddQso(Qso(call, 20, n)));
      outcome.stored.insert(call);
    }
    // While it is being deleted, a contact may stay or go.
    outcome.stored.erase("EVE1");
    if (log->DeleteQso(added[1])) outcome.deleted.insert("EVE1");
    TQsoRecord edited = added[2].qso;
    edited.Time += TimeOfDay(600);
    log->RewriteQso(added[2], edited);
    log->AddQso(Qso("LATE", 23, 59));
    outcome.stored.insert("LATE");
  } catch (const std::exception&) {
    // The run ends here.
  }
  return outcome;
}

void Prepare(LogStation& station) {
  auto log = station.Open();
  for (int n = 0; n < 120; ++n) log->AddQso(Qso("OLD" + std::to_string(n), 8 + n / 60, n % 60));
}

void ExpectKept(LogStation& station, const Outcome& outcome, const std::string& when) {
  station.disk.StopFailing();
  station.disk.PowerOn();
  std::set<std::string> calls;
  ASSERT_NO_THROW({
    auto log = station.Open();
    for (const StoredQso& stored : log->ReadAll()) calls.insert(stored.qso.Call);
    EXPECT_EQ(log->QsoCount(), std::ssize(log->ReadAll())) << when;
  }) << when;
  for (const std::string& call : outcome.stored) EXPECT_TRUE(calls.contains(call)) << call << " " << when;
  for (const std::string& call : outcome.deleted) EXPECT_FALSE(calls.contains(call)) << call << " " << when;
  for (int n = 0; n < 120; ++n) ASSERT_TRUE(calls.contains("OLD" + std::to_string(n))) << n << " " << when;
}

int64_t OperationsOfAnEvening() {
  LogStation station;
  Prepare(station);
  const int64_t before = station.disk.Operations();
  Evening(station);
  return station.disk.Operations() - before;
}

TEST(LogFilePowerCut, EveryStoredContactSurvivesAFailureAtAnyOperation) {
  const int64_t operations = OperationsOfAnEvening();
  ASSERT_GT(operations, 20);
  for (int64_t n = 1; n <= operations; ++n) {
    for (const bool lose_power : {false, true}) {
      LogStation station;
      Prepare(station);
      station.disk.FailOperation(station.disk.Operations() + n);
      const Outcome outcome = Evening(station);
      if (lose_power) station.disk.LosePower();
      ExpectKept(station, outcome,
                 "failing operation " + std::to_string(n) + (lose_power ? " and power" : ""));
    }
  }
}

TEST(LogFilePowerCut, EveryStoredContactSurvivesThePowerGoingAtAnyPoint) {
  const int64_t operations = OperationsOfAnEvening();
  for (int64_t n = 0; n <= operations; ++n) {
    LogStation station;
    Prepare(station);
    station.disk.CutPowerAfter(n);
    const Outcome outcome = Evening(station);
    ExpectKept(station, outcome, "power gone after " + std::to_string(n));
  }
}

}  // namespace
}  // namespace zebu
