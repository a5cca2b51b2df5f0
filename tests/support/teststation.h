// A whole contest station on fake hardware: the contest of a number over a log on a fake disk, with the
// country files that come with the program. Tests log, edit and delete through the front door and restart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contest/base/contest.h"
#include "support/stationfolder.h"
#include "support/testbench.h"

namespace zebu {

// What the contest tells the console, kept for the test to look at.
class RecordingEvents : public ContestEvents {
 public:
  void Stored(const StoredQso& stored, bool /*from_network*/) override { stored_.push_back(stored); }
  void Changed(const StoredQso& /*before*/, const StoredQso& after) override { changed_.push_back(after); }
  void Deleted(const StoredQso& stored) override { deleted_.push_back(stored); }
  void SerialTaken(Band /*band*/, int /*serial*/) override {}
  std::optional<Band> RadioBand() override { return std::nullopt; }
  bool TimeStamped() const override { return false; }

  std::vector<StoredQso> stored_, changed_, deleted_;
};

// What a test says of a contact; the rest is as the operator would leave it.
struct Exchange {
  std::string call;
  std::string qth;
  Band band = Band::M20;
  uint16_t serial = 0;
  uint8_t zone = 0;
  std::string comments;
};

// The contact of an exchange, over what `qso` already holds.
TQsoRecord RecordOf(const Exchange& exchange, TQsoRecord qso = {});

class TestStation {
 public:
  // Starts the contest on an empty log. The exchange advisor is off, so no box waits for a key.
  explicit TestStation(Contest contest, std::string_view own_call = "W9XYZ", std::string_view own_qth = "IL");

  TContest& Rules() { return *contest_; }
  TSettingsFile& Settings() { return bench_.settings; }
  FakeFileSystem& Disk() { return bench_.disk; }
  FakeTimer& Timer() { return bench_.timer; }
  FakeTerminal& Terminal() { return bench_.terminal; }
  // What the contest told the operator.
  RecordingNotices& Told() { return bench_.notices; }

  // Logs a contact a minute after the last one; gives it as stored.
  StoredQso Log(const Exchange& exchange);
  StoredQso Edit(const StoredQso& stored, const Exchange& exchange);
  void Delete(const StoredQso& stored);
  // The contact of a call, the latest one logged with it.
  StoredQso Contact(std::string_view call) const;
  int64_t Score() const { return contest_->Score(); }

  // Closes the contest and starts it again on the same log, as at the next start of the program.
  void Restart();

 private:
  void Start();

  zebu::Contest number_;
  TestBench bench_;
  RecordingEvents events_;
  TSerialNumbers serials_;
  std::unique_ptr<TContest> contest_;
};

// Puts a Roundup log TEST into the folder with W1AW and K1ZZ stored on 2 January 2026 at 86,403 s and
// 86,410 s, as the 22nd and 24th contacts logged within the minute before midnight are: both were made on
// 3 January.
void PutPastMidnightLog(const StationFolder& folder);

}  // namespace zebu
