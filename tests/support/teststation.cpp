/*
 * Sets up a contest on the in-memory bench and drives it through the contest's own calls. The
 * constructor puts the country files and the PROFILE settings in place before Start() makes the
 * contest and loads its data. Log() hands over a record and gives back what the contest reported
 * to events_, while Edit(), Delete() and Contact() go straight to the contest. The disk in bench_
 * outlives the contest, which lets Restart() open the same log again.
 */
#include "support/teststation.h"

#include <stdexcept>
#include <tuple>

#include "contest/base/factory.h"
#include "support/buildpaths.h"

namespace zebu {

TestStation::TestStation(zebu::Contest contest, std::string_view own_call, std::string_view own_qth)
    : number_(contest) {
  for (const char* name : {"ARRL.CTY", "ARRL.PFX", "CQWW.CTY", "CQWW.PFX"})
    bench_.disk.SetFile(std::string("/shipped/") + name, ShippedFile(name));
  bench_.settings.SetStrings("PROFILE", {{"Call", std::string(own_call)},
                                         {"Qth", std::string(own_qth)},
                                         {"Advice", "False"},
                                         {"MaxQsos", "10000"}});
  Start();
}

void TestStation::Start() {
  contest_ = ContestFactory({.settings = bench_.settings,
                             .files = bench_.files,
                             .clock = bench_.clock,
                             .trace = bench_.trace,
                             .notices = bench_.notices,
                             .ui = bench_.ui,
                             .events = events_,
                             .serials = serials_,
                             .log_base_name = "TEST"},
                            number_);
  // The factory's result is null for a number it makes no contest for; it has to be checked before
  // LoadData() is called through it.
  if (!contest_) throw std::logic_error("no such contest");
  contest_->LoadData();
}

// The old contest is destroyed before the new one is made, so two never work on the log at once.
// The serial numbers start afresh, but events_ is not emptied: stored_ still holds contacts from
// before the restart.
void TestStation::Restart() {
  contest_.reset();
  serials_ = {};
  Start();
}

TQsoRecord RecordOf(const Exchange& exchange, TQsoRecord qso) {
  qso.Call = exchange.call;
  qso.RecdQth = exchange.qth;
  qso.Band = exchange.band;
  qso.RecdSerial = exchange.serial;
  qso.RecdZone = exchange.zone;
  qso.Comments = exchange.comments;
  return qso;
}

StoredQso TestStation::Log(const Exchange& exchange) {
  bench_.timer.Advance(std::chrono::minutes(1));
  TQsoRecord qso = RecordOf(exchange, {});
  qso.RecdRs = 59;
  // A refusal has to throw here: back() would otherwise give the contact before, or be undefined
  // on an empty list.
  if (!contest_->LogQso(qso)) throw std::logic_error("the contest refused " + exchange.call);
  return events_.stored_.back();
}

// Fields that an Exchange lacks, such as date, time and RecdRs, keep their stored values. Its own
// six are all overwritten, defaults included: {call, qth} alone also sets the band to M20 and the
// serial to 0.
StoredQso TestStation::Edit(const StoredQso& stored, const Exchange& exchange) {
  return contest_->EditQso(stored, RecordOf(exchange, stored.qso));
}

void TestStation::Delete(const StoredQso& stored) { contest_->DeleteQso(stored); }

// Searches from the back of Contacts(), so of several contacts with one call the last in the list
// is given.
StoredQso TestStation::Contact(std::string_view call) const {
  const std::vector<StoredQso> contacts = contest_->Contacts();
  for (auto it = contacts.rbegin(); it != contacts.rend(); ++it) {
    if (it->qso.Call == call) return *it;
  }
  throw std::logic_error("no contact with " + std::string(call));
}

void PutPastMidnightLog(const StationFolder& folder) {
  TestStation made(Contest::ArrlRoundup);
  for (const auto& [call, qth, time] : {std::tuple{"W1AW", "CT", 86403}, {"K1ZZ", "ME", 86410}}) {
    const StoredQso logged = made.Log({call, qth});
    TQsoRecord moved = logged.qso;
    moved.Date = DayNumberOf(std::chrono::year{2026} / 1 / 2);
    moved.Time = TimeOfDay{time};
    // Compares what the contest gives back with what was asked: had it turned 86,403 into 3, the
    // log would no longer hold a time past the day's 86,400 seconds, and the test would prove
    // nothing.
    if (made.Rules().EditQso(logged, moved).qso.Time != moved.Time)
      throw std::logic_error("the contact was not stored at its time");
  }
  folder.Put("TEST.BIN", *made.Disk().FileBytes("TEST.BIN"));
  folder.Put("TEST.NDX", *made.Disk().FileBytes("TEST.NDX"));
}

}  // namespace zebu
