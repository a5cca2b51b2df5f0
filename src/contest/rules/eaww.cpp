/*
 * Scores contacts by continent and band, and multiplies the points by countries, call areas and
 * Spanish provinces. CallEntered works out country and zone from the call, MarkMults then enters
 * the contact in the lists and sets its flags, and CountMults and ScoreOf turn the lists into the
 * result. AnnounceMults asks the same lists without changing them, so it can report a new
 * multiplier only while the contact is still unmarked. Call areas and provinces share the QthMult
 * flag on the record but are counted separately.
 */
#include "contest/rules/eaww.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/checksheets.h"
#include "host/text.h"

namespace zebu {
namespace {

// The islands and the African enclaves have country prefixes of their own, yet they send a Spanish
// province too. The points go by the exact prefix instead, so EA and EA8 are different countries
// there.
bool IsSpain(std::string_view prefix) {
  const std::string trimmed = Trim(prefix);
  return trimmed == "EA" || trimmed == "EA6" || trimmed == "EA8" || trimmed == "EA9";
}

// Columns are 1-based and match the heading in EntryLines, where the first Ser# (26) is the
// received number and the second (40) the sent one.
constexpr std::array<EntryField, 10> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "!!!", QsoField::RecdQth},
    {26, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 9999},
    {31, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {34, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {40, "9999", QsoField::SentSerial, EntryKind::Number, 0, 9999},
    {45, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {49, "X", QsoField::Dupe, EntryKind::YesNo},
}};

}  // namespace

TEaWwContest::TEaWwContest(const ContestEnvironment& environment)
    : TContest(environment, Contest::EaWw),
      w_districts_(CCountry::ReduceCall),
      ve_districts_(CCountry::ReduceCall),
      ja_districts_(CCountry::ReduceCall),
      vk_districts_(CCountry::ReduceCall) {}

// Hands out pointers to the members, not copies, so callers see the current marks and must not
// keep the result longer than the contest object.
DistrictSheets TEaWwContest::Sheets() const {
  return {.w = &w_districts_, .ve = &ve_districts_, .vk = &vk_districts_, .ja = &ja_districts_};
}

// Expects a country's main prefix, not a call: "W" finds the sheet, "K1" does not.
TDistrictSheet* TEaWwContest::SheetOf(std::string_view prefix) {
  const std::string trimmed = Trim(prefix);
  if (trimmed == "W") return &w_districts_;
  if (trimmed == "VE") return &ve_districts_;
  if (trimmed == "VK") return &vk_districts_;
  if (trimmed == "JA") return &ja_districts_;
  return nullptr;
}

void TEaWwContest::FillOwnExchange(TQsoRecord& qso) const {
  TContest::FillOwnExchange(qso);
  qso.SentZone = static_cast<uint8_t>(Env().settings.GetByte("CQZone", "Profile", 0));
}

void TEaWwContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  qso.Call = Cut(Trim(call), kCallLength);
  // A station worked before supplies its last exchange, and the zone is derived from that only if
  // none is set yet; 0 stands for no zone.
  if (Dupes().Find(qso.Call)) {
    qso.RecdQth = Dupes().LastExchange(qso.Call);
    if (qso.RecdZone == 0) qso.RecdZone = static_cast<uint8_t>(ZoneOfContact(qso, Sheets(), &ve_provinces_));
  }
  const std::optional<TCountryRec> country = CountryOf(qso);
  // With an unknown country the call and any earlier exchange stay filled in, but Country is left
  // as it was.
  if (!country) return;
  qso.Country = country->MainPrefix;
  if (IsCanada(qso)) {
    // A Canadian's zone comes from the province that its prefix names; the province is no multiplier here.
    const std::string head = qso.Call.substr(0, 3);
    // The text comparison works because head has at most three characters: "VE3" lies between
    // "VE2" and "VE8", while "VE9" and "VA3" do not and leave RecdQth alone.
    if (head == "VY1" || head == "VO1" || head == "VO2" || (head >= "VE2" && head <= "VE8")) {
      qso.RecdQth = head;
    } else if (head == "VY2") {
      qso.RecdQth = "PEI";
    }
    // RecdQth serves as a scratch field here: VE3ABC puts "VE3" in it, VY2 puts "PEI", and the
    // zone is read from that. Unlike the other two lookups this one overwrites a zone already set.
    qso.RecdZone = static_cast<uint8_t>(ZoneOfContact(qso, Sheets(), &ve_provinces_));
    // Cleared again so that the helper text does not end up in the log as a received province.
    qso.RecdQth.clear();
  }
  // Also a second try for a Canadian whose zone is still 0, this time with an empty QTH.
  if (qso.RecdZone == 0) qso.RecdZone = static_cast<uint8_t>(ZoneOfContact(qso, Sheets(), &ve_provinces_));
}

// An empty result means the exchange is complete; a Spaniard with neither field gives "EA
// Province,CQ Zone".
std::string TEaWwContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  if (IsSpain(qso.Country) && qso.RecdQth.empty()) missing.emplace_back("EA Province");
  if (qso.RecdZone == 0) missing.emplace_back("CQ Zone");
  return Join(missing, ",");
}

int TEaWwContest::QsoPoints(const TQsoRecord& qso) const {
  int points = ContactCountry().Continent == Own().continent ? 1 : 2;
  // This must follow the continent test, since the own country lies on the own continent and would
  // otherwise earn 1.
  if (Trim(qso.Country) == Own().prefix) points = 0;
  // Another continent on 40 m gives 3 * 2 = 6, the own continent 3, and the own country stays at
  // 0.
  return qso.Band == Band::M80 || qso.Band == Band::M40 ? 3 * points : points;
}

void TEaWwContest::MarkMults(TQsoRecord& qso) {
  qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  // SheetOf knows no Spanish prefix, so at most one of this line and the next sets QthMult.
  if (TDistrictSheet* sheet = SheetOf(qso.Country)) qso.QthMult = sheet->MarkIfNew(qso.Call, qso.Band);
  if (IsSpain(qso.Country)) qso.QthMult = provinces_.MarkIfNew(qso.RecdQth, qso.Band);
  zones_.Mark(qso.RecdZone, qso.Band);
}

// ve_provinces_ is left out because no contact is marked in it.
void TEaWwContest::ClearMults() {
  provinces_.Clear();
  zones_.Clear();
  for (TDistrictSheet* sheet : {&w_districts_, &ve_districts_, &ja_districts_, &vk_districts_})
    sheet->Clear();
}

void TEaWwContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Qths[band] = provinces_.Count(band);
    counters.Countries[band] = Countries().CountOnBand(band);
    // Needed because the loop below adds to the value, and the counters may still hold an earlier
    // count.
    counters.Districts[band] = 0;
    for (const TDistrictSheet* sheet : {&w_districts_, &ve_districts_, &ja_districts_, &vk_districts_})
      counters.Districts[band] += sheet->CountOnBand(band);
  }
  // Must come after the loop and before ScoreOf, which reads the totals.
  SumBands({&counters.Qths, &counters.Countries, &counters.Districts});
}

// With 10 call areas, 5 provinces, 20 countries and 300 points the score is 35 * 300 = 10500.
int64_t TEaWwContest::ScoreOf(const TCounters& counters) const {
  return (counters.Districts.Total() + counters.Qths.Total() + counters.Countries.Total()) *
         counters.Points.Total();
}

std::string TEaWwContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ");
}

EntryLayout TEaWwContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Qth Ser# RS Mults Ser# Pts Dupe"};
}

void TEaWwContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  // Lookup has to precede Current(), which gives the country that was looked up last.
  const int16_t index = Countries().Lookup(qso);
  if (index == kUnknownCountry) return;
  const std::string prefix = Countries().Current().MainPrefix;
  if (!Countries().IsWorked(index, qso.Band)) Announce("-DX ");
  if (const TDistrictSheet* sheet = SheetOf(prefix)) {
    const int district = sheet->DistrictOf(qso.Call);
    // Call areas run from 0 to 9; a higher number means none was found and is not announced.
    if (district <= 9 && !sheet->IsMarked(district, qso.Band))
      Announce(prefix == "JA" ? "-DIST " : " -DIST ");
  }
  if (!IsSpain(prefix)) return;
  // Index 0 means the text is no province in the list, so an empty or mistyped one stays silent.
  const int province = provinces_.IndexOf(qso.RecdQth);
  if (province != 0 && !provinces_.IsWorked(province, qso.Band)) Announce("-EA ");
}

namespace {

class TEaWwColumns : public LogColumns {
 public:
  static constexpr size_t kQthMarks = 1, kCountryMarks = 2, kNeverRaised = 4, kPoints = 5;

  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override {
    std::string line =
        fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
    line += PadRight(qso.Call, 12) + " ";
    // The literal 9 adds the tone to the stored two digits: 59 prints as 599, and serial 7 as
    // 0007.
    line += fmt::format("{}9 {}{:04} ", qso.SentRs, PadRight(qso.SentQth, 4), qso.SentSerial);
    line += fmt::format("{}9 {}{:04} ", qso.RecdRs, PadRight(qso.RecdQth, 4), qso.RecdSerial);
    line += PadRight(qso.Country, 5) + " ";
    line += qso.CountryMult ? " C " : "   ";
    line += qso.QthMult ? "  Q  " : "     ";
    line += std::to_string(qso.Points);
    if (qso.Dupe) line += "-DUPE";
    return line;
  }
  std::string_view LogHeader() const override {
    return "Band Date Time Call         RST QTH Ser# RST QTH Ser# Cntry Cty QTH Pt";
  }
  // Adds one contact to the running page totals that PageFooter prints, using the index constants
  // above.
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override {
    if (qso.CountryMult) ++totals[kCountryMarks];
    if (qso.QthMult) ++totals[kQthMarks];
    totals[kPoints] += qso.Points;
  }
  // The footer keeps a column that no contact raises: it shows 0.
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override {
    return {std::string(54, ' ') + "----- --- --- ---",
            fmt::format("Page {:<2}{}{:<4}{:<4}{:<3}{}", page_number, std::string(50, ' '),
                        totals[kCountryMarks], totals[kNeverRaised], totals[kQthMarks], totals[kPoints])};
  }
};

const TEaWwColumns kColumns;

// Pointers into counts, in the order of the table headings; counts must outlive the result.
CountColumns TableColumns(const TCounters& counts) {
  return {&counts.Qsos, &counts.Points, &counts.Qths, &counts.Districts, &counts.Countries};
}

}  // namespace

const LogColumns& TEaWwContest::Columns() const { return kColumns; }

std::vector<std::string> TEaWwContest::SummaryBandTable() const {
  return CountTable("Band    QSOs   Pts   QTH  Dist    DX", TableColumns(Counts()), std::string(32, '-'));
}

void TEaWwContest::ShowScoreSummary() {
  const TCounters& counts = Counts();
  std::vector<std::string> lines = CountTable("Band    QSOs   Pts   QTH  Dist    DX", TableColumns(counts),
                                              "----    ----  ----  ----  ----  ----");
  lines.push_back(RatioLine(Score(), counts.Qsos.Total(), counts.Countries.Total() + counts.Qths.Total()));
  ShowScoreWindow("EA WW Score Summary", lines);
}

void TEaWwContest::WriteReports() {
  TContest::WriteReports();
  PrintListSheet(provinces_, "EA");
  PrintDistrictReport(Sheets());
}

void TEaWwContest::ShowMultSheet() { ShowListSheet(Env().ui, provinces_); }

void TEaWwContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {
      {"EA Province", EditKind::Code}, {"Rec'd Ser#", EditKind::Serial}, {"Comments", EditKind::Comments}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TEaWwContest::ClickedWordKinds() const {
  using enum WordKind;
  static constexpr WordKind kKinds[] = {Call, Province, Serial};
  return kKinds;
}

// Only provinces can be checked against a list; the other kinds get null.
const TMultList* TEaWwContest::ClickedWordList(WordKind kind) const {
  return kind == WordKind::Province ? &provinces_ : nullptr;
}

}  // namespace zebu
