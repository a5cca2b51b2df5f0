/*
 * Scores an RTTY contest whose received exchange is an age, kept in RecdQth. MarkMults flags a
 * contact as a new country or a new call area, CountMults turns the marks into counts by band, and
 * ScoreOf multiplies their sum by the points. TJartsColumns prints the flags and points already
 * stored in the record, so a contact has to be marked before it is listed. The sent age comes from
 * the settings through SentAge each time a line is formatted.
 */
#include "contest/rules/jarts.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

// The first number is the screen column, counted from 1, and has to agree with the heading in
// EntryLines: the age field stands at 22, just where "Age" begins in that text.
constexpr std::array<EntryField, 8> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "!!!", QsoField::RecdQth},
    {26, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {29, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {35, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {39, "X", QsoField::Dupe, EntryKind::YesNo},
}};

constexpr size_t kPageContacts = 0, kPageMults = 1, kPagePoints = 2;

// The columns of the band tables.
CountColumns TableColumns(const TCounters& counts) {
  // The order follows the headings in SummaryBandTable: QSOs, Pts, Dist, DX.
  return {&counts.Qsos, &counts.Points, &counts.Districts, &counts.Countries};
}

constexpr EditRow kEditRows[] = {{"Op Age", EditKind::Age}, {"Comments", EditKind::Comments}};

}  // namespace

std::string SentAge(const TSettingsFile& settings) {
  // Trimming makes an Age of blanks count as missing, so the Qth entry is used then too.
  const std::string age = Trim(settings.GetString("Age", "Profile"));
  return age.empty() ? settings.GetString("Qth", "Profile") : age;
}

// columns_ keeps a reference to the settings, so they must outlive the contest.
TJartsContest::TJartsContest(const ContestEnvironment& environment)
    : TDistrictContest(environment, Contest::Jarts), columns_(environment.settings) {}

std::string TJartsContest::MissingFields(const TQsoRecord& qso) const {
  const std::string age = Trim(qso.RecdQth);
  // An age of 35 passes; an empty one, $35 or text that is no number reports the field as missing.
  const bool valid = !age.empty() && age[0] != '$' && ParseNumber(age).has_value();
  return valid ? "" : "Age";
}

int TJartsContest::QsoPoints(const TQsoRecord& /*qso*/) const {
  return Trim(ContactCountry().Continent) != Own().continent ? 3 : 2;
}

void TJartsContest::MarkMults(TQsoRecord& qso) {
  // A contact gives one kind of multiplier: in a country with call areas the area is marked and
  // the country itself is not.
  if (HasAreas(qso.Country)) {
    qso.QthMult = MarkAreaIfNew(qso, qso.Band);
  } else {
    qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  }
}

void TJartsContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Countries[band] = Countries().CountOnBand(band);
    counters.Districts[band] = AreasOn(band);
  }
  SumBands({&counters.Countries, &counters.Districts, &counters.Dupes});
}

int64_t TJartsContest::ScoreOf(const TCounters& counters) const {
  // 10 areas and 20 countries with 150 points give 30 * 150 = 4500.
  return (counters.Districts.Total() + counters.Countries.Total()) * counters.Points.Total();
}

std::string TJartsContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "D" : " ");
}

EntryLayout TJartsContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Age RS Mults Pts Dupe"};
}

void TJartsContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  // qso is const, so the country found by the lookup goes into a copy, which AreaWorked then gets.
  TQsoRecord looked_up = qso;
  const int16_t index = Countries().Lookup(looked_up);
  if (index == kUnknownCountry) return;
  looked_up.Country = Trim(Countries().Current().MainPrefix);
  // The same choice as in MarkMults, so a country with areas is announced by district only. A
  // CallArea result above 9 announces nothing.
  if (!HasAreas(looked_up.Country)) {
    if (!Countries().IsWorked(index, qso.Band)) Announce("-DX ");
  } else if (CallArea(qso.Call) <= 9 && !AreaWorked(looked_up, qso.Band)) {
    Announce("-DIST ");
  }
  Countries().ClearCurrent();
}

std::vector<std::string> TJartsContest::SummaryBandTable() const {
  std::vector<std::string> lines =
      CountTable("Band    QSOs   Pts  Dist    DX", TableColumns(Counts()), "-----   ----  ----  ----  ----");
  return lines;
}

std::string TJartsContest::SummaryLocation() const { return "Age Sent:  " + SentAge(Env().settings); }

void TJartsContest::ShowScoreSummary() {
  std::vector<std::string> lines = SummaryBandTable();
  lines.push_back(RatioLine(Score(), Counts().Qsos.Total(), Counts().Countries.Total()));
  ShowScoreWindow("JARTS Score Summary", lines);
}

void TJartsContest::EditQsoFields(Form& form, TQsoRecord& qso) { AddEditRows(form, qso, kEditRows); }

// --- The listing. ---

std::string TJartsColumns::FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const {
  std::string line = fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
  line += PadRight(qso.Call, 12) + " ";
  // The record holds readability and strength only; the literal 9 adds the tone, so 59 prints as
  // 599.
  line += fmt::format("{}9 {} ", qso.SentRs, PadRight(SentAge(settings_), 3));
  line += fmt::format("{}9 {} ", qso.RecdRs, PadRight(qso.RecdQth, 3));
  line += PadRight(qso.Country, 5) + " ";
  // The limit covers the text so far; the marks, points and -DUPE are added after it and are not
  // cut here.
  line = Cut(line, 127);
  line += qso.CountryMult ? " C " : "   ";
  line += qso.QthMult ? "  D  " : "     ";
  line += PadLeft(std::to_string(qso.Points), 2);
  if (qso.Dupe) line += "-DUPE";
  return line;
}

std::string_view TJartsColumns::LogHeader() const {
  return "Band Date Time Call         RST Age RST Age Cntry Cty Dis Pt";
}

void TJartsColumns::CountOnPage(const TQsoRecord& qso, PageTotals& totals) const {
  // Countries and areas share one page total. A dupe still adds its points but is left out of the
  // contact count.
  if (qso.CountryMult) ++totals[kPageMults];
  if (qso.QthMult) ++totals[kPageMults];
  totals[kPagePoints] += qso.Points;
  if (!qso.Dupe) ++totals[kPageContacts];
}

std::vector<std::string> TJartsColumns::PageFooter(int page_number, const PageTotals& totals) const {
  return {fmt::format("Page {:<2}{}QSOs:{} Mults:{} Points:{}", page_number, std::string(30, ' '),
                      totals[kPageContacts], totals[kPageMults], totals[kPagePoints])};
}

std::span<const WordKind> TJartsContest::ClickedWordKinds() const {
  using enum WordKind;
  static constexpr WordKind kKinds[] = {Call, Age};
  return kKinds;
}

}  // namespace zebu
