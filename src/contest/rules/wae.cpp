/*
 * Scores a contest from countries weighted by band and from QTC lines, and passes the operator's
 * QTC commands on to the two files that hold those lines. CallEntered finds a contact's country
 * and MarkMults flags it as a multiplier; CountMults then adds the QTC lines per band and ScoreOf
 * multiplies the two sides. Either QTC file may be absent, so its pointer is tested before use.
 * The listing reads the same files: BeginListing gathers the lines of the whole log before
 * FormatLogLine and CountOnPage ask for them.
 */
#include "contest/rules/wae.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "host/text.h"
#include "tui/form.h"

namespace zebu {
namespace {

// The first number of an entry is its screen column and has to agree with the heading in
// EntryLines: the call starts at 9, where "Callsign" stands. Times run to 86399, the last second
// of a day.
constexpr std::array<EntryField, 9> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 9999},
    {27, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {30, "9999", QsoField::SentSerial, EntryKind::ZeroPadded, 0, 9999},
    {35, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {41, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {45, "X", QsoField::Dupe, EntryKind::YesNo},
}};

// Indexed by band. Ten countries on the first band weigh 40, ten on the last 20.
constexpr PerBand<int64_t> kBandWeights = {4, 3, 2, 2, 2};

}  // namespace

// --- The listing. ---

std::string TWaeColumns::FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const {
  // The 9 after each RS is literal text: the log keeps two digits, so 59 is shown as 599. Serials
  // are padded to four digits, 7 as 0007.
  std::string line = fmt::format("{} {}{}{} {}9 {} {}9 {} {} {}{}", kBandNames[qso.Band], date_text,
                                 FormatTime(" hhmm ", qso.Time), PadRight(qso.Call, 12), qso.SentRs,
                                 PadLeft(std::to_string(qso.SentSerial), 4, '0'), qso.RecdRs,
                                 PadLeft(std::to_string(qso.RecdSerial), 4, '0'), PadRight(qso.Country, 5),
                                 qso.CountryMult ? " C " : "   ", qso.Points);
  if (qso.Dupe) line += "-DUPE";
  const Lines lines = LinesOf(qso);
  if (lines.sent > 0) line += fmt::format("  {}S", lines.sent);
  if (lines.received > 0) line += fmt::format("  {}R", lines.received);
  return line;
}

// Starts from an empty map, so nothing of an earlier listing remains. An absent file is replaced
// by a vector of zeros as long as contacts, which lets the loop index both vectors without a test.
void TWaeColumns::BeginListing(const std::vector<TQsoRecord>& contacts) const {
  lines_.clear();
  const std::vector<int> sent = sent_ ? sent_->LinesByContact(contacts) : std::vector<int>(contacts.size());
  const std::vector<int> received =
      received_ ? received_->LinesByContact(contacts) : std::vector<int>(contacts.size());
  for (size_t i = 0; i < contacts.size(); ++i) {
    if (sent[i] == 0 && received[i] == 0) continue;
    const TQsoRecord& qso = contacts[i];
    Lines& kept = lines_[{qso.Date, qso.Time.count(), qso.Call}];
    kept.sent += sent[i];
    kept.received += received[i];
  }
}

TWaeColumns::Lines TWaeColumns::LinesOf(const TQsoRecord& qso) const {
  // A find rather than operator[], which would add an empty entry for a contact without lines.
  const auto found = lines_.find({qso.Date, qso.Time.count(), qso.Call});
  return found == lines_.end() ? Lines{} : found->second;
}

std::string_view TWaeColumns::LogHeader() const {
  return "Band Date Time Call         RST Ser# RST Ser# Ctry  Mt Pt Qtc";
}

// A dupe is left out of the contact count, but QTC lines credited to it still go into the page
// sums.
void TWaeColumns::CountOnPage(const TQsoRecord& qso, PageTotals& totals) const {
  if (qso.CountryMult) ++totals[kCountries];
  if (!qso.Dupe) ++totals[kContacts];
  totals[kPoints] += qso.Points;
  const Lines lines = LinesOf(qso);
  totals[kSent] += lines.sent;
  totals[kReceived] += lines.received;
}

std::vector<std::string> TWaeColumns::PageFooter(int page_number, const PageTotals& totals) const {
  return {"", fmt::format("Page {:<2}        QSO's={}   Mult's={}   QTC's(tx)={}   QTC's(rx)={}", page_number,
                          totals[kContacts], totals[kCountries], totals[kSent], totals[kReceived])};
}

// --- The contest. ---

TWaeContest::TWaeContest(const ContestEnvironment& environment) : TContest(environment, Contest::Wae) {
  const std::string stem = QtcStem(environment.log_base_name);
  send_ = TQtcSFile::Init(stem + "S", Env(), *this);
  recv_ = TQtcRObj::Init(stem + "R", Env());
  // The columns keep raw pointers to the two files, so they are made after them. As columns_ is
  // declared after send_ and recv_, it is also destroyed before them.
  columns_ = std::make_unique<TWaeColumns>(send_.get(), recv_.get());
}

TWaeContest::~TWaeContest() = default;

// The marks are put right at every start, whatever happened to the log or the groups since, with no pass
// over the log of their own.
void TWaeContest::ContactLoaded(const StoredQso& stored) {
  if (send_ && send_->MayChange(stored.qso)) loaded_marks_.push_back(stored);
}

void TWaeContest::AfterLoad() {
  // The exchange hands the collected contacts over and leaves loaded_marks_ empty. The recount
  // follows the correction of the marks.
  if (send_) send_->SyncMarks({}, std::exchange(loaded_marks_, {}));
  Recount();
}

// A null logged means that no newly logged contact is behind the change, so the shortcut below is
// passed over and the marks are synchronised. A new contact needs that when it already bears a
// mark or a stored line names it.
void TWaeContest::AfterChange(const StoredQso* logged) {
  if (!send_) return;
  // A contact just logged is named by no stored line nearly always, and then nothing needs a look.
  if (logged && logged->qso.RecdQth.empty() && !send_->Names(logged->qso)) return;
  send_->SyncMarks();
}

void TWaeContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  // Only the call and its country: the received QTH field holds the contact's QTC group, not an exchange.
  qso.Call = Cut(Trim(call), kCallLength);
  if (const std::optional<TCountryRec> country = CountryOf(qso)) qso.Country = Cut(country->MainPrefix, 5);
}

std::string TWaeContest::MissingFields(const TQsoRecord& qso) const {
  return qso.RecdSerial == 0 ? "Serial #" : "";
}

// The mark that a contact was sent in a QTC (RecdQth) is left alone: it must survive an edit and a restart.
void TWaeContest::MarkMults(TQsoRecord& qso) {
  qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  qso.QthMult = false;
}

// The country is looked up as for other contacts, but the result is dropped: a station at sea
// brings no multiplier.
void TWaeContest::MarkAtSea(TQsoRecord& qso) {
  Countries().MarkCountry(qso, qso.Band);
  qso.CountryMult = false;
}

void TWaeContest::AnnounceMults(const TQsoRecord& qso) {
  if (!Env().settings.GetBool("PutMsgs", "Profile", true) || qso.Dupe || IsMaritimeMobile(qso.Call)) return;
  // Current() below describes the country found by this lookup, so the lookup has to come first.
  const int16_t index = Countries().Lookup(qso);
  if (index == kUnknownCountry) return;
  const std::string prefix = Countries().Current().MainPrefix;
  if (!Countries().IsWorked(index, qso.Band) && prefix != "W" && prefix != "VE")
    Env().notices.PutString(fmt::format("{}-DX {}", inband::kHighlight, inband::kNormal));
}

// QTC counts come from the files, not from the contacts, and an absent file counts as zero.
// SumBands goes last, once the figures of each band are in place.
void TWaeContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Countries[band] = Countries().CountOnBand(band);
    counters.Qtcs[band] =
        (send_ ? send_->LinesPerBand()[band] : 0) + (recv_ ? recv_->LinesPerBand()[band] : 0);
  }
  SumBands({&counters.Countries, &counters.Qtcs, &counters.Dupes});
}

// With 10 countries on the first band and 5 on the third, weighted is 4*10 + 2*5 = 50; 100 points
// and 30 QTC lines then give 50 * 130 = 6500. Without a country the score is 0.
int64_t TWaeContest::ScoreOf(const TCounters& counters) const {
  int64_t weighted = 0;
  for (Band band : kBands) weighted += kBandWeights[band] * counters.Countries[band];
  return weighted * (counters.Points.Total() + counters.Qtcs.Total());
}

EntryLayout TWaeContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Ser# RS Ser# Mults Pts Dupe"};
}

std::vector<std::string> TWaeContest::BandTable(const TCounters& counters, bool wide_total) {
  std::vector<std::string> lines = {"Band    QSOs   Pts  QTCs Mults"};
  for (Band band : kBands)
    lines.push_back(fmt::format("{:<6}{:>6}{:>6}{:>6}{:>6}", kBandNames[band], counters.Qsos[band],
                                counters.Points[band], counters.Qtcs[band], counters.Countries[band]));
  lines.push_back("-----   ----  ----  ----  ----");
  // The inner braces take the column width from the last argument, 7 or 6.
  lines.push_back(fmt::format("Total {:>6}{:>6}{:>6}{:>{}}", counters.Qsos.Total(), counters.Points.Total(),
                              counters.Qtcs.Total(), counters.Countries.Total(), wide_total ? 7 : 6));
  return lines;
}

std::vector<std::string> TWaeContest::SummaryBandTable() const { return BandTable(Counts(), false); }

void TWaeContest::WriteReports() {
  TContest::WriteReports();
  Env().notices.ShowMessage("Preparing: WAE QTC Reports");
  if (recv_) recv_->WriteReport(), recv_->WriteSummary();
  if (send_) send_->WriteReport(), send_->WriteSummary();
}

// The QTC lines are counted again first: they change outside the contacts.
void TWaeContest::ShowScoreSummary() {
  Recount();
  const TCounters& counters = Counts();
  std::vector<std::string> lines = BandTable(counters, true);
  lines.push_back(RatioLine(Score(), counters.Qsos.Total(), counters.Countries.Total()));
  ShowScoreWindow("WAEDC Score Summary", lines);
}

void TWaeContest::ShowAvailableQtcs(std::string_view call) {
  if (QtcSendFile()) QtcSendFile()->ShowAvailable(std::string(call), QtcRecvFile());
}

// Works on a scratch record, so no contact of the caller is touched. A call of unknown country is
// reported as not of the own continent.
bool TWaeContest::SameContinent(std::string_view call) {
  TQsoRecord scratch;
  scratch.Call = Cut(Trim(call), kCallLength);
  if (Countries().Lookup(scratch) == kUnknownCountry) return false;
  return Countries().Current().Continent == Countries().OwnContinent();
}

void TWaeContest::SendQtc(std::string_view call, Band band, QtcScreens& screens) {
  if (!send_) return;
  const std::string station(call);
  const bool same = !Trim(station).empty() && SameContinent(station);
  // The file runs the exchange and calls back for the screen. The lambda captures by reference, so
  // it must not be kept beyond this call.
  send_->SendQtc(station, band, same, recv_.get(), [&](TQtcSendRec& group, std::string_view refusal) {
    return screens.SendScreen(group, refusal);
  });
  ShowChange();
}

void TWaeContest::ReceiveQtc(std::string_view call, Band band, QtcScreens& screens) {
  if (!recv_) return;
  const std::string station(call);
  const bool same = !Trim(station).empty() && SameContinent(station);
  recv_->ReceiveQtc(station, band, same, send_.get(),
                    [&](TQtcRecvRec& group) { return screens.ReceiveScreen(group); });
  ShowChange();
}

void TWaeContest::EditSentQtcs(QtcScreens& screens) {
  if (!send_) return;
  send_->EditScreen(screens);
  ShowChange();
}

void TWaeContest::EditReceivedQtcs(QtcScreens& screens) {
  if (!recv_) return;
  recv_->EditScreen(screens);
  ShowChange();
}

void TWaeContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {{"Rec'd Ser#", EditKind::Serial}, {"Comments", EditKind::Comments}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TWaeContest::ClickedWordKinds() const {
  using enum WordKind;
  // Static, because the returned span still points into the array after the method has returned.
  static constexpr WordKind kKinds[] = {Call, Serial};
  return kKinds;
}

}  // namespace zebu
