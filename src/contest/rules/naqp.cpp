/*
 * Runs a contest whose exchange is an operator name and a state or province, with the name kept in
 * Comments and the place in RecdQth. CallEntered prefills both from the call where it can,
 * ExchangeEntered brings a province into its standard form, and MarkMults then marks the state,
 * province or country on the contact's band. CountMults and ScoreOf work from those marks, while
 * AnnounceMults and DescribeMultiplier only look them up. TNaqpColumns prints the flags that
 * marking left in the record.
 */
#include "contest/rules/naqp.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/checksheets.h"
#include "core/log/entryline.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

// The columns are counted from 1 and match the heading in EntryLines: Name at 22, Qth at 33, Cntry
// at 37. A field that is moved or widened needs the same change in that text.
constexpr std::array<EntryField, 9> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "!!!!!!!!!!", QsoField::Comments},
    {33, "!!!", QsoField::RecdQth},
    {37, "XXXXX", QsoField::Country},
    {43, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {49, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {53, "X", QsoField::Dupe, EntryKind::YesNo},
}};

// The page totals of the footer.
constexpr size_t kContacts = 0, kQthMarks = 1, kCountryMarks = 2;

// The columns of the band tables.
CountColumns TableColumns(const TCounters& counts) {
  // The order has to follow the headings in SummaryBandTable: QSOs, Pts, QTH, DX.
  return {&counts.Qsos, &counts.Points, &counts.Qths, &counts.Countries};
}

constexpr EditRow kEditRows[] = {{"State/Prov", EditKind::Code}, {"Op Name", EditKind::OpName}};

}  // namespace

TNaqpContest::TNaqpContest(const ContestEnvironment& environment)
    : TContest(environment, Contest::Naqp), ve_districts_(CCountry::ReduceCall) {}

void TNaqpContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  // The base goes first, as the steps below work on qso.Call and not on the raw call.
  TContest::CallEntered(call, qso);
  // Only a call found among the earlier contacts gets its name filled in; this replaces whatever
  // Comments held.
  if (Dupes().Find(qso.Call)) qso.Comments = names_.NameOf(qso.Call);
  // For Canada the call itself points to the province. The result replaces RecdQth and is cut to
  // the field's length.
  if (IsCanada(qso))
    qso.RecdQth = Cut(provinces_.ProvinceOfCall(qso.Call, {.ve = &ve_districts_}), kQthLength);
}

// "VE3" or "PQ" is kept as the province's code, as the entry file wants it.
void TNaqpContest::ExchangeEntered(TQsoRecord& qso) {
  if (IsCanada(qso)) qso.RecdQth = Cut(provinces_.FixText(qso.RecdQth), kQthLength);
}

std::string TNaqpContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  // The name is required from everybody, the QTH only from the USA and Canada. An American contact
  // with neither gives "Name,QTH".
  if (Trim(qso.Comments).empty()) missing.emplace_back("Name");
  if (qso.RecdQth.empty() && (IsUsa(qso) || IsCanada(qso))) missing.emplace_back("QTH");
  return Join(missing, ",");
}

void TNaqpContest::NoteContact(const TQsoRecord& qso) { names_.Remember(qso.Call, qso.Comments); }

void TNaqpContest::MarkMults(TQsoRecord& qso) {
  const std::optional<TCountryRec> country = CountryOf(qso);
  // Without a known country nothing is marked, and the flags in the record stay as they were.
  if (!country) return;
  const std::string prefix = Trim(country->MainPrefix);
  // W and VE lie in North America but count through their states and provinces below. XE counts as
  // a country here; DL, in Europe, does not.
  const bool north_american_dx = Trim(country->Continent) == "NA" && prefix != "W" && prefix != "VE";
  // Hawaii counts as a country of its own, though it lies in Oceania.
  if (north_american_dx || prefix == "KH6") qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  if (IsUsa(qso)) qso.QthMult = states_.MarkIfNew(qso.RecdQth, qso.Band);
  if (IsCanada(qso)) qso.QthMult = provinces_.MarkIfNew(qso.RecdQth, qso.Band);
}

// The names go too: they come back only through NoteContact, as the contacts are noted again.
void TNaqpContest::ClearMults() {
  states_.Clear();
  provinces_.Clear();
  names_.Clear();
}

void TNaqpContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    // States and provinces are two lists but one figure: 30 states and 8 provinces on a band make
    // 38 QTHs.
    counters.Qths[band] = states_.Count(band) + provinces_.Count(band);
    counters.Countries[band] = Countries().CountOnBand(band);
  }
  // The sums are taken after the loop, once the figures of the bands are set.
  SumBands({&counters.Qths, &counters.Countries, &counters.Dupes});
}

int64_t TNaqpContest::ScoreOf(const TCounters& counters) const {
  // 40 QTHs and 5 countries with 200 points give 45 * 200 = 9000.
  return (counters.Qths.Total() + counters.Countries.Total()) * counters.Points.Total();
}

std::string TNaqpContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ");
}

EntryLayout TNaqpContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Name       Qth Cntry Mults Pts Dupe"};
}

void TNaqpContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  const int16_t index = Countries().Lookup(qso);
  if (index == kUnknownCountry) return;
  const std::string prefix = Trim(Countries().Current().MainPrefix);
  if (prefix != "W" && prefix != "VE" && !Countries().IsWorked(index, qso.Band)) Announce("-DX ");
  if (prefix == "W") {
    // Index 0 means that the text is not in the list, so an empty or mistyped QTH announces
    // nothing.
    const int state = states_.IndexOf(qso.RecdQth);
    if (state != 0 && !states_.IsWorked(state, qso.Band)) Announce("-US ");
  }
  if (prefix == "VE") {
    const int province = provinces_.IndexOf(qso.RecdQth);
    if (province != 0 && !provinces_.IsWorked(province, qso.Band)) Announce("-VE ");
  }
  Countries().ClearCurrent();
}

// Shows the state or province when RecdQth names one that fits the country of the call, and
// otherwise leaves the view to the base class. An unknown country gives an empty prefix, which
// also ends at the base class.
MultiplierView TNaqpContest::DescribeMultiplier(const TQsoRecord& qso) {
  const int16_t index = Countries().Lookup(qso);
  const std::string prefix = index == kUnknownCountry ? "" : Trim(Countries().Current().MainPrefix);
  const auto of_list = [&qso](const TMultList& list, std::string_view key) {
    MultiplierView view;
    const int item = list.IndexOf(qso.RecdQth);
    view.label = list.Code(item);
    // The key joins the country's prefix and the list's code, so a state with the code TX gives
    // "W-TX".
    view.bearing_key = std::string(key) + "-" + view.label;
    for (Band band : kBands) view.worked[band] = list.IsWorked(item, band);
    return view;
  };
  if (prefix == "W" && TUsStateList::StateIndex(qso.RecdQth) != 0) return of_list(states_, "W");
  if (prefix == "VE" && provinces_.IndexOf(qso.RecdQth) != 0) return of_list(provinces_, "VE");
  return TContest::DescribeMultiplier(qso);
}

std::vector<std::string> TNaqpContest::SummaryBandTable() const {
  std::vector<std::string> lines =
      CountTable("Band    QSOs   Pts   QTH    DX", TableColumns(Counts()), std::string(32, '-'));
  return lines;
}

void TNaqpContest::WriteReports() {
  TContest::WriteReports();
  PrintListSheet(states_, "USA", &provinces_);
}

void TNaqpContest::ShowScoreSummary() {
  std::vector<std::string> lines = SummaryBandTable();
  // Replaces one line of the finished table for the window, so CountTable must return at least
  // seven lines. Check this index when the layout of the table changes.
  lines[6] = "----    ----  ----  ----  ----";
  const TCounters& counts = Counts();
  lines.push_back(RatioLine(Score(), counts.Qsos.Total(), counts.Countries.Total() + counts.Qths.Total()));
  ShowScoreWindow("NAQP Score Summary", lines);
}

void TNaqpContest::EditQsoFields(Form& form, TQsoRecord& qso) { AddEditRows(form, qso, kEditRows); }

std::string TNaqpContest::EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const {
  // Cuts first and pads after, so that each column has exactly its width and a long name cannot
  // shift the columns behind it.
  const auto pad = [](std::string_view text, size_t width) { return PadRight(Cut(text, width), width); };
  // The sent name comes from the settings, not from the record, with YOUR-NAME as the fallback; it
  // fills 11 places.
  return EntryFileLineNarrowHead(qso, own_call) +
         pad(Env().settings.GetString("NAQPNAME", "Profile", "YOUR-NAME"), 11) + pad(qso.SentQth, 3) + " " +
         EntryColumn(qso.Call, 11) + pad(qso.Comments, 10) + " " + pad(qso.RecdQth, 3);
}

void TNaqpContest::ShowMultSheet() { ShowUsVeSheet(Env().ui, Number(), states_, &provinces_); }

// --- The listing. ---

std::string TNaqpColumns::FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const {
  std::string line = fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
  line += PadRight(qso.Call, 12) + " ";
  // Cut to 10 and padded to 11, so at least one blank parts even the longest name from the QTH.
  line += PadRight(Cut(qso.Comments, 10), 11);
  line += PadRight(qso.RecdQth, 3) + " ";
  line += PadRight(qso.Country, 5) + " ";
  line += qso.CountryMult ? "C " : "  ";
  line += qso.QthMult ? "Q  " : "   ";
  line += std::to_string(qso.Points);
  if (qso.Dupe) line += "-DUPE";
  return line;
}

std::string_view TNaqpColumns::LogHeader() const {
  return "Band Date Time Call         Name       QTH Cntry Mult Pt";
}

void TNaqpColumns::CountOnPage(const TQsoRecord& qso, PageTotals& totals) const {
  // These indexes have to be the ones PageFooter reads. Multiplier marks are counted for each
  // contact that carries them, the contact itself only if it is no dupe.
  if (qso.CountryMult) ++totals[kCountryMarks];
  if (qso.QthMult) ++totals[kQthMarks];
  if (!qso.Dupe) ++totals[kContacts];
}

std::vector<std::string> TNaqpColumns::PageFooter(int page_number, const PageTotals& totals) const {
  return {fmt::format("Page {:<2}  SubTotal-QSO = {}  SubTotal-Qth = {}  SubTotal-Cty = {}", page_number,
                      totals[kContacts], totals[kQthMarks], totals[kCountryMarks])};
}

std::span<const WordKind> TNaqpContest::ClickedWordKinds() const {
  using enum WordKind;
  static constexpr WordKind kKinds[] = {Call, State, Province, Name};
  return kKinds;
}

const TMultList* TNaqpContest::ClickedWordList(WordKind kind) const {
  // Provinces are the only kind for which a list is handed out; the pointer is to a member and is
  // valid as long as the contest lives.
  return kind == WordKind::Province ? &provinces_ : nullptr;
}

}  // namespace zebu
