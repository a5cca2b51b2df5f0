/*
 * Runs a contest whose exchange is a serial number, with points that grow with distance: own call
 * area, other area or country, other continent. MarkMults marks the country and the call area on
 * the contact's band, CountMults gathers the marks, and ScoreOf multiplies their sum by the
 * points. AnnounceMults asks the same lists before the contact is made and marks nothing.
 * TSartgColumns prints the flags and points from the record and adds them up for each page.
 */
#include "contest/rules/sartg.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

// Columns are counted from 1 and match the heading in EntryLines. That text has Ser# twice: the
// one at 22 is the received number, the one at 30 the sent number.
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

constexpr size_t kPageCountries = 0, kPageAreas = 1, kPagePoints = 2;

// The columns of the band tables.
CountColumns TableColumns(const TCounters& counts) {
  // The order has to follow the headings in SummaryBandTable: QSOs, Pts, Dist, DX.
  return {&counts.Qsos, &counts.Points, &counts.Districts, &counts.Countries};
}

constexpr EditRow kEditRows[] = {{"Rec'd Ser#", EditKind::Serial}, {"Comments", EditKind::Comments}};

}  // namespace

// The contest number is passed in, so more than one contest can share these rules.
TSartgContest::TSartgContest(const ContestEnvironment& environment, Contest number)
    : TDistrictContest(environment, number) {}

std::string TSartgContest::MissingFields(const TQsoRecord& qso) const {
  // Serial 0 stands for "not received", so a 0 cannot be logged as a complete exchange.
  return qso.RecdSerial == 0 ? "Serial #" : "";
}

int TSartgContest::QsoPoints(const TQsoRecord& qso) const {
  const std::string country = Trim(qso.Country);
  // The tests run from far to near and the first that fits decides. For an own station in area 4
  // of W, with areas in use there: DL gives 15, VE 10, a W6 call 10 and a W4 call 5.
  if (Trim(ContactCountry().Continent) != Own().continent) return 15;
  if (country != Own().prefix) return 10;
  if (HasAreas(country) && CallArea(qso.Call) != Own().call_area) return 10;
  return 5;
}

void TSartgContest::MarkMults(TQsoRecord& qso) {
  // Both are tried for each contact, so one contact can set both flags and count twice among the
  // multipliers.
  qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  qso.QthMult = MarkAreaIfNew(qso, qso.Band);
}

void TSartgContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Countries[band] = Countries().CountOnBand(band);
    counters.Districts[band] = AreasOn(band);
  }
  SumBands({&counters.Countries, &counters.Districts, &counters.Dupes});
}

int64_t TSartgContest::ScoreOf(const TCounters& counters) const {
  // 25 areas and 35 countries with 2000 points give 60 * 2000 = 120000.
  return (counters.Districts.Total() + counters.Countries.Total()) * counters.Points.Total();
}

std::string TSartgContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "D" : " ");
}

EntryLayout TSartgContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Ser# RS Ser# Mults Pts Dupe"};
}

void TSartgContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  // qso is const, so the country found goes into a copy, which is then passed to AreaWorked.
  TQsoRecord looked_up = qso;
  const int16_t index = Countries().Lookup(looked_up);
  if (index == kUnknownCountry) return;
  looked_up.Country = Trim(Countries().Current().MainPrefix);
  // A reference into looked_up, so that record must not change its country from here on.
  const std::string& prefix = looked_up.Country;
  if (prefix != "W" && prefix != "VE" && !Countries().IsWorked(index, qso.Band)) Announce("-DX ");
  if (HasAreas(prefix) && CallArea(qso.Call) <= 9 && !AreaWorked(looked_up, qso.Band)) Announce("-DIST ");
  Countries().ClearCurrent();
}

std::vector<std::string> TSartgContest::SummaryBandTable() const {
  std::vector<std::string> lines =
      CountTable("Band    QSOs   Pts  Dist    DX", TableColumns(Counts()), "-----   ----  ----  ----  ----");
  return lines;
}

void TSartgContest::ShowScoreSummary() {
  std::vector<std::string> lines = SummaryBandTable();
  const TCounters& counts = Counts();
  lines.push_back(
      RatioLine(Score(), counts.Qsos.Total(), counts.Countries.Total() + counts.Districts.Total()));
  // The title comes from a method, so that the window fits the contest that uses these rules.
  ShowScoreWindow(ScoreSummaryTitle(), lines);
}

void TSartgContest::EditQsoFields(Form& form, TQsoRecord& qso) { AddEditRows(form, qso, kEditRows); }

// --- The listing. ---

std::string TSartgColumns::FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const {
  std::string line = fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
  line += PadRight(qso.Call, 12) + " ";
  // The listing puts the sent report and number before the received ones, unlike the entry line.
  // RS 59 with serial 7 prints as "599 0007".
  line += fmt::format("{}9 {:04} {}9 {:04} ", qso.SentRs, qso.SentSerial, qso.RecdRs, qso.RecdSerial);
  line += PadRight(qso.Country, 5) + " ";
  // Limits only the text so far; marks, points and -DUPE follow uncut.
  line = Cut(line, 127);
  line += qso.CountryMult ? " C " : "   ";
  line += qso.QthMult ? "  D  " : "     ";
  line += std::to_string(qso.Points);
  if (qso.Dupe) line += "-DUPE";
  return line;
}

std::string_view TSartgColumns::LogHeader() const {
  return "Band Date Time Call         RST Ser# RST Ser# Cntry Cty Dst Pt";
}

void TSartgColumns::CountOnPage(const TQsoRecord& qso, PageTotals& totals) const {
  // Countries and areas have separate totals here, and a dupe is not left out of any of them.
  if (qso.CountryMult) ++totals[kPageCountries];
  if (qso.QthMult) ++totals[kPageAreas];
  totals[kPagePoints] += qso.Points;
}

std::vector<std::string> TSartgColumns::PageFooter(int page_number, const PageTotals& totals) const {
  // "Page 12" takes 7 places and 45 blanks follow, so the totals start at offset 52, below the
  // rules and the Cty column of LogHeader. The width of 4 then brings them to Dst at 56 and Pt at
  // 60.
  return {std::string(52, ' ') + "--- --- ---",
          fmt::format("Page {:<2}{}{:<4}{:<4}{}", page_number, std::string(45, ' '), totals[kPageCountries],
                      totals[kPageAreas], totals[kPagePoints])};
}

std::span<const WordKind> TSartgContest::ClickedWordKinds() const {
  using enum WordKind;
  // Static, because the returned span only points to the array and would dangle with a local one.
  static constexpr WordKind kKinds[] = {Call, Serial};
  return kKinds;
}

}  // namespace zebu
