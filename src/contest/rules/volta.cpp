/*
 * Scores contacts by their pair of zones and multiplies the points by both the multipliers and the
 * number of contacts. The received zone drives this: CallEntered fills it in from the call,
 * MissingFields insists on it, and QsoPoints looks it up together with the sent zone. Some
 * countries count by call area and not as a country, so MarkMults, CountMults and the log line
 * have to agree on which these are. CountMults also takes the repeats out of the contact counts,
 * and the score relies on that.
 */
#include "contest/rules/volta.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/advisor.h"
#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/mults/countrysheet.h"
#include "contest/mults/zonepairs.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

constexpr std::array<EntryField, 10> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "99", QsoField::RecdZone, EntryKind::Number, 0, 40},
    {25, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 9999},
    {30, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {33, "9999", QsoField::SentSerial, EntryKind::ZeroPadded, 0, 9999},
    {38, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {44, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {48, "X", QsoField::Dupe, EntryKind::YesNo},
}};

constexpr size_t kPageContacts = 0, kPageAreas = 1, kPageCountries = 2;

// The columns of the band tables.
CountColumns TableColumns(const TCounters& counts) {
  return {&counts.Qsos, &counts.Points, &counts.Districts, &counts.Countries};
}

// MarkMults withholds the country flag from these five; CountMults names the same five in its own
// list, and the two must change together, or flags and counts would part.
bool IsAreaCountry(std::string_view prefix) {
  return prefix == "W" || prefix == "VE" || prefix == "VK" || prefix == "JA" || prefix == "ZL";
}

// "W1", "VE3": the country with areas and the contact's area.
std::string AreaText(const TQsoRecord& qso) {
  const int area = DistrictOf(qso.Call, [](std::string_view call) { return CCountry::ReduceCall(call); });
  return Trim(qso.Country) + (area <= 9 ? std::to_string(area) : std::string());
}

constexpr EditRow kEditRows[] = {
    {"CQ Zone", EditKind::Zone}, {"Rec'd Ser#", EditKind::Serial}, {"Comments", EditKind::Comments}};

}  // namespace

TVoltaContest::TVoltaContest(const ContestEnvironment& environment)
    : TDistrictContest(environment, Contest::Volta, /*with_zl=*/true) {}

void TVoltaContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  TDistrictContest::CallEntered(call, qso);
  const DistrictSheets sheets = Sheets();
  // For Canada the zone found from the call replaces any zone already there. Zero lets the general
  // lookup below try; for other countries a zone that is already set is kept.
  if (IsCanada(qso)) qso.RecdZone = static_cast<uint8_t>(provinces_.ZoneOfCall(qso.Call, sheets));
  if (qso.RecdZone == 0) qso.RecdZone = static_cast<uint8_t>(ZoneOfContact(qso, sheets, &provinces_));
}

// Contacts within the own area of the own country are not allowed.
bool TVoltaContest::AcceptableContact(const TQsoRecord& qso) {
  if (!InOwnArea(qso)) return true;
  ShowSameDistrictAdvice(Env().ui);
  return false;
}

std::string TVoltaContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  if (qso.RecdSerial == 0) missing.emplace_back("Serial#");
  if (qso.RecdZone == 0) missing.emplace_back("CQ Zone");
  return Join(missing, ",");
}

// The doubling holds on 80 and 10 metres for another continent only: a zone pair worth 13 gives 26
// there and 13 on another band. A contact in the own area is worth 0 on any band.
int TVoltaContest::QsoPoints(const TQsoRecord& qso) const {
  int points = ZonePairPoints(qso.SentZone, qso.RecdZone);
  if (InOwnArea(qso)) points = 0;
  const bool other_continent = Trim(ContactCountry().Continent) != Own().continent;
  if ((qso.Band == Band::M80 || qso.Band == Band::M10) && other_continent) points *= 2;
  return points;
}

void TVoltaContest::MarkMults(TQsoRecord& qso) {
  // Marked before the flag is worked out, so that countries with areas and the own country also
  // enter the sheet, though they never set CountryMult. The first W1 contact on a band can thus
  // carry QthMult alone.
  const bool new_country = Countries().MarkCountry(qso, qso.Band);
  const std::string prefix = Trim(qso.Country);
  qso.CountryMult = new_country && !IsAreaCountry(prefix) && prefix != Own().prefix;
  qso.QthMult = MarkAreaIfNew(qso, qso.Band);
}

// The own country counts among the countries here, though it never sets a flag.
void TVoltaContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Countries[band] = CountriesOn(band, {"W", "VE", "JA", "ZL", "VK"});
    counters.Districts[band] = AreasOn(band);
    // The contacts that count are those that are no repeats.
    counters.Qsos[band] -= counters.Dupes[band];
  }
  // The contacts must be summed after the repeats are taken off, since ScoreOf multiplies by their
  // total. The subtraction changes the counters in place, so a second run over the same ones would
  // take the repeats off twice: 100 contacts with 5 repeats would fall to 90.
  SumBands({&counters.Countries, &counters.Districts, &counters.Qsos, &counters.Dupes});
}

// 30 areas, 50 countries and 2 intercontinental ones make 82; with 1000 points and 100 contacts
// the score is 8,200,000. The product needs 64 bits: 300 * 20,000 * 1,000 is already
// 6,000,000,000.
int64_t TVoltaContest::ScoreOf(const TCounters& counters) const {
  const int64_t mults =
      counters.Districts.Total() + counters.Countries.Total() + Countries().IntercontinentalCount();
  return mults * counters.Points.Total() * counters.Qsos.Total();
}

std::string TVoltaContest::MultFlagText(const TQsoRecord& qso) const {
  std::string text = qso.CountryMult ? "C" : " ";
  if (qso.QthMult && IsAreaCountry(Trim(qso.Country))) text += AreaText(qso);
  return text;
}

EntryLayout TVoltaContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Zn Ser# RS Ser# Mults Pts Dupe"};
}

void TVoltaContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  TQsoRecord looked_up = qso;
  const int16_t index = Countries().Lookup(looked_up);
  if (index == kUnknownCountry) return;
  looked_up.Country = Trim(Countries().Current().MainPrefix);
  const std::string& prefix = looked_up.Country;
  if (!Countries().IsWorked(index, qso.Band) && prefix != "W" && prefix != "VE" && prefix != "VK")
    Announce("-DX ");
  if (Countries().IsNewIntercontinental(index, qso.Band)) Announce("-IC");
  const int area = CallArea(qso.Call);
  // For ZL only areas 1 to 4 are announced; the other countries take any area up to 9, and a
  // higher number announces nothing.
  const bool announced_area = prefix == "ZL" ? area >= 1 && area <= 4 : area <= 9;
  if (IsAreaCountry(prefix) && announced_area && !AreaWorked(looked_up, qso.Band)) Announce("-DIST ");
  // Drops the lookup made above, so that this country is not left standing as the current one.
  Countries().ClearCurrent();
}

std::vector<std::string> TVoltaContest::SummaryBandTable() const {
  const TCounters& counts = Counts();
  const auto row = [&counts](std::string_view name, size_t slot) {
    // The last column adds countries and areas only. The intercontinental count, which also enters
    // the score, stands on a line of its own below the table.
    return fmt::format("{:<6}{:>6}{:>9}{:>6}", name, counts.Qsos.values[slot], counts.Points.values[slot],
                       counts.Countries.values[slot] + counts.Districts.values[slot]);
  };
  std::vector<std::string> lines = {"Band    QSOs      Pts Mults"};
  for (Band band : kBands) lines.push_back(row(kBandNames[band], static_cast<size_t>(band)));
  lines.push_back("___   ______ ________ _____");
  lines.push_back(row("Total", 5));
  lines.push_back("");
  lines.push_back("* - Total QSOs does NOT include dupes");
  lines.push_back("");
  lines.push_back("Intercontinent DX on 4 bands: " + std::to_string(Countries().IntercontinentalCount()));
  return lines;
}

void TVoltaContest::WriteReports() {
  TDistrictContest::WriteReports();
  WriteIntercontinentalSheet(Env().files, Env().notices, Countries(), Env().log_base_name,
                             Env().settings.GetString("Call", "Profile"));
}

void TVoltaContest::ShowScoreSummary() {
  std::vector<std::string> lines =
      CountTable("Band    QSOs   Pts  Dist    DX", TableColumns(Counts()), "-----   ----  ----  ----  ----");
  lines.push_back(RatioLine(Score(), Counts().Qsos.Total(), Counts().Countries.Total()));
  ShowScoreWindow("VOLTA Score Summary", lines);
}

void TVoltaContest::EditQsoFields(Form& form, TQsoRecord& qso) { AddEditRows(form, qso, kEditRows); }

// --- The listing. ---

std::string TVoltaColumns::FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const {
  std::string line = fmt::format("{}  {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
  line += PadRight(qso.Call, 12) + " ";
  line += fmt::format("{:04} {}9 {:02} ", qso.SentSerial, qso.SentRs, qso.SentZone);
  line += fmt::format("{:04} {}9 {:02} ", qso.RecdSerial, qso.RecdRs, qso.RecdZone);
  line += PadRight(qso.Country, 5) + " ";
  // Cut before the multiplier and the points are added, so these are not lost from a long line.
  line = Cut(line, 127);
  if (qso.CountryMult || qso.QthMult) {
    // Area text, country and blanks take six places alike, so the points stay in one column: "W1"
    // is followed by four blanks.
    line += IsAreaCountry(Trim(qso.Country)) ? PadRight(AreaText(qso), 6) : PadRight(qso.Country, 5) + " ";
  } else {
    line += std::string(6, ' ');
  }
  line += PadLeft(std::to_string(qso.Points), 3);
  if (qso.Dupe) line += "-DUPE";
  return line;
}

std::string_view TVoltaColumns::LogHeader() const {
  return "Band Date  Time Call         QSO# RST Zn QSO# RST Zn Cntry Mults  Pt";
}

void TVoltaColumns::CountOnPage(const TQsoRecord& qso, PageTotals& totals) const {
  if (qso.QthMult) ++totals[kPageAreas];
  if (qso.CountryMult) ++totals[kPageCountries];
  // A repeat adds no contact to the page, in keeping with the totals that CountMults makes.
  if (!qso.Dupe) ++totals[kPageContacts];
}

std::vector<std::string> TVoltaColumns::PageFooter(int page_number, const PageTotals& totals) const {
  return {fmt::format("Page {:<2}  SubTotal-QSO = {}  SubTotal-Dist = {}  SubTotal-Cty = {}", page_number,
                      totals[kPageContacts], totals[kPageAreas], totals[kPageCountries])};
}

std::span<const WordKind> TVoltaContest::ClickedWordKinds() const {
  using enum WordKind;
  static constexpr WordKind kKinds[] = {Call, Zone, Serial};
  return kKinds;
}

}  // namespace zebu
