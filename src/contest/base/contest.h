// The contest: the rules of one of the 21 contest types over the log, the dupe table, the country object and
// the multiplier lists. Typed, received from another station, edited, deleted or re-read at start-up, every
// contact is scored by the same road here; a contest type says only what differs.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contest/base/contestevents.h"
#include "contest/base/contestinfo.h"
#include "contest/base/counters.h"
#include "contest/base/entrylayout.h"
#include "contest/base/listing.h"
#include "contest/base/mastercall.h"
#include "contest/base/serialnumbers.h"
#include "contest/base/wordkind.h"
#include "contest/mults/country.h"
#include "contest/mults/dupetable.h"
#include "contest/mults/lists.h"
#include "core/clock.h"
#include "core/log/logfile.h"
#include "core/notices.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/host.h"
#include "tui/form.h"
#include "tui/ui.h"

namespace zebu {

class TBeamHeadings;
class TRateWin;
class TScoreWin;
class TTopWin;
class TBotWin;
class QtcScreens;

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
  Printer* printer = nullptr;  // LPT1, for the echo of each contact
};

// What a contact that is being entered would count for, as the multiplier window shows it.
struct MultiplierView {
  std::string label;        // empty when it counts for nothing known
  std::string bearing_key;  // the key of its beam heading in BEARINGS.DAT: "K", "W-CT", "W-W1"
  PerBand<bool> worked{};
};

// The operating station, from [Profile] Call: its continent, the main prefix of its country and its call
// area. Without an own call, or one that the tables do not know, North America, "W" and area 1.
struct OwnStation {
  std::string call;
  std::string continent = "NA";
  std::string prefix = "W";
  int call_area = 1;
};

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
  // The same, one at a time, without a copy of the whole log.
  void ForEachContact(const std::function<void(const StoredQso&)>& visit) const;
  // The last `count` contacts in time order, or all where there are fewer.
  std::vector<StoredQso> LatestContacts(size_t count) const;
  std::optional<StoredQso> ContactAt(RecordNumber number) const;
  // Writes each contact over its stored self in place, for a mark of the contest's own that nothing is
  // derived from: the keys, the score and the other contacts stay as they are. On disk when it returns.
  void PutMarks(const std::vector<StoredQso>& marked);
  int QsoCount() const { return static_cast<int>(contacts_.size()); }
  TLogFile& Log() { return *log_; }

  // A call has been put into the entry line: fill in what the log already knows.
  virtual void CallEntered(std::string_view call, TQsoRecord& qso);
  // The received exchange has been typed: put it into the form that the lists know.
  virtual void ExchangeEntered(TQsoRecord& /*qso*/) {}
  // Whether a contact with this call may be made now.
  virtual bool CallAllowed(const TQsoRecord& qso) const;
  // Running notes for a caught call that would be a new multiplier.
  virtual void AnnounceMults(const TQsoRecord& /*qso*/) {}

  int64_t Score() const { return score_; }
  const TCounters& Counts() const { return counters_; }
  // The contact's multiplier flags as the entry rows show them.
  virtual std::string MultFlagText(const TQsoRecord& qso) const = 0;
  virtual EntryLayout EntryLines() const = 0;
  virtual MultiplierView DescribeMultiplier(const TQsoRecord& qso);
  // The contact's line in the contest-entry file, after "QSO: ", for the entrant `own_call`. This gives the
  // common head; a contest that sponsors take the file for adds its exchange.
  virtual std::string EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const;
  // Adds the contest's own fields of the Edit QSO screen to its form, from row 16 down, bound to `qso`.
  virtual void EditQsoFields(Form& /*form*/, TQsoRecord& /*qso*/) {}

  // --- Words clicked in the receive window. ---
  // What a clicked word may be, in the order in which it is tested: the first that fits decides.
  virtual std::span<const WordKind> ClickedWordKinds() const = 0;
  // The list that a clicked province or section is looked up in; none where the contest takes none, and
  // then no word is one.
  virtual const TMultList* ClickedWordList(WordKind /*kind*/) const { return nullptr; }

  // --- Reports: the contest says its columns and band table; the writers are shared. ---
  virtual const LogColumns& Columns() const = 0;
  // One contact as the listings and the printer echo show it.
  std::string FormatLogLine(const TQsoRecord& qso) const;
  // The summary's table of contacts, points and multipliers by band, from the current counts.
  virtual std::vector<std::string> SummaryBandTable() const = 0;
  // The summary's line under the call: the own QTH, or what the contest sends in its place.
  virtual std::string SummaryLocation() const;
  // Whether the summary claims a score; a log kept without one does not.
  virtual bool ClaimsScore() const { return true; }
  // <log>.80 .. <log>.10, then <log>.ALL.
  void PrintBandLogs();
  // <log>.SUM.
  virtual void WriteSummary();
  // <log>.DUP and <log>.MUL, where they mean something: not where a call may be worked again, and not where
  // a country counts for nothing.
  void WriteDupeSheet();
  void WriteCountrySheet();
  virtual bool HasDupeSheet() const { return true; }
  virtual bool HasCountrySheet() const { return true; }
  // Whether the country sheet ends each page by saying that W, VE, JA, VK and ZL count only for the
  // intercontinental credit.
  virtual bool CountrySheetNotesIntercontinent() const { return false; }
  // The listings, the summary, the dupe sheet and the country sheet; a contest adds its own sheets.
  virtual void WriteReports();
  // A window with the score by band, until a key.
  virtual void ShowScoreSummary() {}
  // The printer echo of a contact; a printer that stays unready drops the echo only.
  void PrintQso(const TQsoRecord& qso);
  // Asks the operator once to make a printer ready that is not; whether it is then.
  bool PrinterCheck();

  // --- The check sheets. ---
  // The contest's own multiplier check sheet, until a key; nothing where it has none.
  virtual void ShowMultSheet() {}
  // Which list ShowMultSheet shows, for the main menu's Windows items.
  enum class SheetList : uint8_t {
    None,
    UsStates,
    Oblasts,
    SpProvinces,
    EaProvinces,
    IProvinces,
    Sections,
    Years,
    Districts,
    Prefixes
  };
  virtual SheetList MultSheetList() const { return SheetList::None; }
  // The sheet that key help names for Alt-U: the one above, where the help has a line for it.
  virtual SheetList KeyHelpSheet() const { return MultSheetList(); }
  // The contacts of the call that could still be sent in a QTC, where the contest has QTC traffic.
  virtual void ShowAvailableQtcs(std::string_view /*call*/) {}
  // Ctrl-S and Ctrl-R: a QTC group sent to or received from the call, on the console's screens.
  virtual void SendQtc(std::string_view /*call*/, Band /*band*/, QtcScreens& /*screens*/) {}
  virtual void ReceiveQtc(std::string_view /*call*/, Band /*band*/, QtcScreens& /*screens*/) {}
  // EDIT SQTC and EDIT RQTC.
  virtual void EditSentQtcs(QtcScreens& /*screens*/) {}
  virtual void EditReceivedQtcs(QtcScreens& /*screens*/) {}
  // The CQ zones, where the contest keeps them.
  virtual const TZoneList* ZoneList() const { return nullptr; }
  // The district sheets that the contest keeps; none where it keeps none.
  virtual DistrictSheets Districts() const { return {}; }

  // --- The contest's windows in the right-hand panel. ---
  TTopWin& TopWin() { return *top_win_; }
  TBotWin& BotWin() { return *bot_win_; }
  TRateWin& RateWin() { return *rate_win_; }
  // FRIEND.INI, whose texts the tags <HI> and <TU> send; nothing when it is missing, switched off or
  // unreadable.
  const TSettingsFile* FriendFile() const { return friend_file_.get(); }

  CCountry& Countries() { return *country_; }
  const CCountry& Countries() const { return *country_; }
  TMasterList& MasterList() { return *master_list_; }
  TDupeTable& Dupes() { return dupes_; }
  const TDupeTable& Dupes() const { return dupes_; }
  const OwnStation& Own() const { return own_; }

 protected:
  // --- What a contest type says. ---
  // Own exchange fields that every contact carries, also one from another station, and each contact again
  // when the log is read at start-up: the own QTH and, where [Profile] CqZone is set, the own zone.
  virtual void FillOwnExchange(TQsoRecord& qso) const;
  // Own fields that only a contact logged here carries; one from another station keeps its sender's.
  virtual void FillLocalExchange(TQsoRecord& /*qso*/) const {}
  // The contest's own reason to hold a contact back while [Profile] Advice is on: false after telling the
  // operator why. Never asked of a contact from another station.
  virtual bool AcceptableContact(const TQsoRecord& /*qso*/) { return true; }
  // Whether the received exchange holds a CQ zone. A zone above 40 is none, and is dropped before the
  // advisor sees the contact, so that the operator is asked for it.
  virtual bool ReceivesCqZone() const { return false; }
  // Puts the received exchange of a contact being logged in order: fills in what the dupe table knows from
  // an earlier contact, drops a value that no contact can have.
  virtual void CompleteExchange(TQsoRecord& /*qso*/) const {}
  // The names of the exchange fields that are missing, joined by ", ".
  virtual std::string MissingFields(const TQsoRecord& /*qso*/) const { return {}; }
  // Asked only for a call whose country is known, which is then ContactCountry(), or that ScoredUnlisted
  // names.
  virtual int QsoPoints(const TQsoRecord& /*qso*/) const { return 1; }
  // A call of the contest's own that no country file holds, and that still earns its points.
  virtual bool ScoredUnlisted(const TQsoRecord& /*qso*/) const { return false; }
  // Whether the contact is refused as a repeat; `worked_on_band` is the dupe table's answer. Contacts before
  // it are WalkBack's.
  virtual bool IsDupe(const TQsoRecord& /*qso*/, bool worked_on_band) const { return worked_on_band; }
  // Whether a maritime mobile still counts its multipliers; in most contests it counts none.
  virtual bool MaritimeKeepsMults() const { return false; }
  // Told of every contact in time order, dupes and maritime mobiles too, for what a contest remembers of a
  // call (a name, a class); forgotten with the marks.
  virtual void NoteContact(const TQsoRecord& /*qso*/) {}
  // Sets the contact's multiplier flags and marks the lists.
  virtual void MarkMults(TQsoRecord& qso) = 0;
  // A contact at sea keeps no multiplier flag; a contest may still count its country as worked.
  virtual void MarkAtSea(TQsoRecord& /*qso*/) {}
  // Each contact as the log is read at start-up, scored and kept; then, after the whole log, AfterLoad.
  virtual void ContactLoaded(const StoredQso& /*stored*/) {}
  // After the log has been read at start-up.
  virtual void AfterLoad() {}
  // After a contact has been logged (`logged`), or edited or deleted (nothing), and counted; before the
  // console hears of it.
  virtual void AfterChange(const StoredQso* /*logged*/) {}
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
  // The country of the contact being scored, while QsoPoints is asked.
  const TCountryRec& ContactCountry() const { return country_->Current(); }
  // Shows `visit` the contacts before the one being scored (outside scoring, every contact), newest first,
  // until it answers false.
  void WalkBack(const std::function<bool(const TQsoRecord&)>& visit) const;
  // The CQ zone of a contact from its call and received QTH, 0 when none is known.
  int ZoneOfContact(const TQsoRecord& qso, const DistrictSheets& sheets, const TVeProvList* provinces) const;
  // Running notes: whether a caught call's notes are wanted (not a dupe, not at sea, [Profile] PutMsgs),
  // and one note in the receive window's highlight.
  bool WantsAnnouncements(const TQsoRecord& qso) const;
  void Announce(std::string_view note) const;
  // The score summary window over the receive window, with its lines, until a key.
  void ShowScoreWindow(std::string_view title, const std::vector<std::string>& lines);
  // <log>.ALL alone, for a contest that writes no band listings.
  void PrintAllListing();
  // The sheet report of one of the contest's lists, <log>.<extension>, for the own call; `beside` as
  // TMultList::PrintSheet takes it.
  void PrintListSheet(const TMultList& list, std::string_view extension, const TMultList* beside = nullptr);
  // <log>.DIS, the report of the call-area sheets.
  void PrintDistrictReport(const DistrictSheets& sheets);
  // Counts the score again from the contacts, as after every change.
  void Recount();
  // After a change that is stored: counts again and shows the new figures at once, the score and the
  // worked-before and multiplier windows of the call that they show.
  void ShowChange();

 private:
  void PrepareQso(TQsoRecord& qso);
  bool AdviseMissing(const TQsoRecord& qso);
  // The one road: dupe test, marks, points and the maritime-mobile rule.
  void ScoreContact(TQsoRecord& qso);
  // Everything that the log decides, counted again from the first contact on, with the records whose
  // derived fields change written back.
  void Rederive();
  void Tally(const TQsoRecord& qso, int sign);
  // One listing of the contacts, those of one band or all.
  void PrintListing(std::string_view extension, std::optional<Band> band);
  void SetOwnStation();
  void Keep(const StoredQso& stored);
  void Forget(const StoredQso& stored);

  // The windows' part of storing a contact: a local one is shown and counted for the rate.
  void CreateWindows();
  // `logged` is the moment of logging, with the seconds that the stored time has lost.
  void ShowStored(const TQsoRecord& qso, DateTime logged, bool from_network);

  ContestEnvironment env_;
  Contest number_;
  std::unique_ptr<TBeamHeadings> beam_headings_;
  std::unique_ptr<const TSettingsFile> friend_file_;
  TDupeTable dupes_;
  std::unique_ptr<TRateWin> rate_win_;
  std::unique_ptr<TScoreWin> score_win_;
  std::unique_ptr<TTopWin> top_win_;
  std::unique_ptr<TBotWin> bot_win_;
  std::unique_ptr<TLogFile> log_;
  std::unique_ptr<CCountry> country_;
  std::unique_ptr<TMasterList> master_list_;
  // A contact as it is kept in memory, in its 87 bytes, under its key: a long log takes a third of the room.
  struct KeptQso {
    RecordNumber number{};
    std::array<char, kQsoRecordSize> bytes{};
  };
  using KeptQsos = std::map<QsoKey, KeptQso>;
  static KeptQso Packed(RecordNumber number, const TQsoRecord& qso);
  static TQsoRecord QsoOf(const KeptQso& kept);
  static StoredQso Unpacked(const KeptQsos::value_type& entry);

  KeptQsos contacts_;
  // Each contact's place in contacts_ by its record number; end() where no contact is.
  std::vector<KeptQsos::const_iterator> by_number_;
  TCounters counters_;
  // The contacts, dupes and points of the contacts in the log, by band.
  struct {
    BandCounts Qsos, Points, Dupes;
  } tallies_;
  int64_t score_ = 0;
  OwnStation own_;
  // While a stored contact is scored again, its key: the contacts before it are those with smaller keys.
  std::optional<QsoKey> scoring_key_;
};

}  // namespace zebu
