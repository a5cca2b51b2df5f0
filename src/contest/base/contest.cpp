/*
 * Runs a contest's log in memory and on disk. Contacts enter through LoadData at start-up or
 * LogQso later, and ScoreContact scores them against the dupe table, the country marks and the
 * multiplier lists, which it also updates. Keep and Forget hold three things in step: the packed
 * contacts by key, the index by record number and the running tallies. Since scoring depends on
 * time order, an edit, a deletion or a contact stored out of order goes through Rederive, which
 * scores everything anew. Recount then turns the tallies and lists into the counters and the score
 * that the windows show.
 */
#include "contest/base/contest.h"

#include <algorithm>

#include <fmt/core.h>

#include "contest/base/advisor.h"
#include "contest/base/headings.h"
#include "contest/windows/botwin.h"
#include "contest/windows/ratewin.h"
#include "contest/windows/scorewin.h"
#include "contest/windows/topwin.h"
#include "core/failures.h"
#include "core/log/entryline.h"
#include "host/text.h"

namespace zebu {
namespace {

// MaxQsos sizes the dupe table and is also the limit at which LoadData and LogQso stop with
// LogFull.
int Capacity(const TSettingsFile& settings) { return settings.GetInt("MaxQsos", "PROFILE", 1500); }

// The fields that scoring derives: when one of them changes, the record is written back.
bool DerivedFieldsDiffer(const TQsoRecord& a, const TQsoRecord& b) {
  // SentQth and SentZone are compared because LoadData fills them from the settings: after a
  // change of the own QTH, the stored records are rewritten at the next start.
  return a.Contest != b.Contest || a.Call != b.Call || a.Country != b.Country ||
         a.CountryMult != b.CountryMult || a.QthMult != b.QthMult || a.ZoneMult != b.ZoneMult ||
         a.OtherMult != b.OtherMult || a.Points != b.Points || a.Dupe != b.Dupe || a.SentQth != b.SentQth ||
         a.SentZone != b.SentZone || a.RecdZone != b.RecdZone;
}

// The operator's own texts for the tags <HI> and <TU>, by call.
std::unique_ptr<const TSettingsFile> OpenFriendFile(const ContestEnvironment& env) {
  constexpr std::string_view kName = "FRIEND.INI";
  if (!env.settings.GetBool("UseFriendFile", "PERFORMANCE", true) || !env.files.Exists(kName)) return nullptr;
  auto friends = std::make_unique<const TSettingsFile>(env.files, kName, TSettingsFile::Access::Compact);
  if (friends->ReadFailure()) {
    env.notices.PutString("\rUnable to initialize FRIEND file. Is it too large?");
    env.trace.TraceLine("Couldn't create FRIEND.INI object.");
    return nullptr;
  }
  return friends;
}

}  // namespace

// The order matters: the top window takes a reference to dupes_, which the initializer list has
// built by then, and SetOwnStation looks the own call up in the country list that LoadCountries
// creates.
TContest::TContest(const ContestEnvironment& environment, Contest number)
    : env_(environment), number_(number), dupes_(Capacity(environment.settings)) {
  CreateWindows();
  master_list_ = CreateMasterList(env_.files, env_.settings, env_.notices, &env_.trace);
  env_.notices.PutString("\rLoading country and prefix files.");
  const bool reindex = env_.settings.GetBool("AutoReindex", "PROFILE", true);
  log_ = std::make_unique<TLogFile>(env_.files, env_.clock, env_.trace, env_.notices, env_.log_base_name,
                                    reindex ? TLogFile::Opening::ReIndexed : TLogFile::Opening::OpenOrCreate);
  LoadCountries(InfoOf(number)->country_files);
  SetOwnStation();
}

void TContest::SetOwnStation() {
  own_.call = Trim(env_.settings.GetString("Call", "Profile"));
  if (own_.call.empty()) return;
  TQsoRecord scratch;
  scratch.Call = Cut(own_.call, kCallLength);
  // An unknown own call skips only this block, so the default continent and prefix stay while the
  // call area is still read from the call.
  if (country_->Lookup(scratch) != kUnknownCountry) {
    own_.continent = country_->Current().Continent;
    own_.prefix = Trim(country_->Current().MainPrefix);
  }
  country_->SetOwnContinent(own_.continent);
  const std::string reduced = Trim(CCountry::ReduceCall(own_.call));
  // The last digit decides, not the first: a reduced call of 3Z2X gives area 2. Without a digit
  // the default area stays.
  const size_t digit = reduced.find_last_of("0123456789");
  if (digit != std::string::npos) own_.call_area = reduced[digit] - '0';
  // The look-up above left the own country as the current one; it must not pass for a contact's
  // country.
  country_->ClearCurrent();
}

// Defined here because the header only forward-declares the window classes, and unique_ptr needs
// the complete types to delete them.
TContest::~TContest() = default;

void TContest::LoadCountries(CountryFiles files) {
  const bool arrl = files == CountryFiles::Arrl;
  country_ = CreateCountryList(env_.files, arrl ? "ARRL.CTY" : "CQWW.CTY", arrl ? "ARRL.PFX" : "CQWW.PFX",
                               &env_.trace);
}

std::optional<TCountryRec> TContest::CountryOf(const TQsoRecord& qso) {
  if (country_->Lookup(qso) == kUnknownCountry) return std::nullopt;
  return country_->Current();
}

std::string TContest::EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const {
  return EntryFileLineHead(qso, own_call);
}

void TContest::WalkBack(const std::function<bool(const TQsoRecord&)>& visit) const {
  // lower_bound gives the first contact not before the key, and the loop steps back before it
  // visits. With keys 10, 20 and 30 and 20 being scored, only 10 is shown. This also works in
  // LoadData, where the contact is not yet in the map.
  auto it = scoring_key_ ? contacts_.lower_bound(*scoring_key_) : contacts_.end();
  while (it != contacts_.begin() && visit(QsoOf((--it)->second))) {
  }
}

int TContest::ZoneOfContact(const TQsoRecord& qso, const DistrictSheets& sheets,
                            const TVeProvList* provinces) const {
  const CountryLookup lookup = [this](std::string_view call) -> std::optional<CountryFacts> {
    TQsoRecord scratch;
    scratch.Call = Cut(call, kCallLength);
    CCountry& countries = *country_;
    // Each look-up moves the country list's current entry, so ContactCountry() may name another
    // country after a zone has been asked for.
    const int16_t index = countries.Lookup(scratch);
    std::optional<CountryFacts> facts;
    if (index != kUnknownCountry)
      facts = CountryFacts{Trim(countries.Current().MainPrefix), countries.Current().CqZone};
    return facts;
  };
  return ZoneOf(qso, lookup, sheets, provinces);
}

bool TContest::WantsAnnouncements(const TQsoRecord& qso) const {
  return env_.settings.GetBool("PutMsgs", "Profile", true) && !qso.Dupe && !IsMaritimeMobile(qso.Call);
}

void TContest::Announce(std::string_view note) const {
  env_.notices.PutString(std::string("\x19") + std::string(note) + "\x1a");
}

bool TContest::IsMaritimeMobile(std::string_view call) {
  // Whole parts between slashes are compared, in upper case: W1AW/mm is at sea, MM0ABC is not.
  return std::ranges::count(Split(Upper(call), '/'), "MM") > 0;
}

int TContest::LoadData() {
  const int capacity = Capacity(env_.settings);
  const bool trace_each = env_.trace.Wants("DISKIO.LOADDATA");
  const Instant started = env_.ui.Now();
  int count = 0;
  // One contact at a time, rather than a copy of the whole log beside the one kept here.
  log_->Rewind();
  while (const std::optional<StoredQso> next = log_->NextQso()) {
    const StoredQso& stored = *next;
    if (trace_each)
      env_.trace.TraceLine(
          fmt::format("LoadData: Callsign {} Ser#{}", stored.qso.Call, stored.qso.SentSerial));
    const std::string call = Trim(stored.qso.Call);
    // Records without a call or with the call DELETE are dropped from the log before they are
    // counted, so they use up none of the capacity.
    if (call.empty() || call == "DELETE") {
      log_->DropQso(stored);
      continue;
    }
    // The count is raised first: with MaxQsos at 1500, the 1500th contact read raises LogFull.
    if (++count >= capacity) throw FatalError::LogFull(capacity);
    env_.serials.RaiseTo(stored.qso.Band, stored.qso.SentSerial);

    TQsoRecord qso = stored.qso;
    qso.Call = call;
    qso.Contest = number_;
    FillOwnExchange(qso);
    // The key is set only around the scoring, so that WalkBack stops at this contact; left set, it
    // would hide later contacts from every other caller.
    scoring_key_ = stored.key;
    ScoreContact(qso);
    scoring_key_.reset();
    if (DerivedFieldsDiffer(qso, stored.qso)) log_->PutQsoAt(stored.number, qso);
    const StoredQso loaded{stored.number, stored.key, std::move(qso)};
    Keep(loaded);
    ContactLoaded(loaded);
    rate_win_->AddEvent(loaded.qso.When());
  }
  country_->ClearCurrent();
  const auto taken = std::chrono::duration_cast<std::chrono::seconds>(env_.ui.Now() - started).count();
  env_.trace.TraceLine(
      fmt::format("LoadData: {} minutes, {} seconds to load {} records.", taken / 60, taken % 60, count));
  // The counters and the score wait until the whole log is in; only then does AfterLoad run and do
  // the windows get their figures.
  Recount();
  AfterLoad();
  score_win_->Update(score_);
  rate_win_->Update();
  return count;
}

void TContest::PrepareQso(TQsoRecord& qso) {
  TSettingsFile& settings = env_.settings;
  qso.Call = Cut(Trim(qso.Call), kCallLength);
  const DateTime now = env_.clock.GetUtc();
  qso.Date = now.date;
  qso.Time = now.time;
  if (!env_.events.TimeStamped()) qso.SentTime = qso.Time;
  // A serial number already in the record is kept; only 0 draws a new one, which is then reported
  // through SerialTaken.
  if (qso.SentSerial == 0) {
    if (settings.GetBool("Ser#ByBand", "CONTEST", false)) {
      qso.SentSerial = env_.serials.NextByBand(qso.Band, static_cast<uint32_t>(QsoCount()), env_.notices);
    } else {
      qso.SentSerial = env_.serials.Next(qso.Band);
    }
    env_.events.SerialTaken(qso.Band, qso.SentSerial);
  }
  const int usual_rst = settings.GetWord("UsualRST", "PROFILE", 59);
  // Values outside 11 to 59 fall back to 59: 57 stays 57, while 599 becomes 59.
  qso.SentRs = static_cast<uint8_t>(usual_rst > 59 || usual_rst < 11 ? 59 : usual_rst);
  if (const std::optional<Band> band = env_.events.RadioBand()) qso.Band = *band;
  FillLocalExchange(qso);
}

void TContest::FillOwnExchange(TQsoRecord& qso) const {
  qso.SentQth = Cut(env_.settings.GetString("Qth", "PROFILE"), kQthLength);
  if (const std::optional<int64_t> zone = ParseNumber(env_.settings.GetRaw("CqZone", "PROFILE")))
    qso.SentZone = static_cast<uint8_t>(*zone);
}

bool TContest::AdviseMissing(const TQsoRecord& qso) {
  // This test comes before the Advice setting is read, so a contact without a call is held back
  // even with the advice switched off.
  if (Trim(qso.Call).empty()) {
    ShowNoCallAdvice(env_.ui);
    return false;
  }
  if (!env_.settings.GetBool("Advice", "PROFILE", true)) return true;
  if (!AcceptableContact(qso)) return false;
  return AdviseMissingFields(env_.ui, MissingFields(qso));
}

void TContest::ScoreContact(TQsoRecord& qso) {
  const std::optional<TCountryRec> country = CountryOf(qso);
  qso.Country = country ? Cut(country->MainPrefix, kPrefixLength) : "";
  // With ReCalcMults off, the flags already in the record reach MarkMults as they are.
  if (env_.settings.GetBool("ReCalcMults", "PROFILE", true)) {
    qso.ZoneMult = qso.CountryMult = qso.QthMult = qso.OtherMult = false;
  }
  // QsoPoints must follow CountryOf directly, as it may read the current country. ScoredUnlisted
  // is asked only when no country was found.
  const int points = country || ScoredUnlisted(qso) ? QsoPoints(qso) : 0;
  // AddQso enters the contact in the table as well as testing it, so scoring the log again without
  // clearing the table first would turn contacts into dupes of themselves.
  qso.Dupe = IsDupe(qso, dupes_.AddQso(qso, DupeExchange(qso), points));
  qso.Points = static_cast<uint8_t>(qso.Dupe ? 0 : points);
  NoteContact(qso);
  // At sea a contact counts for no multiplier, so it marks none either.
  if (IsMaritimeMobile(qso.Call) && !MaritimeKeepsMults()) {
    qso.ZoneMult = qso.CountryMult = qso.QthMult = qso.OtherMult = false;
    MarkAtSea(qso);
  } else if (!qso.Dupe) {
    MarkMults(qso);
  }
}

bool TContest::LogQso(TQsoRecord& qso, bool from_network) {
  // A contact from the network keeps its sender's date, time, serial number and report.
  if (!from_network) PrepareQso(qso);
  // The moment of logging, with its seconds: the stored time is cut to the minute.
  const DateTime logged = qso.When();
  qso.Contest = number_;
  if (ReceivesCqZone() && qso.RecdZone > 40) qso.RecdZone = 0;
  FillOwnExchange(qso);
  if (const std::optional<TCountryRec> country = CountryOf(qso)) qso.Country = country->MainPrefix;
  // A contact from another station has been logged there already: refusing it here would lose it.
  if (from_network ? Trim(qso.Call).empty() : !AdviseMissing(qso)) return false;
  CompleteExchange(qso);

  ScoreContact(qso);
  const StoredQso stored = log_->AddQso(qso);
  // Must be worked out before Keep, which puts the new key into the map that is compared here.
  const bool latest = contacts_.empty() || contacts_.rbegin()->first < stored.key;
  Keep(stored);
  // The dupe test and the marks count in time order: a contact stored before others is counted anew.
  if (!latest) Rederive();
  Recount();
  AfterChange(&stored);
  country_->ClearCurrent();
  // Read back from the map because Rederive may have changed the points, the dupe mark or the
  // multiplier flags since the contact was scored.
  qso = QsoOf(contacts_.at(stored.key));
  if (env_.settings.GetBool("PrintEachContact", "Profile", false)) PrintQso(qso);

  const int capacity = Capacity(env_.settings);
  // The contact is already in the log at this point, so the one that reaches the limit is stored
  // before LogFull is raised.
  if (env_.serials.Total() >= capacity) throw FatalError::LogFull(capacity);
  ShowStored(qso, logged, from_network);
  env_.events.Stored(Unpacked(*contacts_.find(stored.key)), from_network);
  return true;
}

StoredQso TContest::EditQso(const StoredQso& stored, const TQsoRecord& edited) {
  const std::optional<StoredQso> found = log_->RewriteQso(stored, edited);
  // When the log does not rewrite the record, the caller gets the old contact back and nothing in
  // memory changes.
  if (!found) return stored;
  const StoredQso& rewritten = *found;
  // Forget comes before Keep: if the record number is unchanged, the other order would empty the
  // index slot that Keep has just filled.
  Forget(stored);
  Keep(rewritten);
  Rederive();
  AfterChange(nullptr);
  ShowChange();
  const StoredQso result = Unpacked(*contacts_.find(rewritten.key));
  env_.events.Changed(stored, result);
  return result;
}

void TContest::DeleteQso(const StoredQso& stored) {
  if (!log_->DeleteQso(stored)) return;
  Forget(stored);
  Rederive();
  AfterChange(nullptr);
  ShowChange();
  env_.events.Deleted(stored);
}

void TContest::Rederive() {
  // All three must be emptied together, or the contacts would meet their own earlier marks. If the
  // first of two contacts with a call on one band is deleted, the second is then no longer a dupe
  // and gets its points.
  dupes_.Clear();
  country_->ClearMarks();
  ClearMults();
  for (auto& [key, kept] : contacts_) {
    const TQsoRecord before = QsoOf(kept);
    TQsoRecord qso = before;
    scoring_key_ = key;
    ScoreContact(qso);
    scoring_key_.reset();
    if (DerivedFieldsDiffer(qso, before)) {
      log_->PutQsoAt(kept.number, qso);
      // The old version leaves the tallies before the new one enters: a dupe that becomes a
      // 3-point contact changes Dupes by -1 and Points by +3, with Qsos unchanged.
      Tally(before, -1);
      Tally(qso, +1);
      kept = Packed(kept.number, qso);
    }
  }
  country_->ClearCurrent();
}

void TContest::Recount() {
  // Starting from zero clears the multiplier counts of the last round. CountMults fills them
  // again, and ScoreOf needs both them and the totals, so it comes last.
  counters_ = {};
  counters_.Qsos = tallies_.Qsos;
  counters_.Points = tallies_.Points;
  counters_.Dupes = tallies_.Dupes;
  counters_.Qsos.Total() = counters_.Qsos.SumOfBands();
  counters_.Points.Total() = counters_.Points.SumOfBands();
  CountMults(counters_);
  score_ = ScoreOf(counters_);
}

void TContest::ShowChange() {
  Recount();
  score_win_->Update(score_);
  top_win_->Refresh();
  bot_win_->Refresh();
}

// The contacts' own counts follow every contact that comes, changes or goes, so that a new contact costs no
// walk of the log.
void TContest::Tally(const TQsoRecord& qso, int sign) {
  // Calls must come in pairs: what is taken off with -1 has to be the version that was added with
  // +1. A dupe counts under Qsos too.
  tallies_.Qsos[qso.Band] += sign;
  tallies_.Points[qso.Band] += sign * qso.Points;
  if (qso.Dupe) tallies_.Dupes[qso.Band] += sign;
}

void TContest::Keep(const StoredQso& stored) {
  // The log is read, and mostly logged, in time order: then the contact goes at the end without a search.
  auto kept = !contacts_.empty() && contacts_.rbegin()->first < stored.key
                  ? contacts_.end()
                  : contacts_.lower_bound(stored.key);
  if (kept != contacts_.end() && kept->first == stored.key) {
    // A key that is already there is replaced, so its old version leaves the tallies first and the
    // contact is not counted twice.
    Tally(QsoOf(kept->second), -1);
    kept->second = Packed(stored.number, stored.qso);
  } else {
    kept = contacts_.emplace_hint(kept, stored.key, Packed(stored.number, stored.qso));
  }
  Tally(stored.qso, +1);
  const auto place = static_cast<size_t>(stored.number);
  // Gaps are filled with end(): for record 7 in an index of 5 slots, it grows to 8, and 5 and 6
  // stay empty. Map iterators remain valid while other contacts come and go, so they can be stored
  // here.
  if (place >= by_number_.size()) by_number_.resize(place + 1, contacts_.end());
  by_number_[place] = kept;
}

void TContest::Forget(const StoredQso& stored) {
  // The kept version is taken off, not the caller's copy, whose points or dupe mark may be out of
  // date.
  if (const auto old = contacts_.find(stored.key); old != contacts_.end()) Tally(QsoOf(old->second), -1);
  // The slot is emptied along with the erase below, since it would otherwise hold an iterator to
  // an entry that is gone.
  if (const auto place = static_cast<size_t>(stored.number); place < by_number_.size())
    by_number_[place] = contacts_.end();
  contacts_.erase(stored.key);
}

void TContest::PutMarks(const std::vector<StoredQso>& marked) {
  if (marked.empty()) return;
  // Memory follows only where the write to the log succeeded, and one flush after the loop serves
  // all the marks.
  for (const StoredQso& stored : marked)
    if (log_->PutQsoAt(stored.number, stored.qso)) Keep(stored);
  log_->Flush();
}

void TContest::ForEachContact(const std::function<void(const StoredQso&)>& visit) const {
  for (const auto& entry : contacts_) visit(Unpacked(entry));
}

std::vector<StoredQso> TContest::Contacts() const {
  std::vector<StoredQso> all;
  all.reserve(contacts_.size());
  for (const auto& entry : contacts_) all.push_back(Unpacked(entry));
  return all;
}

std::vector<StoredQso> TContest::LatestContacts(size_t count) const {
  auto first = contacts_.end();
  // Steps back from the end, so the cost depends on `count` and not on the length of the log; the
  // second loop then copies forward in time order.
  for (size_t taken = 0; taken < count && first != contacts_.begin(); ++taken) --first;
  std::vector<StoredQso> latest;
  latest.reserve(count);
  for (auto it = first; it != contacts_.end(); ++it) latest.push_back(Unpacked(*it));
  return latest;
}

std::optional<StoredQso> TContest::ContactAt(RecordNumber number) const {
  const auto place = static_cast<size_t>(number);
  if (place >= by_number_.size() || by_number_[place] == contacts_.end()) return std::nullopt;
  // When Keep replaces a contact under the same key but with another record number, the old slot
  // still points to that entry; this test keeps the old number from finding it.
  if (by_number_[place]->second.number != number) return std::nullopt;
  return Unpacked(*by_number_[place]);
}

TContest::KeptQso TContest::Packed(RecordNumber number, const TQsoRecord& qso) {
  KeptQso kept{.number = number};
  const std::string bytes = EncodeQso(qso);
  // Exactly kQsoRecordSize characters are copied, so EncodeQso must give at least that many.
  std::copy_n(bytes.begin(), kept.bytes.size(), kept.bytes.begin());
  return kept;
}

TQsoRecord TContest::QsoOf(const KeptQso& kept) {
  // Bytes that do not decode give a default record instead of an error.
  return DecodeQso({kept.bytes.data(), kept.bytes.size()}).value_or(TQsoRecord{});
}

StoredQso TContest::Unpacked(const KeptQsos::value_type& entry) {
  return {entry.second.number, entry.first, QsoOf(entry.second)};
}

void TContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  qso.Call = Cut(Trim(call), kCallLength);
  // A call worked before brings its last exchange along as the received QTH; for a new call the
  // field is left alone.
  if (dupes_.Find(qso.Call)) qso.RecdQth = dupes_.LastExchange(qso.Call);
  if (const std::optional<TCountryRec> country = CountryOf(qso)) qso.Country = country->MainPrefix;
}

bool TContest::CallAllowed(const TQsoRecord& qso) const {
  // The test is per band: a call worked on 20 m is still allowed on 40 m.
  return !dupes_.WorkedOnBand(Trim(qso.Call), qso.Band);
}

MultiplierView TContest::DescribeMultiplier(const TQsoRecord& qso) {
  MultiplierView view;
  const int16_t index = country_->Lookup(qso);
  if (index == kUnknownCountry) return view;
  view.label = view.bearing_key = country_->Current().MainPrefix;
  // The marks are read by the index from Lookup, and reading them marks nothing as worked.
  for (Band band : kBands) view.worked[band] = country_->IsWorked(index, band);
  return view;
}

// --- The windows. ---

void TContest::CreateWindows() {
  // The headings come first because the bottom window is given a plain pointer to them; they are
  // declared before it in the class and so outlive it.
  beam_headings_ = CreateBeamHeadings(env_.files, env_.settings, env_.notices);
  friend_file_ = OpenFriendFile(env_);
  rate_win_ = std::make_unique<TRateWin>(env_.ui, env_.settings, env_.clock, env_.trace);
  score_win_ = std::make_unique<TScoreWin>(env_.ui, env_.settings, env_.notices);
  top_win_ = std::make_unique<TTopWin>(env_.ui, dupes_);
  bot_win_ = std::make_unique<TBotWin>(env_.ui, *this, beam_headings_.get());
}

void TContest::ShowStored(const TQsoRecord& qso, DateTime logged, bool from_network) {
  // A contact from another station changes the score but leaves the operator's call windows alone
  // and adds nothing to the rate.
  if (!from_network) {
    top_win_->Show(qso.Call);
    bot_win_->Show(qso);
    rate_win_->AddEvent(logged);
  }
  score_win_->Update(score_);
  rate_win_->Update();
}

}  // namespace zebu
