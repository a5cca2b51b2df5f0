/*
 * Scores the ARI contest, in which Italian contacts count by province and others by country,
 * afresh on each band. MarkMults records a contact as one or the other, CountMults adds the marks
 * up by band, and ScoreOf multiplies their sum by the points. MissingFields and AnnounceMults make
 * the same split through IsItaly, so a change to that test moves all of them together. The
 * listing, the score tables and the province sheet read the results.
 */
#include "contest/rules/ari.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/checksheets.h"
#include "host/text.h"

namespace zebu {
namespace {

// Two prefixes count as Italy. The argument is trimmed here, so callers can pass a padded Country
// or MainPrefix as it is.
bool IsItaly(std::string_view prefix) { return Trim(prefix) == "I" || Trim(prefix) == "IS0"; }

// The columns count from 1 and must match the heading in EntryLines: "Qth" begins at column 22 and
// "Ser#" at 26, like the fields here.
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

std::string TAriContest::MissingFields(const TQsoRecord& qso) const {
  // One item is asked for, depending on the country: an Italian contact is complete with a
  // province and no serial number, any other with a serial number and no province.
  if (IsItaly(qso.Country)) return qso.RecdQth.empty() ? "QTH" : "";
  return qso.RecdSerial == 0 ? "Serial #" : "";
}

int TAriContest::QsoPoints(const TQsoRecord& qso) const {
  // MarkMults looks at neither the points nor the own prefix, so a contact worth 0 points here can
  // still be marked as a multiplier there.
  if (Trim(qso.Country) == Own().prefix) return 0;
  if (ContactCountry().Continent == Own().continent) return 1;
  return IsItaly(qso.Country) ? 10 : 3;
}

// An Italian contact counts its province, and Italy is no country multiplier.
void TAriContest::MarkMults(TQsoRecord& qso) {
  if (IsItaly(qso.Country)) {
    // One of the two flags is set and the other is left as it was. The mark is kept by band, so
    // the same province worked on two bands counts twice.
    qso.QthMult = provinces_.MarkIfNew(qso.RecdQth, qso.Band);
  } else {
    qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  }
}

void TAriContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Qths[band] = provinces_.Count(band);
    // No country has to be taken out of this count, because MarkMults does not mark Italy among
    // the countries.
    counters.Countries[band] = Countries().CountOnBand(band);
  }
  SumBands({&counters.Qths, &counters.Countries});
}

int64_t TAriContest::ScoreOf(const TCounters& counters) const {
  // 5 provinces and 7 countries with 40 points give 12 * 40 = 480. Without a multiplier the score
  // is 0, whatever the points.
  return (counters.Qths.Total() + counters.Countries.Total()) * counters.Points.Total();
}

std::string TAriContest::MultFlagText(const TQsoRecord& qso) const {
  // Two fixed places, so a province without a country shows as a blank and "Q".
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ");
}

EntryLayout TAriContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Qth Ser# RS Ser# Mults Pts Dupe"};
}

void TAriContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  const int16_t index = Countries().Lookup(qso);
  if (index == kUnknownCountry) return;
  // Current() holds what the Lookup above found, so it may be read only after the unknown country
  // has been ruled out.
  if (!IsItaly(Countries().Current().MainPrefix)) {
    if (!Countries().IsWorked(index, qso.Band)) Announce("-DX ");
  } else if (const int province = provinces_.IndexOf(qso.RecdQth);
             province != 0 && !provinces_.IsWorked(province, qso.Band)) {
    Announce("-I ");
  }
}

namespace {

// Has no data members: what it prints comes from the contact or from the page totals, so one
// constant object serves for all calls.
class TAriColumns : public LogColumns {
 public:
  // Slots in PageTotals, shared by CountOnPage and PageFooter; their order here is not the order
  // of the columns printed.
  static constexpr size_t kQthMarks = 1, kCountryMarks = 2, kPoints = 5;

  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override {
    std::string line =
        fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
    line += PadRight(qso.Call, 12) + " ";
    // The sent QTH is padded to 4 with no blank after it, the received one to 3 with a blank, so
    // both serial numbers stand equally far from their reports. Serial 7 prints as 0007.
    line += fmt::format("{}9 {}{:04} ", qso.SentRs, PadRight(qso.SentQth, 4), qso.SentSerial);
    line += fmt::format("{}9 {} {:04} ", qso.RecdRs, PadRight(qso.RecdQth, 3), qso.RecdSerial);
    line += PadRight(qso.Country, 5) + " ";
    line += qso.CountryMult ? " C  " : "    ";
    line += qso.QthMult ? " Q  " : "    ";
    line += fmt::format("{:>2}", qso.Points);
    if (qso.Dupe) line += "-DUPE";
    return line;
  }
  std::string_view LogHeader() const override {
    return "Band Date Time Call         RST QTH Ser# RST QTH Ser# Cntry Cty QTH Pt";
  }
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override {
    if (qso.CountryMult) ++totals[kCountryMarks];
    if (qso.QthMult) ++totals[kQthMarks];
    totals[kPoints] += qso.Points;
  }
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override {
    return {std::string(60, ' ') + "--- --- ---",
            fmt::format("Page {:<2}{}{:<3} {:<3} {:<3}", page_number, std::string(53, ' '),
                        totals[kCountryMarks], totals[kQthMarks], totals[kPoints])};
  }
};

const TAriColumns kColumns;

CountColumns TableColumns(const TCounters& counts) {
  return {&counts.Qsos, &counts.Points, &counts.Qths, &counts.Countries};
}

}  // namespace

// Returns a reference, which stays valid because kColumns lives as long as the program.
const LogColumns& TAriContest::Columns() const { return kColumns; }

std::vector<std::string> TAriContest::SummaryBandTable() const {
  return CountTable("Band    QSOs   Pts   QTH    DX", TableColumns(Counts()), std::string(32, '-'));
}

void TAriContest::ShowScoreSummary() {
  const TCounters& counts = Counts();
  std::vector<std::string> lines =
      CountTable("Band    QSOs   Pts   QTH    DX", TableColumns(counts), "----    ----  ----  ----  ----");
  // The ratio takes provinces and countries together, as ScoreOf does.
  lines.push_back(RatioLine(Score(), counts.Qsos.Total(), counts.Countries.Total() + counts.Qths.Total()));
  ShowScoreWindow("ARI Score Summary", lines);
}

void TAriContest::WriteReports() {
  TContest::WriteReports();
  PrintListSheet(provinces_, "I");
}

void TAriContest::ShowMultSheet() { ShowListSheet(Env().ui, provinces_); }

void TAriContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {
      {"I Province", EditKind::Code}, {"Rec'd Ser#", EditKind::Serial}, {"Comments", EditKind::Comments}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TAriContest::ClickedWordKinds() const {
  using enum WordKind;
  // Static, since the caller receives a span over this array and not a copy.
  static constexpr WordKind kKinds[] = {Call, Province, Serial};
  return kKinds;
}

const TMultList* TAriContest::ClickedWordList(WordKind kind) const {
  // Provinces are the one kind of word here that has a list to look in; for calls and serial
  // numbers the result is null, which the caller must expect.
  return kind == WordKind::Province ? &provinces_ : nullptr;
}

}  // namespace zebu
