// The contest: the rules of one of the 21 contest types over the log, the dupe table, the country object and
// the multiplier lists. Typed, received from another station, edited, deleted or re-read at start-up, every
// contact is scored by the same road here; a contest type says only what differs.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/base/contestevents.h"
#include "contest/base/contestinfo.h"
#include "contest/base/counters.h"
#include "contest/base/entrylayout.h"
#include "contest/base/serialnumbers.h"
#include "contest/mults/country.h"
#include "contest/mults/dupetable.h"
#include "core/clock.h"
#include "core/log/logfile.h"
#include "core/notices.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "tui/ui.h"

namespace zebu {

struct ContestEnvironment {
  TSettingsFile& settings;
  Files& files;
  const TUtcClock& clock;
  const Trace& trace;
  Notices& notices;
  Ui& ui;
  ContestEvents& events;
  TSerialNumbers& serials;
  std::string log_base_name;
};

// What a contact that is being entered would count for, as the multiplier window shows it.
struct MultiplierView {
  std::string label;  // empty when it counts for nothing known
  PerBand<bool> worked{};
};

// The totals of one listing page, for its footer.
using PageTotals = std::array<int64_t, 11>;

class TContest {
 public:
  TContest(const ContestEnvironment& environment, Contest number);
  virtual ~TContest();
  TContest(const TContest&) = delete;
  TContest& operator=(const TContest&) = delete;

  Contest Number() const { return number_; }
  std::string_view Name() const { return InfoOf(number_)->name; }
  virtual std::string_view ContestId() const = 0;

  // Re-reads the whole log at start-up into the dupe table, the marks and the serial numbers, storing what
  // it derives; gives the number of contacts.
  int LoadData();

  // Logs the contact being typed, or one that another station has logged. False when the operator chose to
  // go back to the entry (the advisor) or the call is empty; then nothing was stored.
  bool LogQso(TQsoRecord& qso, bool from_network = false);
  // Replaces a stored contact; a changed date or time gives it a new key.
  StoredQso EditQso(const StoredQso& stored, const TQsoRecord& edited);
  void DeleteQso(const StoredQso& stored);
  // Every contact, in time order.
  std::vector<StoredQso> Contacts() const;
  std::optional<StoredQso> ContactAt(RecordNumber number) const;
  int QsoCount() const { return static_cast<int>(contacts_.size()); }
  TLogFile& Log() { return *log_; }

  // A call has been put into the entry line: fill in what the log already knows.
  virtual void CallEntered(std::string_view call, TQsoRecord& qso);
  // The received exchange has been typed: put it into the form that the lists know.
  virtual void ExchangeEntered(TQsoRecord& qso) {}
  // Whether a contact with this call may be made now.
  virtual bool CallAllowed(const TQsoRecord& qso) const;
  // Running notes for a caught call that would be a new multiplier.
  virtual void AnnounceMults(const TQsoRecord& qso) {}

  int64_t Score() const { return score_; }
  const TCounters& Counts() const { return counters_; }
  // The contact's multiplier flags as the entry rows show them.
  virtual std::string MultFlagText(const TQsoRecord& qso) const = 0;
  virtual EntryLayout EntryLines() const = 0;
  virtual MultiplierView DescribeMultiplier(const TQsoRecord& qso);
  // The contact's line in the contest-entry file, after "QSO: ", for the entrant `own_call`. This gives the
  // common head; a contest that sponsors take the file for adds its exchange.
  virtual std::string EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const;

  CCountry& Countries() { return *country_; }
  const CCountry& Countries() const { return *country_; }
  TDupeTable& Dupes() { return dupes_; }
  const TDupeTable& Dupes() const { return dupes_; }

 protected:
  // --- What a contest type says. ---
  // Own exchange fields that every contact carries, also one from another station.
  virtual void FillOwnExchange(TQsoRecord& qso) const;
  // Fields of the received exchange that the dupe table knows from an earlier contact.
  virtual void CompleteExchange(TQsoRecord& qso) const {}
  // The names of the exchange fields that are missing, joined by ", ".
  virtual std::string MissingFields(const TQsoRecord& qso) const { return {}; }
  virtual int QsoPoints(const TQsoRecord& qso) const { return 1; }
  // Sets the contact's multiplier flags and marks the lists.
  virtual void MarkMults(TQsoRecord& qso) = 0;
  // Empties every list that MarkMults marks, for a new count.
  virtual void ClearMults() = 0;
  // The exchange that the dupe table keeps for the call.
  virtual std::string DupeExchange(const TQsoRecord& qso) const { return qso.RecdQth; }
  // Fills the multiplier counters from the lists; the contacts' own counts are done already.
  virtual void CountMults(TCounters& counters) const = 0;
  virtual int64_t ScoreOf(const TCounters& counters) const = 0;

  // --- Shared. ---
  const ContestEnvironment& Env() const { return env_; }
  // The country of a call, or nothing for a call that the tables do not know.
  std::optional<TCountryRec> CountryOf(const TQsoRecord& qso);
  static bool IsMaritimeMobile(std::string_view call);
  // Opens the country files of the contest.
  void LoadCountries(CountryFiles files);

 private:
  void PrepareQso(TQsoRecord& qso);
  bool AdviseMissing(const TQsoRecord& qso);
  // The one road: dupe test, marks, points and the maritime-mobile rule.
  void ScoreContact(TQsoRecord& qso);
  // Everything that the log decides, counted again from the first contact on, with the records whose
  // derived fields change written back.
  void Rederive();
  void Recount();
  void Keep(const StoredQso& stored);
  void Forget(const StoredQso& stored);

  ContestEnvironment env_;
  Contest number_;
  std::unique_ptr<TLogFile> log_;
  TDupeTable dupes_;
  std::unique_ptr<CCountry> country_;
  std::map<QsoKey, StoredQso> contacts_;
  std::map<RecordNumber, QsoKey> keys_;
  TCounters counters_;
  int64_t score_ = 0;
};

}  // namespace zebu
