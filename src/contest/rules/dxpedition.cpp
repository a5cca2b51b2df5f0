/*
 * Turns a contact into per-band multiplier marks and a log line while the score stays 0.
 * CallEntered completes the record, then MarkMults tests it against the country, state and
 * province lists and leaves its answers in two flags, which the entry screen and the log line
 * later print. Marking changes the lists, so the first of two equal contacts on a band gets the
 * flag, and going through a log again has to start from ClearMults. CountMults reads the same
 * lists to fill the counts behind both summaries.
 */
#include "contest/rules/dxpedition.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/checksheets.h"
#include "host/text.h"

namespace zebu {
namespace {

// The first number is the 1-based screen column and has to agree with the heading in EntryLines:
// the call starts at 9, is 12 wide and leaves one blank before Qth at 22.
constexpr std::array<EntryField, 8> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "!!!", QsoField::RecdQth},
    {26, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {29, "XXXXXXXXXXXXXXX", QsoField::Comments},
    {45, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {51, "X", QsoField::Dupe, EntryKind::YesNo},
}};

}  // namespace

TDxPeditionContest::TDxPeditionContest(const ContestEnvironment& environment)
    : TContest(environment, Contest::DxPedition), w_districts_(CCountry::ReduceCall) {}

void TDxPeditionContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  // The base must run first, because the next step reads the record (qso.Call and its country) and
  // not the call argument.
  TContest::CallEntered(call, qso);
  // This replaces whatever QTH the record held for a Canadian; w_districts_ only helps to read the
  // call and gets no mark, so ClearMults can leave it out.
  if (IsCanada(qso)) qso.RecdQth = Cut(provinces_.ProvinceOfCall(qso.Call, {.w = &w_districts_}), kQthLength);
}

// Every country counts, W and VE too; the received text is taken as it stands.
void TDxPeditionContest::MarkMults(TQsoRecord& qso) {
  qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  if (IsUsa(qso)) qso.QthMult = states_.MarkIfNew(qso.RecdQth, qso.Band);
  if (IsCanada(qso)) qso.QthMult = provinces_.MarkIfNew(qso.RecdQth, qso.Band);
}

void TDxPeditionContest::ClearMults() {
  states_.Clear();
  provinces_.Clear();
}

void TDxPeditionContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    // States and provinces share one QTH column: 12 states and 3 provinces on a band show as 15.
    counters.Qths[band] = states_.Count(band) + provinces_.Count(band);
    counters.Countries[band] = Countries().CountOnBand(band);
  }
  SumBands({&counters.Qths, &counters.Countries});
}

std::string TDxPeditionContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ");
}

EntryLayout TDxPeditionContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Qth RS Comment         Mults Dupe"};
}

namespace {

class TDxPeditionColumns : public LogColumns {
 public:
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override {
    std::string line =
        fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
    line += PadRight(qso.Call, 12) + " ";
    line += fmt::format("{}9 {} ", qso.RecdRs, PadRight(qso.RecdQth, 3));
    line += PadRight(qso.Country, 5) + " ";
    line += qso.CountryMult ? " C " : "   ";
    line += qso.QthMult ? " Q " : "   ";
    if (qso.Dupe) line += "-DUPE-";
    line += qso.Comments;
    // A line is held to 79 characters. Comments come last so that they are what a long line loses
    // first.
    return line.size() >= 80 ? line.substr(0, 79) : line;
  }
  std::string_view LogHeader() const override {
    return "Band Date Time Call         RST QTH Cntry Cty QTH Comments";
  }
  std::vector<std::string> PageFooter(int page_number, const PageTotals& /*totals*/) const override {
    return {fmt::format("Page {:<2}", page_number)};
  }
};

const TDxPeditionColumns kColumns;

// The result points into counts and must not outlive it; the order follows the QSOs, QTH, DX
// headings.
CountColumns TableColumns(const TCounters& counts) { return {&counts.Qsos, &counts.Qths, &counts.Countries}; }

}  // namespace

const LogColumns& TDxPeditionContest::Columns() const { return kColumns; }

std::vector<std::string> TDxPeditionContest::SummaryBandTable() const {
  return CountTable("Band    QSOs   QTH    DX", TableColumns(Counts()), std::string(32, '-'));
}

void TDxPeditionContest::ShowScoreSummary() {
  ShowScoreWindow("DxPedition Summary",
                  CountTable("Band    QSOs   QTH    DX", TableColumns(Counts()), "----    ----  ----  ----"));
}

void TDxPeditionContest::WriteReports() {
  TContest::WriteReports();
  PrintListSheet(states_, "USA", &provinces_);
}

void TDxPeditionContest::ShowMultSheet() { ShowUsVeSheet(Env().ui, Number(), states_, &provinces_); }

void TDxPeditionContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {{"QTH Abbrev", EditKind::Code}, {"Comments", EditKind::Comments}};
  AddEditRows(form, qso, kRows);
}

// A clicked province is looked up in no list here, so it is never taken for one.
std::span<const WordKind> TDxPeditionContest::ClickedWordKinds() const {
  using enum WordKind;
  // Static, because the returned span only refers to the array.
  static constexpr WordKind kKinds[] = {Call, State, Province};
  return kKinds;
}

}  // namespace zebu
