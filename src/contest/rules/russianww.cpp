/*
 * Runs a contest whose exchange is a CQ zone and, from Russian stations, an oblast kept in
 * RecdQth. CallEntered fills in the country, zone and last known exchange, and MissingFields names
 * what is still absent. MarkMults then marks country, oblast and zone by band, and CountMults and
 * ScoreOf build the score from the first two. The listing, the band tables and the reports read
 * these marks and counts without changing them.
 */
#include "contest/rules/russianww.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/checksheets.h"
#include "host/text.h"

namespace zebu {
namespace {

// Expects a country's main prefix, not a call: "UA9 " with a trailing blank is accepted, "UA3" is
// not. The three prefixes stay separate countries in MarkCountry but share the one list of
// oblasts.
bool IsRussia(std::string_view prefix) {
  const std::string trimmed = Trim(prefix);
  return trimmed == "UA" || trimmed == "UA2" || trimmed == "UA9";
}

// The columns are counted from 1 and match the heading in EntryLines: Qth at 22, Zn at 26, RS at
// 29.
constexpr std::array<EntryField, 9> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "!!!", QsoField::RecdQth},
    {26, "99", QsoField::RecdZone, EntryKind::ZeroPadded, 0, 40},
    {29, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {32, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {38, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {42, "X", QsoField::Dupe, EntryKind::YesNo},
}};

}  // namespace

TRussianWwContest::TRussianWwContest(const ContestEnvironment& environment)
    : TContest(environment, Contest::RussianWw), w_districts_(CCountry::ReduceCall) {}

void TRussianWwContest::FillOwnExchange(TQsoRecord& qso) const {
  TContest::FillOwnExchange(qso);
  // A profile without CQZone gives zone 0.
  qso.SentZone = static_cast<uint8_t>(Env().settings.GetByte("CQZone", "Profile", 0));
}

void TRussianWwContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  const DistrictSheets sheets{.w = &w_districts_};
  // This method sets the call and country itself and does not run the base version, so a step
  // added to the base does not reach this contest.
  qso.Call = Cut(Trim(call), kCallLength);
  if (Dupes().Find(qso.Call)) {
    // The earlier exchange is put in place before the zone is worked out, because ZoneOfContact is
    // given the whole record.
    qso.RecdQth = Dupes().LastExchange(qso.Call);
    if (qso.RecdZone == 0) qso.RecdZone = static_cast<uint8_t>(ZoneOfContact(qso, sheets, &provinces_));
  }
  const std::optional<TCountryRec> country = CountryOf(qso);
  // With an unknown country the record keeps the country it had, and a zone found above stays.
  if (!country) return;
  qso.Country = country->MainPrefix;
  // For Canada the zone from the call replaces even a zone already entered. For other countries a
  // zone that is not 0 is kept, so a 14 entered for a German call stays.
  if (IsCanada(qso)) qso.RecdZone = static_cast<uint8_t>(provinces_.ZoneOfCall(qso.Call, sheets));
  if (qso.RecdZone == 0) qso.RecdZone = static_cast<uint8_t>(ZoneOfContact(qso, sheets, &provinces_));
}

std::string TRussianWwContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  // The oblast is asked of Russian stations only, the zone of all. A Russian contact with neither
  // gives "Oblast,CQ Zone".
  if (IsRussia(qso.Country) && qso.RecdQth.empty()) missing.emplace_back("Oblast");
  if (qso.RecdZone == 0) missing.emplace_back("CQ Zone");
  return Join(missing, ",");
}

// The own country counts as the own continent.
int TRussianWwContest::QsoPoints(const TQsoRecord& /*qso*/) const {
  return ContactCountry().Continent == Own().continent ? 5 : 10;
}

void TRussianWwContest::MarkMults(TQsoRecord& qso) {
  // The country is marked for Russian stations too, so one contact can bring two multipliers: the
  // first UA9 on a band, with an oblast new there, sets both flags.
  qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  if (IsRussia(qso.Country)) qso.QthMult = oblasts_.MarkIfNew(qso.RecdQth, qso.Band);
  // The result is not used, so a new zone sets no flag in the record.
  zones_.Mark(qso.RecdZone, qso.Band);
}

void TRussianWwContest::ClearMults() {
  oblasts_.Clear();
  zones_.Clear();
}

void TRussianWwContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Qths[band] = oblasts_.Count(band);
    counters.Countries[band] = Countries().CountOnBand(band);
  }
  // Has to follow the loop, as it sums the figures of the bands set there.
  SumBands({&counters.Qths, &counters.Countries});
}

int64_t TRussianWwContest::ScoreOf(const TCounters& counters) const {
  // 12 oblasts and 30 countries with 500 points give 42 * 500 = 21000.
  return (counters.Qths.Total() + counters.Countries.Total()) * counters.Points.Total();
}

std::string TRussianWwContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ");
}

EntryLayout TRussianWwContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Qth Zn RS Mults Pts Dupe"};
}

void TRussianWwContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  const int16_t index = Countries().Lookup(qso);
  if (index == kUnknownCountry) return;
  if (!Countries().IsWorked(index, qso.Band)) Announce("-DX ");
  // The prefix is that of the country just looked up, not qso.Country, so the test does not depend
  // on the record being filled in.
  if (!IsRussia(Countries().Current().MainPrefix)) return;
  const int oblast = oblasts_.IndexOf(qso.RecdQth);
  // Oblast 0 means that the text is not in the list. A contact can be announced as both -DX and
  // -Obl.
  if (oblast != 0 && !oblasts_.IsWorked(oblast, qso.Band)) Announce("-Obl ");
}

namespace {

class TRussianWwColumns : public LogColumns {
 public:
  // Slots in the page totals, shared by CountOnPage and PageFooter. They need not be adjacent, but
  // PageTotals must have room for index 5.
  static constexpr size_t kQthMarks = 1, kCountryMarks = 2, kPoints = 5;

  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override {
    std::string line =
        fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
    line += PadRight(qso.Call, 12) + " ";
    // RS 59, QTH MO and zone 16 print as "599 MO  16 ": the 9 is the tone, the QTH is padded to 4
    // and the zone has two digits.
    line += fmt::format("{}9 {}{:02} ", qso.SentRs, PadRight(qso.SentQth, 4), qso.SentZone);
    line += fmt::format("{}9 {}{:02} ", qso.RecdRs, PadRight(qso.RecdQth, 4), qso.RecdZone);
    line += PadRight(qso.Country, 5) + " ";
    line += qso.CountryMult ? " C " : "   ";
    line += qso.QthMult ? "  Q  " : "     ";
    line += fmt::format("{:>2}", qso.Points);
    if (qso.Dupe) line += "-DUPE";
    return line;
  }
  std::string_view LogHeader() const override {
    return "Band Date Time Call         RST QTH Zn RST QTH Zn Cntry Cty QTH Pt";
  }
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override {
    if (qso.CountryMult) ++totals[kCountryMarks];
    if (qso.QthMult) ++totals[kQthMarks];
    totals[kPoints] += qso.Points;
  }
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override {
    return {std::string(56, ' ') + "-- --- ---",
            fmt::format("Page {:<2}{}{:<4}{:<3}{}", page_number, std::string(50, ' '), totals[kCountryMarks],
                        totals[kQthMarks], totals[kPoints])};
  }
};

// The columns hold no data of their own, so one constant object serves for every call of
// Columns().
const TRussianWwColumns kColumns;

CountColumns TableColumns(const TCounters& counts) {
  return {&counts.Qsos, &counts.Points, &counts.Qths, &counts.Countries};
}

}  // namespace

const LogColumns& TRussianWwContest::Columns() const { return kColumns; }

std::vector<std::string> TRussianWwContest::SummaryBandTable() const {
  return CountTable("Band    QSOs   Pts   QTH    DX", TableColumns(Counts()), std::string(32, '-'));
}

void TRussianWwContest::ShowScoreSummary() {
  const TCounters& counts = Counts();
  // The same figures as in SummaryBandTable, but the window heads the oblast column Obl and uses
  // another rule line.
  std::vector<std::string> lines =
      CountTable("Band    QSOs   Pts   Obl    DX", TableColumns(counts), "----    ----  ----  ----  ----");
  lines.push_back(RatioLine(Score(), counts.Qsos.Total(), counts.Countries.Total() + counts.Qths.Total()));
  ShowScoreWindow("RR WW Score Summary", lines);
}

void TRussianWwContest::WriteReports() {
  TContest::WriteReports();
  PrintListSheet(oblasts_, "OBL");
}

void TRussianWwContest::ShowMultSheet() { ShowListSheet(Env().ui, oblasts_); }

void TRussianWwContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {
      {"Oblast", EditKind::Code}, {"CQ Zone", EditKind::Zone}, {"Comments", EditKind::Comments}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TRussianWwContest::ClickedWordKinds() const {
  using enum WordKind;
  static constexpr WordKind kKinds[] = {Call, Province, Zone};
  return kKinds;
}

const TMultList* TRussianWwContest::ClickedWordList(WordKind kind) const {
  // The word kind Province stands for the oblasts in this contest; the other kinds have no list
  // here.
  return kind == WordKind::Province ? &oblasts_ : nullptr;
}

}  // namespace zebu
