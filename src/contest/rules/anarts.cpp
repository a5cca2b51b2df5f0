/*
 * Scores the ANARTS contest and lays out its entry line, log listing and summaries. An entered
 * call gets its zone in CallEntered; QsoPoints rates the pair of zones, MarkMults sets the three
 * multiplier flags, and NoteContact adds up the bonus for Australia. CountMults turns the marks
 * and vk_bonus_ into counters, from which ScoreOf makes the score. ClearMults has to empty the
 * areas, continents and bonus together before contacts are marked anew, or they would count twice.
 * TAnartsColumns prints the flags and points already set in the contact and changes none of them.
 */
#include "contest/rules/anarts.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/mults/zonepairs.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

// The first number is the screen column, counted from 1, and has to agree with the heading in
// EntryLines: "Zn" starts at column 22 there, as RecdZone does here. Times are held as seconds of
// the day, hence the limit 86399, which is 23:59:59.
constexpr std::array<EntryField, 10> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "99", QsoField::RecdZone, EntryKind::Number, 0, 40},
    {25, "hhmm", QsoField::RecdExtra, EntryKind::Time, 0, 86399},
    {30, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {33, "hhmm", QsoField::SentTime, EntryKind::Time, 0, 86399},
    {38, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {44, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {48, "X", QsoField::Dupe, EntryKind::YesNo},
}};

// Slots in the PageTotals array; CountOnPage adds to them and PageFooter reads them, so both must
// use the same numbers.
constexpr size_t kPagePoints = 0, kPageAreas = 1, kPageCountries = 2, kPageContinents = 3;

// Contacts with these countries count by call area instead of by country. CountMults repeats the
// four prefixes in its own list, which must change together with this one.
bool IsAreaCountry(std::string_view prefix) {
  return prefix == "W" || prefix == "VE" || prefix == "VK" || prefix == "JA";
}

// The columns of the band tables.
CountColumns TableColumns(const TCounters& counts) {
  return {&counts.Qsos, &counts.Points, &counts.Districts, &counts.Countries, &counts.Continents};
}

constexpr EditRow kEditRows[] = {{"CQ Zone", EditKind::Zone},
                                 {"Rec'd Time", EditKind::ReceivedTime},
                                 {"Sent Time", EditKind::SentTime},
                                 {"Comments", EditKind::Comments}};

}  // namespace

int VkBonus(Band band) {
  constexpr PerBand<int> kBonus = {500, 400, 100, 200, 300};
  return kBonus[band];
}

// TAnartsColumns keeps a reference to the station's data instead of a copy. The base class is
// constructed before columns_, so Own() can be called here.
TAnartsContest::TAnartsContest(const ContestEnvironment& environment)
    : TDistrictContest(environment, Contest::Anarts), columns_(Own()) {}

void TAnartsContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  TDistrictContest::CallEntered(call, qso);
  const DistrictSheets sheets = Sheets();
  // For Canada the zone follows from the province and replaces one already in the record; for
  // other countries a zone that is present stays. If the province gives 0, the general search
  // below still gets its turn.
  if (IsCanada(qso)) qso.RecdZone = static_cast<uint8_t>(provinces_.ZoneOfCall(qso.Call, sheets));
  if (qso.RecdZone == 0) qso.RecdZone = static_cast<uint8_t>(ZoneOfContact(qso, sheets, &provinces_));
}

std::string TAnartsContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  // Zone 0 stands for "not known", which is why the entry field allows it although the zones run
  // from 1 to 40.
  if (qso.RecdZone == 0) missing.emplace_back("CQ Zone");
  if (qso.RecdExtra == 0) missing.emplace_back("Time");
  return Join(missing, ",");
}

namespace {

// The sponsor's own station, worth twice its zones' points; its call is in no country file.
bool IsSponsorStation(const TQsoRecord& qso) { return Trim(qso.Call) == "QM3KD"; }

}  // namespace

int TAnartsContest::QsoPoints(const TQsoRecord& qso) const {
  const int points = ZonePairPoints(qso.SentZone, qso.RecdZone);
  return IsSponsorStation(qso) ? points * 2 : points;
}

// Uses the same test as the doubling in QsoPoints, so the station that is let through without a
// country is the one whose points are doubled. MarkMults returns early for a contact without a
// country, so it earns points but no multipliers.
bool TAnartsContest::ScoredUnlisted(const TQsoRecord& qso) const { return IsSponsorStation(qso); }

void TAnartsContest::NoteContact(const TQsoRecord& qso) {
  // A repeat earns no bonus, as it earns no points.
  if (qso.Country == "VK" && !qso.Dupe) vk_bonus_[qso.Band] += VkBonus(qso.Band);
}

void TAnartsContest::MarkMults(TQsoRecord& qso) {
  const std::optional<TCountryRec> country = CountryOf(qso);
  if (!country) return;
  const std::string prefix = Trim(country->MainPrefix);
  qso.CountryMult =
      Countries().MarkCountry(qso, qso.Band) && !IsAreaCountry(prefix) && prefix != Own().prefix;
  // The own area of the own country counts neither as an area nor as a continent.
  if (InOwnArea(qso)) return;
  qso.QthMult = MarkAreaIfNew(qso, qso.Band);
  qso.OtherMult = continents_.MarkIfNew(Trim(country->Continent), qso.Band);
}

void TAnartsContest::ClearMults() {
  ClearAreas();
  continents_.Clear();
  vk_bonus_ = {};
}

void TAnartsContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    // Leaves out the same countries as MarkMults does, because they were marked as worked without
    // being multipliers.
    counters.Countries[band] = CountriesOn(band, {"W", "VE", "VK", "JA", Own().prefix});
    counters.Districts[band] = AreasOn(band);
    counters.Continents[band] = continents_.Count(band);
  }
  SumBands({&counters.Countries, &counters.Districts, &counters.Dupes});
  // The bands are not added up here: a continent worked on three bands shows in three band counts
  // but adds 1 to the total. The total stops at 6.
  counters.Continents.Total() = std::min<int64_t>(continents_.Count(BandSlot::Any()), 6);
  counters.Bonus = vk_bonus_[Band::M80] + vk_bonus_[Band::M40] + vk_bonus_[Band::M20] + vk_bonus_[Band::M15] +
                   vk_bonus_[Band::M10];
}

int64_t TAnartsContest::ScoreOf(const TCounters& counters) const {
  // The bonus is added after the multiplication and is not multiplied itself. With 12 areas, 8
  // countries, 300 points and 4 continents the score is 20 * 300 * 4 = 24000; a bonus of 900 makes
  // it 24900. While one of the three factors is 0, the bonus is all that counts.
  const int64_t score = (counters.Districts.Total() + counters.Countries.Total()) * counters.Points.Total() *
                        counters.Continents.Total();
  return EarnsBonus() ? score + counters.Bonus : score;
}

std::string TAnartsContest::MultFlagText(const TQsoRecord& qso) const {
  // A flag that is not set leaves a blank, so the text is always three characters and each letter
  // keeps its place: a new country and continent without a new area give "C N".
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "D" : " ") + (qso.OtherMult ? "N" : " ");
}

EntryLayout TAnartsContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Zn Time RS Time Mults Pts Dupe"};
}

void TAnartsContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  // The lookup works on a copy, because the contact is const and the area test below needs the
  // main prefix in its Country field. Nothing is marked here; the multiplier remains open until
  // MarkMults takes it.
  TQsoRecord looked_up = qso;
  const int16_t index = Countries().Lookup(looked_up);
  if (index == kUnknownCountry) return;
  looked_up.Country = Trim(Countries().Current().MainPrefix);
  if (!Countries().IsWorked(index, qso.Band) && !IsAreaCountry(looked_up.Country)) Announce("-DX ");
  const int area = CallArea(qso.Call);
  if (area <= 9 && area != Own().call_area && IsAreaCountry(looked_up.Country) &&
      !AreaWorked(looked_up, qso.Band))
    Announce("-DIST ");
  Countries().ClearCurrent();
}

std::vector<std::string> TAnartsContest::SummaryBandTable() const {
  std::vector<std::string> lines = CountTable("Band    QSOs   Pts  Dist    DX  Cont", TableColumns(Counts()),
                                              "-----   ----  ----  ----  ----  ----");
  // A station in Australia gets no bonus table, in line with ScoreOf leaving the bonus out.
  if (!EarnsBonus()) return lines;
  lines.insert(lines.end(), {"", std::string(38, '-'), "", "VK Bonus Points"});
  int64_t total = 0;
  for (Band band : kBands) {
    lines.push_back(fmt::format("{}   {:>6}", kBandNames[band], vk_bonus_[band]));
    total += vk_bonus_[band];
  }
  lines.push_back("-----------");
  // "Total" and six places are 11 characters, the width of the rule above.
  lines.push_back(fmt::format("Total{:>6}", total));
  lines.push_back("");
  return lines;
}

void TAnartsContest::WriteReports() {
  TDistrictContest::WriteReports();
  PrintListSheet(continents_, "CON");
}

void TAnartsContest::ShowScoreSummary() {
  std::vector<std::string> lines = CountTable("Band    QSOs   Pts  Dist    DX  Cont", TableColumns(Counts()),
                                              "-----   ----  ----  ----  ----  ----");
  lines.push_back(RatioLine(Score(), Counts().Qsos.Total(), Counts().Countries.Total()));
  ShowScoreWindow("ANARTS Score Summary", lines);
}

void TAnartsContest::EditQsoFields(Form& form, TQsoRecord& qso) { AddEditRows(form, qso, kEditRows); }

// --- The listing. ---

std::string TAnartsColumns::FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const {
  std::string line = fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
  line += PadRight(qso.Call, 12) + " ";
  // Just the first two digits of the report are kept in the record, and the 9 is printed behind
  // them: 59 appears as 599.
  line += fmt::format("{}9 {}{:02} ", qso.SentRs, FormatTime("hhmm ", qso.SentTime), qso.SentZone);
  line +=
      fmt::format("{}9 {}{:02} ", qso.RecdRs, FormatTime("hhmm ", TimeOfDay(qso.RecdExtra)), qso.RecdZone);
  line += PadRight(qso.Country, 5) + " ";
  line = Cut(line, 127);
  line += PadLeft(std::to_string(qso.Points), 3) + " ";
  if (qso.CountryMult) line += "C ";
  if (qso.QthMult) line += "D ";
  if (qso.OtherMult) line += "N";
  if (qso.Dupe) line += "-DUPE";
  // Padding to 68 puts the bonus in the same column whether the line carries no flags, several, or
  // "-DUPE".
  line = PadRight(line, 68);
  // Follows NoteContact and EarnsBonus: no bonus for a repeat, nor for a station that is itself in
  // Australia.
  if (!qso.Dupe && qso.Country == "VK" && own_.prefix != "VK") line += std::to_string(VkBonus(qso.Band));
  return line;
}

std::string_view TAnartsColumns::LogHeader() const {
  return "Band Date Time Call         RST Time Zn RST Time Zn Cntry Pts Mults/Bonus";
}

void TAnartsColumns::CountOnPage(const TQsoRecord& qso, PageTotals& totals) const {
  // Points do not contain the bonus, which is why the footer says "excl. bonus".
  totals[kPagePoints] += qso.Points;
  if (qso.QthMult) ++totals[kPageAreas];
  if (qso.CountryMult) ++totals[kPageCountries];
  if (qso.OtherMult) ++totals[kPageContinents];
}

std::vector<std::string> TAnartsColumns::PageFooter(int page_number, const PageTotals& totals) const {
  return {fmt::format("Page {:<2}  Pts(excl. bonus) = {}  Dist = {}  Cty = {}  Cont = {}", page_number,
                      totals[kPagePoints], totals[kPageAreas], totals[kPageCountries],
                      totals[kPageContinents])};
}

std::span<const WordKind> TAnartsContest::ClickedWordKinds() const {
  using enum WordKind;
  // The array is static because the returned span merely points to it; an ordinary local array
  // would be gone when the caller reads it.
  static constexpr WordKind kKinds[] = {Call, Zone, Time};
  return kKinds;
}

}  // namespace zebu
