/*
 * Scores two related contests with one set of methods, which ask CountsOnce whether a multiplier
 * is new on each band or once in the whole contest. MarkMults sets the flags on a contact and
 * marks its call area, country and continent. CountMults turns those marks into counters, and
 * ScoreOf multiplies them. BandLines supplies the rows for both the summary and the score window.
 * The listing class cannot ask CountsOnce, so it holds its own flag, fixed at construction.
 */
#include "contest/rules/bartg.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "core/log/entryline.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

// RecdExtra holds the received time in this contest. One blank separates neighbouring fields, and
// the heading in TBartgContest::EntryLines is spaced to the same columns.
constexpr std::array<EntryField, 11> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 9999},
    {27, "hhmm", QsoField::RecdExtra, EntryKind::Time, 0, 86399},
    {32, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {35, "9999", QsoField::SentSerial, EntryKind::ZeroPadded, 0, 9999},
    {40, "hhmm", QsoField::SentTime, EntryKind::Time, 0, 86399},
    {45, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {51, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {55, "X", QsoField::Dupe, EntryKind::YesNo},
}};

// The Sprint exchanges no times, so those fields and the report are left out and the later ones
// move left: the sent serial starts at column 27 instead of 35.
constexpr std::array<EntryField, 8> kSprintEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 9999},
    {27, "9999", QsoField::SentSerial, EntryKind::ZeroPadded, 0, 9999},
    {32, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {38, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {42, "X", QsoField::Dupe, EntryKind::YesNo},
}};

// The slots of the page totals, filled by CountOnPage and printed by PageFooter in this same
// order.
constexpr size_t kPageContinents = 0, kPageCountries = 1, kPageAreas = 2, kPagePoints = 3;

// The columns of the band tables.
CountColumns TableColumns(const TCounters& counts) {
  // These are addresses inside counts, so the counters must outlive the columns. Their order is
  // that of the headings: QSOs, Pts, Dist, DX, Cont.
  return {&counts.Qsos, &counts.Points, &counts.Districts, &counts.Countries, &counts.Continents};
}

constexpr EditRow kEditRows[] = {{"Rec'd Ser#", EditKind::Serial},
                                 {"Sent Time", EditKind::SentTime},
                                 {"Rec'd Time", EditKind::ReceivedTime},
                                 {"Comments", EditKind::Comments}};
constexpr EditRow kSprintEditRows[] = {{"Rec'd Ser#", EditKind::Serial}, {"Comments", EditKind::Comments}};

}  // namespace

// The listing's layout is picked by the contest number, because CountsOnce called from this
// constructor would give the base answer even for a Sprint.
TBartgContest::TBartgContest(const ContestEnvironment& environment, Contest number)
    : TDistrictContest(environment, number), columns_(number == Contest::BartgSprint) {}

TBartgSprintContest::TBartgSprintContest(const ContestEnvironment& environment)
    : TBartgContest(environment, Contest::BartgSprint) {}

// Both names can appear together, as "Serial #,Time"; an empty result means that nothing is
// missing.
std::string TBartgContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  if (qso.RecdSerial == 0) missing.emplace_back("Serial #");
  if (qso.RecdExtra == 0) missing.emplace_back("Time");
  return Join(missing, ",");
}

std::string TBartgSprintContest::MissingFields(const TQsoRecord& qso) const {
  return qso.RecdSerial == 0 ? "Serial #" : "";
}

// W, VE, VK and JA count as countries like any other, and their call areas beside them. Each multiplier is
// also marked on the contact's band, for the sheets.
void TBartgContest::MarkMults(TQsoRecord& qso) {
  // A contact whose country is not known leaves here with nothing marked and its flags untouched.
  const std::optional<TCountryRec> country = CountryOf(qso);
  if (!country) return;
  const BandSlot slot = NewOn(qso);
  // Newness is tested first, on the slot where it counts. In the Sprint that is the any-band slot,
  // and the second call then records the contact's band; the other way round, the area could
  // already look worked.
  qso.QthMult = MarkAreaIfNew(qso, slot);
  if (CountsOnce()) MarkArea(qso, qso.Band);
  qso.CountryMult = Countries().MarkCountry(qso, CountsOnce() ? kAnyBand : BandOrAny(qso.Band));
  // Index() is the country that MarkCountry has just handled, so no other lookup may come between
  // the two lines.
  if (CountsOnce()) Countries().SetCountry(Countries().Index(), qso.Band);
  const std::string continent = Trim(country->Continent);
  qso.OtherMult = continents_.MarkIfNew(continent, slot);
  if (CountsOnce()) continents_.Mark(continents_.IndexOf(continent), qso.Band);
}

void TBartgContest::ClearMults() {
  ClearAreas();
  continents_.Clear();
}

void TBartgContest::CountMults(TCounters& counters) const {
  SumBands({&counters.Dupes});
  if (CountsOnce()) {
    counters.Countries.Total() = Countries().CountOnBand(kAnyBand);
    // In the Sprint just the totals are set, since its multipliers belong to no band; BandLines
    // prints dashes in their place.
    counters.Districts.Total() = AreasOn(BandSlot::Any());
  } else {
    for (Band band : kBands) {
      counters.Countries[band] = Countries().CountOnBand(band);
      counters.Districts[band] = AreasOn(band);
      counters.Continents[band] = continents_.Count(band);
    }
    // Countries and areas count again on each band, so their totals are sums. Continents are left
    // out of this call because their total is taken over all bands below.
    SumBands({&counters.Countries, &counters.Districts});
  }
  // A continent worked on three bands counts once here, and a seventh continent in the list would
  // not raise the total above 6.
  counters.Continents.Total() = std::min<int64_t>(continents_.Count(BandSlot::Any()), 6);
}

// Continents multiply the score instead of adding to the other multipliers: 10 areas, 40
// countries, 300 points and 5 continents give (10 + 40) * 300 * 5 = 75,000. Until a continent has
// been counted the score is 0.
int64_t TBartgContest::ScoreOf(const TCounters& counters) const {
  return (counters.Districts.Total() + counters.Countries.Total()) * counters.Points.Total() *
         counters.Continents.Total();
}

// Each flag has a fixed place with a blank when it is off, so a new area alone gives " D ".
std::string TBartgContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "D" : " ") + (qso.OtherMult ? "N" : " ");
}

EntryLayout TBartgContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Ser# Time RS Ser# Time Mults Pts Dupe"};
}

EntryLayout TBartgSprintContest::EntryLines() const {
  return {kSprintEntryFields, "Mt Time Callsign     Ser# Ser# Mults Pts Dupe"};
}

void TBartgContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  // The contact is const, so a copy takes the prefix just looked up, and the area test below works
  // on that copy.
  TQsoRecord looked_up = qso;
  const int16_t index = Countries().Lookup(looked_up);
  if (index == kUnknownCountry) return;
  looked_up.Country = Trim(Countries().Current().MainPrefix);
  // This refers to the copy's own text, not to the country list, so it does not depend on what is
  // current there.
  const std::string& prefix = looked_up.Country;
  const BandSlot slot = NewOn(qso);
  const bool worked = Countries().IsWorked(index, CountsOnce() ? kAnyBand : BandOrAny(qso.Band));
  if (prefix != "W" && prefix != "VE" && !worked) Announce("-DX ");
  // An area number above 9 is not announced. W and VE can give the area notice alone, while a JA
  // call can give both it and the DX notice.
  if (HasAreas(prefix) && CallArea(qso.Call) <= 9 && !AreaWorked(looked_up, slot))
    Announce(prefix == "JA" ? "-DIST " : " -DIST ");
  // The lookup above made this country the current one, and it is dropped again so that later code
  // does not take it for the country of another contact.
  Countries().ClearCurrent();
}

std::vector<std::string> TBartgContest::BandLines() const {
  std::vector<std::string> lines;
  const TCounters& counts = Counts();
  for (Band band : kBands) {
    const auto slot = static_cast<size_t>(band);
    // The Sprint's multipliers belong to no band.
    lines.push_back(CountsOnce() ? CountRow(kBandNames[band], {&counts.Qsos, &counts.Points}, slot) +
                                       "     -     -     -"
                                 : CountRow(kBandNames[band], TableColumns(counts), slot));
  }
  lines.push_back("-----   ----  ----  ----  ----  ----");
  // Slot 5 holds the totals, after the five bands in slots 0 to 4.
  lines.push_back(CountRow("Total", TableColumns(Counts()), 5));
  return lines;
}

std::vector<std::string> TBartgContest::SummaryBandTable() const {
  std::vector<std::string> lines = {"Band    QSOs   Pts  Dist    DX  Cont"};
  // The loop keeps the returned vector alive until it ends, so its strings can be moved out
  // instead of copied.
  for (std::string& line : BandLines()) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> TBartgSprintContest::SummaryBandTable() const {
  std::vector<std::string> lines = {"Band    QSOs   Pts  Dist*   DX* Cont*"};
  for (std::string& line : BandLines()) lines.push_back(std::move(line));
  lines.insert(lines.end(),
               {std::string(38, '-'), "* - Counted only once (not once per band)", std::string(38, '-')});
  return lines;
}

// The continent sheet comes before the districts here.
void TBartgContest::WriteReports() {
  // The call names TContest and so passes over the direct base, TDistrictContest, which leaves the
  // place of the district report to the lines below.
  TContest::WriteReports();
  PrintListSheet(continents_, "CON");
  PrintDistrictReport(Sheets());
}

void TBartgContest::ShowScoreSummary() {
  std::vector<std::string> lines = {"Band    QSOs   Pts  Dist    DX  Cont"};
  for (std::string& line : BandLines()) lines.push_back(std::move(line));
  const TCounters& counts = Counts();
  // Continents are added to the other multipliers for this ratio, although ScoreOf multiplies by
  // them.
  lines.push_back(RatioLine(Score(), counts.Qsos.Total(),
                            counts.Countries.Total() + counts.Districts.Total() + counts.Continents.Total()));
  ShowScoreWindow(ScoreSummaryTitle(), lines);
}

// The Sprint does not override this method, so the choice of rows is made here; its rows have no
// times.
void TBartgContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  if (CountsOnce()) {
    AddEditRows(form, qso, kSprintEditRows);
  } else {
    AddEditRows(form, qso, kEditRows);
  }
}

std::string TBartgContest::EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const {
  // The Sprint's line carries only serials and calls, with no reports or times. Serials are filled
  // to four digits, so 37 is written as 0037.
  if (CountsOnce()) {
    return TDistrictContest::EntryFileLine(qso, own_call) + fmt::format("    {:04} ", qso.SentSerial) +
           EntryColumn(qso.Call, 18) + fmt::format("{:04}", qso.RecdSerial);
  }
  return EntryFileLineNarrowHead(qso, own_call) + EntryRst(qso.SentRs) +
         fmt::format("{:04}", qso.SentSerial) + FormatTime(" hhmm ", qso.SentTime) +
         EntryColumn(qso.Call, 11) + EntryRst(qso.RecdRs) + fmt::format("{:04}", qso.RecdSerial) +
         FormatTime(" hhmm", TimeOfDay(qso.RecdExtra));
}

// --- The listing. ---

std::string TBartgColumns::FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const {
  std::string line = fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
  line += PadRight(qso.Call, 12) + " ";
  if (sprint_) {
    line += fmt::format("{:04} {:04} ", qso.SentSerial, qso.RecdSerial);
  } else {
    line += fmt::format("{}9 {:04} {}", qso.SentRs, qso.SentSerial, FormatTime("hhmm ", qso.SentTime));
    line += fmt::format("{}9 {:04} {}", qso.RecdRs, qso.RecdSerial,
                        FormatTime("hhmm ", TimeOfDay(qso.RecdExtra)));
  }
  line += PadRight(qso.Country, 5) + " ";
  // The cut comes before the marks, so the flags, the points and "-DUPE" are added whole however
  // long the text in front of them is.
  line = Cut(line, 127);
  line += qso.OtherMult ? " N  " : "    ";
  line += qso.CountryMult ? " C " : "   ";
  line += qso.QthMult ? "  D  " : "     ";
  line += std::to_string(qso.Points);
  if (qso.Dupe) line += "-DUPE";
  return line;
}

std::string_view TBartgColumns::LogHeader() const {
  // These headings fix the columns that the lines and the footer must match: Cnt starts after 44
  // characters in the Sprint and after 62 otherwise.
  return sprint_ ? "Band Date Time Call         Ser# Ser# Cntry Cnt Cty Dst Pt"
                 : "Band Date Time Call         RST Ser# Time RST Ser# Time Cntry Cnt Cty Dst Pt";
}

void TBartgColumns::CountOnPage(const TQsoRecord& qso, PageTotals& totals) const {
  if (qso.OtherMult) ++totals[kPageContinents];
  if (qso.CountryMult) ++totals[kPageCountries];
  if (qso.QthMult) ++totals[kPageAreas];
  totals[kPagePoints] += qso.Points;
}

std::vector<std::string> TBartgColumns::PageFooter(int page_number, const PageTotals& totals) const {
  // The width in front of the Cnt heading. "Page " and a two-character number already use 7 of it,
  // so the second line needs 7 blanks fewer to bring its totals under the dashes.
  const size_t rule = sprint_ ? 44 : 62;
  return {
      std::string(rule, ' ') + "--- --- --- ---",
      fmt::format("Page {:<2}{}{:<4}{:<4}{:<4}{}", page_number, std::string(rule - 7, ' '),
                  totals[kPageContinents], totals[kPageCountries], totals[kPageAreas], totals[kPagePoints])};
}

std::span<const WordKind> TBartgContest::ClickedWordKinds() const {
  using enum WordKind;
  static constexpr WordKind kKinds[] = {Call, Time, Serial};
  return kKinds;
}

std::span<const WordKind> TBartgSprintContest::ClickedWordKinds() const {
  using enum WordKind;
  // The Sprint's exchange has no time, so a clicked word is not taken for one.
  static constexpr WordKind kKinds[] = {Call, Serial};
  return kKinds;
}

}  // namespace zebu
