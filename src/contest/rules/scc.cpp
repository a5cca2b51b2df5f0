/*
 * Scores a contest in which the received serial field carries a year of licence and each year new
 * to a band raises the multiplier. An entered call brings back its year from earlier contacts;
 * MissingFields then holds the year to its range, QsoPoints grades the contact by distance, and
 * the year list is marked under the contact's band. CountMults puts the year counts into the
 * Continents counters, which the score, the band table and the summary window read, so these have
 * to change together.
 */
#include "contest/rules/scc.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/checksheets.h"
#include "host/text.h"

namespace zebu {
namespace {

// The first number is the column, counted from 1, and must agree with the heading in EntryLines:
// 22 stands under "Year". The limit of the year is wide here; MissingFields narrows it.
constexpr std::array<EntryField, 8> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 65535},
    {27, "99", QsoField::RecdRs, EntryKind::ZeroPadded, 0, 59},
    {30, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {36, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {40, "X", QsoField::Dupe, EntryKind::YesNo},
}};

constexpr bool In(char letter, char first, char last) { return letter >= first && letter <= last; }

// The two letters after the last digit of a call; a blank stands for a letter that is not there.
std::pair<char, char> SuffixLetters(std::string_view call) {
  // The padding guarantees two characters, so both can be read even when nothing follows the
  // digit. LU1ABC gives A and B, LU1A gives A and a blank.
  const std::string tail = PadRight(CCountry::SplitAtLastDigit(call).second, 2);
  return {tail[0], tail[1]};
}

// Argentina: suffixes that begin alike lie in one region.
bool SameLuRegion(std::pair<char, char> own, std::pair<char, char> other) {
  const auto [f1, f2] = own;
  const auto [c1, c2] = other;
  if (In(f1, 'A', 'C') && In(c1, 'A', 'C')) return true;
  if (In(f1, 'D', 'E') && In(c1, 'D', 'E')) return true;
  // G and X are split by the second letter: GA and GO share a region, GA and GP do not. A blank
  // second letter falls in neither half and matches nothing.
  if (f1 == c1 && (f1 == 'G' || f1 == 'X'))
    return (In(f2, 'A', 'O') && In(c2, 'A', 'O')) || (In(f2, 'P', 'Z') && In(c2, 'P', 'Z'));
  return f1 == c1 && (f1 == 'F' || In(f1, 'H', 'W') || f1 == 'Y' || f1 == 'Z');
}

// Asiatic Russia: in call areas 8, 9 and 0 the first suffix letter names the region.
bool SameUa9Region(int area, char f1, char c1) {
  struct Group {
    char first, last;
  };
  const auto same_group = [f1, c1](std::initializer_list<Group> groups) {
    for (const Group& group : groups) {
      if (In(f1, group.first, group.last) && In(c1, group.first, group.last)) return true;
    }
    return false;
  };
  const auto alone = [f1, c1](std::initializer_list<Group> groups) {
    if (f1 != c1) return false;
    for (const Group& group : groups) {
      if (In(f1, group.first, group.last)) return true;
    }
    return false;
  };
  switch (area) {
    case 8:
    case 0:
      return alone({{'A', 'D'}, {'H', 'K'}, {'W', 'Z'}}) ||
             same_group({{'E', 'G'}, {'L', 'N'}, {'O', 'P'}, {'Q', 'R'}, {'S', 'T'}, {'U', 'V'}});
    case 9:
      return alone({{'A', 'G'}, {'J', 'N'}, {'W', 'Z'}}) ||
             same_group({{'H', 'I'}, {'O', 'P'}, {'Q', 'R'}, {'S', 'T'}, {'U', 'V'}});
    default: return false;
  }
}

}  // namespace

TSccContest::TSccContest(const ContestEnvironment& environment)
    : TContest(environment, Contest::Scc),
      years_(static_cast<uint16_t>(environment.settings.GetInt("BaseYearLic", "PROFILE", 1900))),
      w_districts_(CCountry::ReduceCall) {}

void TSccContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  qso.Call = Cut(Trim(call), kCallLength);
  // A call worked before brings back the year kept by DupeExchange, replacing what the field held.
  if (Dupes().Find(qso.Call)) qso.RecdSerial = Dupes().ExchangeYear(qso.Call);
  if (const std::optional<TCountryRec> country = CountryOf(qso)) qso.Country = country->MainPrefix;
}

// Years 1900 to 2155 pass, both ends included; 0, 1899 and 2156 are reported as missing.
std::string TSccContest::MissingFields(const TQsoRecord& qso) const {
  return qso.RecdSerial < 1900 || qso.RecdSerial > 2155 ? "Year Licensed" : "";
}

// Graded from far to near: 3 points for another continent, 2 for another country on the own one,
// and only a contact inside the own country goes on to PointsAtHome.
int TSccContest::QsoPoints(const TQsoRecord& qso) const {
  if (ContactCountry().Continent != Own().continent) return 3;
  if (Trim(ContactCountry().MainPrefix) != Own().prefix) return 2;
  return PointsAtHome(qso);
}

int TSccContest::PointsAtHome(const TQsoRecord& qso) const {
  const std::string& home = Own().prefix;
  const int area = w_districts_.DistrictOf(qso.Call);
  if (home == "W" || home == "VE" || home == "VK" || home == "ZL" || home == "ZS" || home == "JA" ||
      home == "PY")
    return area == Own().call_area ? 1 : 2;
  const auto own = SuffixLetters(Own().call);
  const auto other = SuffixLetters(qso.Call);
  if (home == "LU") return SameLuRegion(own, other) ? 1 : 2;
  if (home == "UA9") return area == Own().call_area && SameUa9Region(area, own.first, other.first) ? 1 : 2;
  return 1;
}

std::string TSccContest::DupeExchange(const TQsoRecord& qso) const {
  return TDupeTable::YearExchange(qso.RecdSerial);
}

// The years are counted on each band; the countries only for the record.
void TSccContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Continents[band] = years_.Count(band);
    counters.Countries.Total() += Countries().CountOnBand(band);
  }
  // Countries is left out because its total was added up in the loop. That loop adds and does not
  // set, so the counters must arrive at zero.
  SumBands({&counters.Continents});
}

// 120 points and 15 years counted over the bands give 1800; without a year the score is 0.
int64_t TSccContest::ScoreOf(const TCounters& counters) const {
  return counters.Points.Total() * counters.Continents.Total();
}

EntryLayout TSccContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Year RS Mults Pts Dupe"};
}

void TSccContest::AnnounceMults(const TQsoRecord& qso) {
  if (!Env().settings.GetBool("PutMsgs", "Profile", true)) return;
  if (qso.RecdSerial >= 1900 && !years_.IsWorked(qso.RecdSerial, qso.Band)) Announce("-YR ");
}

MultiplierView TSccContest::DescribeMultiplier(const TQsoRecord& qso) {
  if (qso.RecdSerial < 1900) return TContest::DescribeMultiplier(qso);
  MultiplierView view;
  view.label = std::to_string(qso.RecdSerial);
  // The year stands with the heading of the station's country.
  if (Countries().Lookup(qso) != kUnknownCountry) view.bearing_key = Countries().Current().MainPrefix;
  for (Band band : kBands) view.worked[band] = years_.IsWorked(qso.RecdSerial, band);
  return view;
}

namespace {

class TSccColumns : public LogColumns {
 public:
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override {
    std::string line =
        fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
    line += PadRight(qso.Call, 12) + " ";
    // The tone is not stored, so a fixed 9 is printed after the two digits: 59 becomes 599.
    line += fmt::format("{:04} {}9 ", qso.RecdSerial, qso.RecdRs);
    line += PadRight(qso.Country, 5) + " ";
    line += qso.OtherMult ? "  Y  " : "     ";
    line += std::to_string(qso.Points);
    if (qso.Dupe) line += "-DUPE";
    return line;
  }
  std::string_view LogHeader() const override { return "Band Date Time Call         Year RST Cntry Mult Pt"; }
  std::vector<std::string> PageFooter(int page_number, const PageTotals& /*totals*/) const override {
    return {std::string(40, ' ') + "Page " + std::to_string(page_number)};
  }
};

const TSccColumns kColumns;

// The list holds pointers into the counters, so they must outlive its use. Continents carries the
// years.
CountColumns TableColumns(const TCounters& counts) {
  return {&counts.Qsos, &counts.Points, &counts.Continents};
}

}  // namespace

const LogColumns& TSccContest::Columns() const { return kColumns; }

std::vector<std::string> TSccContest::SummaryBandTable() const {
  return CountTable("Band    QSOs   Pts  Years", TableColumns(Counts()), "-----   ----  ----  -----");
}

void TSccContest::ShowScoreSummary() {
  const TCounters& counts = Counts();
  std::vector<std::string> lines =
      CountTable("Band    QSOs   Pts  Mults", TableColumns(counts), "-----   ----  ----  -----");
  lines.push_back(RatioLine(Score(), counts.Qsos.Total(), counts.Continents.Total()));
  ShowScoreWindow("SCC RTTY Championship Score Summary", lines);
}

void TSccContest::WriteReports() {
  TContest::WriteReports();
  PrintListSheet(years_, "YRS");
}

void TSccContest::ShowMultSheet() { ShowListSheet(Env().ui, years_); }

void TSccContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {{"Rec'd Year", EditKind::Year}, {"Comments", EditKind::Comments}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TSccContest::ClickedWordKinds() const {
  using enum WordKind;
  // Static, because the returned span only points at the array.
  static constexpr WordKind kKinds[] = {Call, Year};
  return kKinds;
}

}  // namespace zebu
