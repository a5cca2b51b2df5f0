/*
 * Scores contacts by three kinds of multiplier kept in separate lists: countries, Polish provinces
 * and continents. MarkMults enters a contact in them and leaves the outcome in three flags of the
 * record, which the entry line, the log line and the page totals read. CountMults draws its counts
 * from the lists themselves, not from the flags, and ScoreOf combines their totals with the
 * points. Whatever is read from Countries().Current() needs a lookup of the same call first.
 */
#include "contest/rules/spdx.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/checksheets.h"
#include "host/text.h"

namespace zebu {
namespace {

bool IsPoland(const TQsoRecord& qso) { return Trim(qso.Country) == "SP"; }

constexpr std::array<EntryField, 10> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "!!!", QsoField::RecdQth},
    {26, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 9999},
    {31, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {34, "9999", QsoField::SentSerial, EntryKind::ZeroPadded, 0, 9999},
    {39, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {45, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {49, "X", QsoField::Dupe, EntryKind::YesNo},
}};

}  // namespace

// A Polish contact needs only a province, any other contact only a serial above 0.
std::string TSpDxContest::MissingFields(const TQsoRecord& qso) const {
  if (IsPoland(qso)) return qso.RecdQth.empty() ? "QTH" : "";
  return qso.RecdSerial == 0 ? "Serial #" : "";
}

// 2 points in the own country, 5 elsewhere on the own continent, 10 beyond. The country is tested
// first, as a station there would otherwise pass the continent test and get 5.
int TSpDxContest::QsoPoints(const TQsoRecord& qso) const {
  if (Trim(qso.Country) == Own().prefix) return 2;
  return ContactCountry().Continent == Own().continent ? 5 : 10;
}

// The flags tell what was new at the moment of marking, and marking changes the lists, so a second
// call for the same contact would find nothing new. The order of the contacts therefore decides
// which one carries a flag.
void TSpDxContest::MarkMults(TQsoRecord& qso) {
  qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  if (IsPoland(qso)) qso.QthMult = provinces_.MarkIfNew(qso.RecdQth, qso.Band);
  // MarkCountry has looked the call up.
  if (!Countries().IsUnknown())
    qso.OtherMult = continents_.MarkIfNew(Countries().Current().Continent, qso.Band);
}

void TSpDxContest::ClearMults() {
  provinces_.Clear();
  continents_.Clear();
}

// Continents count once in the contest, at most six of them.
void TSpDxContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Countries[band] = Countries().CountOnBand(band);
    counters.Qths[band] = provinces_.Count(band);
    counters.Continents[band] = continents_.Count(band);
  }
  SumBands({&counters.Countries, &counters.Qths});
  // Summing the bands would count a continent again for each band: Europe worked on three bands
  // must give 1, not 3. So SumBands leaves Continents out and the total comes from the slot for
  // any band.
  counters.Continents.Total() = std::min<int64_t>(continents_.Count(BandSlot::Any()), 6);
}

// 10 provinces and 20 countries with 300 points and 4 continents give 30 * 300 * 4 = 36000. A zero
// in any of the three factors makes the score 0.
int64_t TSpDxContest::ScoreOf(const TCounters& counters) const {
  return (counters.Qths.Total() + counters.Countries.Total()) * counters.Points.Total() *
         counters.Continents.Total();
}

// Each flag keeps its own place, blank when unset: a new country and continent without a province
// read "C N".
std::string TSpDxContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ") + (qso.OtherMult ? "N" : " ");
}

EntryLayout TSpDxContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Qth Ser# RS Ser# Mults Pts Dupe"};
}

void TSpDxContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  const int16_t index = Countries().Lookup(qso);
  if (index == kUnknownCountry) return;
  if (!Countries().IsWorked(index, qso.Band)) Announce("-DX ");
  if (Countries().Current().MainPrefix != "SP") return;
  const int province = provinces_.IndexOf(qso.RecdQth);
  if (province != 0 && !provinces_.IsWorked(province, qso.Band)) Announce("-SP ");
}

namespace {

class TSpDxColumns : public LogColumns {
 public:
  // Slots of the page totals, shared by CountOnPage and PageFooter. Their order is not the printed
  // one: the footer puts countries before provinces.
  static constexpr size_t kQthMarks = 1, kCountryMarks = 2, kContinentMarks = 3, kPoints = 5;

  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override {
    std::string line =
        fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
    line += PadRight(qso.Call, 12) + " ";
    line += fmt::format("{}9 {}{:04} ", qso.SentRs, PadRight(qso.SentQth, 4), qso.SentSerial);
    line += fmt::format("{}9 {} {:04} ", qso.RecdRs, PadRight(qso.RecdQth, 3), qso.RecdSerial);
    line += PadRight(qso.Country, 5) + " ";
    line += qso.CountryMult ? " C  " : "    ";
    line += qso.QthMult ? " Q  " : "    ";
    line += qso.OtherMult ? " N  " : "    ";
    line += fmt::format("{:>2}", qso.Points);
    if (qso.Dupe) line += "-DUPE";
    return line;
  }
  std::string_view LogHeader() const override {
    return "Band Date Time Call         RST QTH Ser# RST QTH Ser# Cntry Cty QTH Cnt Pt";
  }
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override {
    if (qso.CountryMult) ++totals[kCountryMarks];
    if (qso.QthMult) ++totals[kQthMarks];
    if (qso.OtherMult) ++totals[kContinentMarks];
    totals[kPoints] += qso.Points;
  }
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override {
    // 60 blanks bring the rule under "Cty" in the heading. In the next line "Page ", a number two
    // wide and 53 blanks make the same 60, so the figures stand below it.
    return {std::string(60, ' ') + "--- --- --- ---",
            fmt::format("Page {:<2}{}{:<3} {:<3} {:<3} {:<3}", page_number, std::string(53, ' '),
                        totals[kCountryMarks], totals[kQthMarks], totals[kContinentMarks], totals[kPoints])};
  }
};

const TSpDxColumns kColumns;

CountColumns TableColumns(const TCounters& counts) {
  return {&counts.Qsos, &counts.Points, &counts.Qths, &counts.Countries, &counts.Continents};
}

}  // namespace

const LogColumns& TSpDxContest::Columns() const { return kColumns; }

std::vector<std::string> TSpDxContest::SummaryBandTable() const {
  std::vector<std::string> lines = CountTable("Band    QSOs   Pts  Qth     DX  Cont", TableColumns(Counts()),
                                              "-----   ----  ----  ----  ----  ----");
  // Tells the reader why the continent total can be smaller than the sum of its column.
  lines.insert(lines.end(), {"", "Continents counted only once (not once per band)", ""});
  return lines;
}

void TSpDxContest::ShowScoreSummary() {
  const TCounters& counts = Counts();
  std::vector<std::string> lines = CountTable("Band    QSOs   Pts   QTH    DX  Cont", TableColumns(counts),
                                              "----    ----  ----  ----  ----  ----");
  lines.push_back(RatioLine(Score(), counts.Qsos.Total(),
                            counts.Countries.Total() + counts.Qths.Total() + counts.Continents.Total()));
  ShowScoreWindow("SP DX Score Summary", lines);
}

void TSpDxContest::WriteReports() {
  TContest::WriteReports();
  PrintListSheet(provinces_, "SP");
  PrintListSheet(continents_, "CON");
}

void TSpDxContest::ShowMultSheet() { ShowListSheet(Env().ui, provinces_); }

void TSpDxContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {
      {"SP Province", EditKind::Code}, {"Rec'd Ser#", EditKind::Serial}, {"Comments", EditKind::Comments}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TSpDxContest::ClickedWordKinds() const {
  using enum WordKind;
  static constexpr WordKind kKinds[] = {Call, Province, Serial};
  return kKinds;
}

// Hands out the address of a member, so the result is valid only while the contest object lives;
// the other kinds give null.
const TMultList* TSpDxContest::ClickedWordList(WordKind kind) const {
  return kind == WordKind::Province ? &provinces_ : nullptr;
}

}  // namespace zebu
