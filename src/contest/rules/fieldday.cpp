/*
 * Logs contacts in which W and VE stations count by section and others by country, each once per
 * band. The record has no field of its own for the precedence, so it travels in Comments, while
 * RecdQth carries the section; entry screen, missing-field check and log line all rely on this.
 * CallEntered guesses both from the call, MarkMults enters the contact in one of the two lists,
 * and CountMults reads the lists back for the summaries. A fresh pass over the log has to begin
 * with ClearMults, or stations already marked would no longer count as new.
 */
#include "contest/rules/fieldday.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/checksheets.h"
#include "host/text.h"

namespace zebu {
namespace {

// Columns are 1-based and follow the heading in EntryLines: Prc at 22 is the Comments field, Sec
// at 26 is RecdQth.
constexpr std::array<EntryField, 7> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "!!!", QsoField::Comments},
    {26, "!!!", QsoField::RecdQth},
    {30, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {36, "X", QsoField::Dupe, EntryKind::YesNo},
}};

}  // namespace

TFieldDayContest::TFieldDayContest(const ContestEnvironment& environment)
    : TContest(environment, Contest::FieldDay), w_districts_(CCountry::ReduceCall) {}

// A Canadian's section is guessed from its call, over what an earlier contact gave.
void TFieldDayContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  qso.Call = Cut(Trim(call), kCallLength);
  // The earlier exchange goes in first so that the guess for a Canadian further down can replace
  // it.
  if (Dupes().Find(qso.Call)) qso.RecdQth = Dupes().LastExchange(qso.Call);
  const std::optional<TCountryRec> country = CountryOf(qso);
  // An unknown country ends the work here, so such a call gets no precedence filled in either.
  if (!country) return;
  qso.Country = country->MainPrefix;
  if (IsCanada(qso))
    qso.RecdQth = Cut(TSectionTable::VeSectionOfCall(qso.Call, {.w = &w_districts_}), kQthLength);
  // A precedence found for the call replaces what Comments held; an empty answer leaves the
  // operator's text alone.
  if (const std::string precedence = precedences_.PrecedenceOf(qso.Call); !precedence.empty())
    qso.Comments = precedence;
}

std::string TFieldDayContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  if (qso.Comments.empty()) missing.emplace_back("Precident");
  // Only W and VE stations owe a section; for others the precedence alone completes the contact.
  if (IsWorVe(qso) && qso.RecdQth.empty()) missing.emplace_back("Section");
  return Join(missing, ",");
}

void TFieldDayContest::MarkMults(TQsoRecord& qso) {
  if (IsWorVe(qso)) {
    // Cleared explicitly, since the record may carry a flag from an earlier marking. W and VE are
    // not entered in the country list here, so they do not raise the DX count.
    qso.CountryMult = false;
    qso.QthMult = sections_.MarkIfNew(qso.RecdQth, qso.Band);
  } else {
    qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  }
}

void TFieldDayContest::ClearMults() {
  // The remembered precedences go together with the sections, so nothing from the previous pass
  // fills in new contacts.
  precedences_.Clear();
  sections_.Clear();
}

void TFieldDayContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Qths[band] = sections_.Count(band);
    counters.Countries[band] = Countries().CountOnBand(band);
  }
  SumBands({&counters.Qths, &counters.Countries});
}

std::string TFieldDayContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ");
}

EntryLayout TFieldDayContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Prc Sec Mults Dupe"};
}

MultiplierView TFieldDayContest::DescribeMultiplier(const TQsoRecord& qso) {
  // The order matters: && stops at an unknown country, and Current() refers to the lookup just
  // made.
  const bool w_or_ve = Countries().Lookup(qso) != kUnknownCountry &&
                       (Countries().Current().MainPrefix == "W" || Countries().Current().MainPrefix == "VE");
  const int section = sections_.IndexOf(qso.RecdQth);
  // Index 0 means the section is not in the list. In that case, and for every country but W and
  // VE, the base describes the contact instead.
  if (!w_or_ve || section == 0) return TContest::DescribeMultiplier(qso);
  MultiplierView view;
  view.label = qso.RecdQth;
  // Only reads the list, so looking at a contact does not use up its multiplier.
  for (Band band : kBands) view.worked[band] = sections_.IsWorked(section, band);
  return view;
}

namespace {

class TFieldDayColumns : public LogColumns {
 public:
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override {
    std::string line =
        fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
    line += PadRight(qso.Call, 12) + " ";
    // Three characters of the precedence padded to four always leave a blank before the section.
    line += PadRight(Cut(qso.Comments, 3), 4) + PadRight(qso.RecdQth, 3) + " ";
    line += fmt::format("{}9 ", qso.RecdRs);
    line += PadRight(qso.Country, 5) + " ";
    line += qso.CountryMult ? " C " : "   ";
    line += qso.QthMult ? " Q " : "   ";
    if (qso.Dupe) line += "-DUPE-";
    // The same 79-character limit as on a full log line: 80 characters lose one, 79 stay whole.
    return line.size() >= 80 ? line.substr(0, 79) : line;
  }
  std::string_view LogHeader() const override {
    return "Band Date Time Call         Prc Sec Rst Cntry Mults";
  }
  std::vector<std::string> PageFooter(int page_number, const PageTotals& /*totals*/) const override {
    return {fmt::format("Page {:<2}", page_number)};
  }
};

const TFieldDayColumns kColumns;

// Holds pointers into counts, ordered as QSOs, Sec, DX in the headings, and must not outlive it.
CountColumns TableColumns(const TCounters& counts) { return {&counts.Qsos, &counts.Qths, &counts.Countries}; }

}  // namespace

const LogColumns& TFieldDayContest::Columns() const { return kColumns; }

std::vector<std::string> TFieldDayContest::SummaryBandTable() const {
  return CountTable("Band    QSOs   Sec    DX", TableColumns(Counts()), std::string(32, '-'));
}

void TFieldDayContest::ShowScoreSummary() {
  ShowScoreWindow("ARRL Field Day Summary",
                  CountTable("Band    QSOs   Sec    DX", TableColumns(Counts()), "----    ----  ----  ----"));
}

void TFieldDayContest::WriteReports() {
  TContest::WriteReports();
  PrintListSheet(sections_, "SEC");
}

void TFieldDayContest::ShowMultSheet() { ShowListSheet(Env().ui, sections_); }

void TFieldDayContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {{"Precident", EditKind::Precedence}, {"Section", EditKind::Code}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TFieldDayContest::ClickedWordKinds() const {
  using enum WordKind;
  // Static storage keeps the array alive behind the returned span.
  static constexpr WordKind kKinds[] = {Call, Class, Section};
  return kKinds;
}

// A clicked class has no list to be checked against and gets null, as a call does.
const TMultList* TFieldDayContest::ClickedWordList(WordKind kind) const {
  return kind == WordKind::Section ? &sections_ : nullptr;
}

}  // namespace zebu
