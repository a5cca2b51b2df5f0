/*
 * Scores a contest in which zones, states, provinces and countries all count again on each band.
 * CallEntered fills in the QTH and zone it can work out from earlier contacts, the country and the
 * call, and ExchangeEntered brings a typed province to the list's code. MarkMults then sets the
 * flags and marks the lists, CountMults adds the marks up over the bands, and ScoreOf multiplies
 * them by the points. The notices and the multiplier view read the same lists band by band. The
 * listing class at the end has no state, and one constant object serves every contest object.
 */
#include "contest/rules/cqww.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/checksheets.h"
#include "host/text.h"

namespace zebu {
namespace {

// A zone runs from 1 to 40; the range starts at 0 because 0 stands for a zone not yet known. The
// heading in EntryLines is spaced to these columns.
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

TCqwwContest::TCqwwContest(const ContestEnvironment& environment)
    : TContest(environment, Contest::Cqww),
      w_districts_(CCountry::ReduceCall),
      ve_districts_(CCountry::ReduceCall),
      vk_districts_(CCountry::ReduceCall),
      ja_districts_(CCountry::ReduceCall),
      zl_districts_(CCountry::ReduceCall) {}

// The sheets are passed by position: W, VE, VK, JA, ZL. The pointers lead to members of this
// object and are valid only as long as it lives.
DistrictSheets TCqwwContest::Sheets() const {
  return {&w_districts_, &ve_districts_, &vk_districts_, &ja_districts_, &zl_districts_};
}

void TCqwwContest::FillOwnExchange(TQsoRecord& qso) const {
  TContest::FillOwnExchange(qso);
  // With no zone in the profile the contact gets 0.
  qso.SentZone = static_cast<uint8_t>(Env().settings.GetByte("CQZone", "Profile", 0));
}

// This does not call the base method, so it stores the call and the country itself. Information is
// applied in steps: earlier contacts first, then the country, then the Canadian province. A zone
// already in the contact survives the first two steps, but a zone found for the province replaces
// it.
void TCqwwContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  qso.Call = Cut(Trim(call), kCallLength);
  if (Dupes().Find(qso.Call)) {
    // The QTH last logged for this call replaces whatever the contact held, even if no country is
    // found below.
    qso.RecdQth = Dupes().LastExchange(qso.Call);
    if (qso.RecdZone == 0) qso.RecdZone = static_cast<uint8_t>(ZoneOfContact(qso, Sheets(), &provinces_));
  }
  const std::optional<TCountryRec> country = CountryOf(qso);
  if (!country) return;
  qso.Country = country->MainPrefix;
  // A second try for calls not in the log or still without a zone, now that qso.Country is set.
  if (qso.RecdZone == 0) qso.RecdZone = static_cast<uint8_t>(ZoneOfContact(qso, Sheets(), &provinces_));
  if (IsCanada(qso)) {
    // The province worked out from the call replaces the one taken from the last contact.
    qso.RecdQth = Cut(provinces_.ProvinceOfCall(qso.Call, Sheets()), kQthLength);
    // A call whose area the list has no item for (VE1, VO2) keeps the zone that its country gives.
    if (const int zone = provinces_.ZoneOf(qso.RecdQth); zone != 0) qso.RecdZone = static_cast<uint8_t>(zone);
  }
}

// A province as the station sends it (ON, PQ) is kept as the list's call-area code (VE3, VE2).
void TCqwwContest::ExchangeEntered(TQsoRecord& qso) {
  if (IsCanada(qso)) qso.RecdQth = Cut(provinces_.FixText(qso.RecdQth), kQthLength);
}

// Only US and Canadian stations need a QTH, but everyone needs a zone. With both missing the text
// is "QTH,CQ Zone".
std::string TCqwwContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  if ((IsUsa(qso) || IsCanada(qso)) && qso.RecdQth.empty()) missing.emplace_back("QTH");
  if (qso.RecdZone == 0) missing.emplace_back("CQ Zone");
  return Join(missing, ",");
}

// The own country gives 1 point, another country on the own continent 2, and another continent 3:
// from W, a contact with VE gives 2 and one with DL gives 3. ContactCountry() is not passed the
// contact, so it must already stand for this one when the method is called.
int TCqwwContest::QsoPoints(const TQsoRecord& qso) const {
  if (Trim(qso.Country) == Own().prefix) return 1;
  return ContactCountry().Continent == Own().continent ? 2 : 3;
}

void TCqwwContest::MarkMults(TQsoRecord& qso) {
  // The US and Canada count as countries here and their states and provinces count as well, so one
  // contact can set the country, QTH and zone flags together.
  qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  if (IsUsa(qso)) qso.QthMult = states_.MarkIfNew(qso.RecdQth, qso.Band);
  if (IsCanada(qso)) qso.QthMult = provinces_.MarkIfNew(qso.RecdQth, qso.Band);
  // The zone counted is the one in the contact, which may differ from the zone of its country.
  qso.ZoneMult = zones_.MarkIfNew(qso.RecdZone, qso.Band);
}

void TCqwwContest::ClearMults() {
  zones_.Clear();
  states_.Clear();
  provinces_.Clear();
}

void TCqwwContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Zones[band] = zones_.Count(band);
    counters.Qths[band] = states_.Count(band) + provinces_.Count(band);
    counters.Countries[band] = Countries().CountOnBand(band);
  }
  // The totals are sums over the bands: a state worked on two bands counts as 2.
  SumBands({&counters.Zones, &counters.Qths, &counters.Countries});
}

// With 10 states and provinces, 20 countries, 15 zones and 100 points the score is (10 + 20 + 15)
// * 100 = 4,500.
int64_t TCqwwContest::ScoreOf(const TCounters& counters) const {
  return (counters.Qths.Total() + counters.Countries.Total() + counters.Zones.Total()) *
         counters.Points.Total();
}

std::string TCqwwContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ") + (qso.ZoneMult ? "Z" : " ");
}

EntryLayout TCqwwContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Qth Zn RS Mults Pts Dupe", true};
}

void TCqwwContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  const int16_t index = Countries().Lookup(qso);
  if (index == kUnknownCountry) return;
  // A copy, so the tests below do not depend on which country is current in the list.
  const TCountryRec country = Countries().Current();
  if (country.MainPrefix != "W" && country.MainPrefix != "VE" && !Countries().IsWorked(index, qso.Band))
    Announce("-DX ");
  // This uses the country's zone, while MarkMults counts the zone in the contact, so for a country
  // with several zones the notice can speak of another zone than the one that is later marked.
  if (!zones_.IsWorked(country.CqZone, qso.Band)) Announce("-ZN ");
  // The notices add up: a W call from a new state in a new zone gives "-ZN " and then "-US ".
  if (country.MainPrefix == "W") {
    const int state = TUsStateList::StateIndex(qso.RecdQth);
    if (state != 0 && !states_.IsWorked(state, qso.Band)) Announce("-US ");
  } else if (country.MainPrefix == "VE") {
    const int province = provinces_.IndexOf(qso.RecdQth);
    if (province != 0 && !provinces_.IsWorked(province, qso.Band)) Announce("-VE ");
  }
}

MultiplierView TCqwwContest::DescribeMultiplier(const TQsoRecord& qso) {
  MultiplierView view;
  const std::string prefix =
      Countries().Lookup(qso) == kUnknownCountry ? "" : Countries().Current().MainPrefix;
  // Fills the view from one list, with each band answered separately because a multiplier counts
  // again on each. A known state OH gets the label "OH" and the bearing key "W-OH".
  const auto per_band = [&view](const TMultList& list, int item, std::string_view country) {
    view.label = list.Code(item);
    view.bearing_key = std::string(country) + "-" + view.label;
    for (Band band : kBands) view.worked[band] = list.IsWorked(item, band);
  };
  if (prefix == "W" && TUsStateList::StateIndex(qso.RecdQth) != 0) {
    per_band(states_, TUsStateList::StateIndex(qso.RecdQth), "W");
  } else if (prefix == "VE" && provinces_.IndexOf(qso.RecdQth) != 0) {
    per_band(provinces_, provinces_.IndexOf(qso.RecdQth), "VE");
  } else {
    // Anything without a known state or province goes to the base class, including a W or VE call
    // whose QTH is still empty.
    return TContest::DescribeMultiplier(qso);
  }
  return view;
}

namespace {

class TCqwwColumns : public LogColumns {
 public:
  // The page-total slots that CountOnPage fills and PageFooter prints; both go through these
  // names, so the gaps between the numbers do not matter.
  static constexpr size_t kQthMarks = 1, kCountryMarks = 2, kPoints = 5, kZoneMarks = 7;

  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override {
    std::string line =
        fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
    line += PadRight(qso.Call, 12) + " ";
    // The report is stored with two digits and gets its 9 here, so 59 prints as 599; zone 5 prints
    // as 05.
    line += fmt::format("{}9 {}{:02} ", qso.SentRs, PadRight(qso.SentQth, 4), qso.SentZone);
    line += fmt::format("{}9 {}{:02} ", qso.RecdRs, PadRight(qso.RecdQth, 4), qso.RecdZone);
    line += PadRight(qso.Country, 5) + " ";
    line += qso.ZoneMult ? " Z " : "   ";
    line += qso.CountryMult ? " C " : "   ";
    line += qso.QthMult ? "  Q  " : "     ";
    line += std::to_string(qso.Points);
    if (qso.Dupe) line += "-DUPE";
    return Cut(line, 127);
  }
  std::string_view LogHeader() const override {
    return "Band Date Time Call         RST QTH Zn RST QTH Zn Cntry Zn Cty QTH Pt";
  }
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override {
    if (qso.ZoneMult) ++totals[kZoneMarks];
    if (qso.CountryMult) ++totals[kCountryMarks];
    if (qso.QthMult) ++totals[kQthMarks];
    totals[kPoints] += qso.Points;
  }
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override {
    // The dashes start after 56 characters, under the Zn heading. The totals start after 5 + 2 +
    // 50 = 57, which puts the zone total under the letter Z of the lines, because that mark is
    // printed with a blank in front.
    return {std::string(56, ' ') + "-- --- --- ---",
            fmt::format("Page {:<2}{}{:<3}{:<4}{:<3}{}", page_number, std::string(50, ' '),
                        totals[kZoneMarks], totals[kCountryMarks], totals[kQthMarks], totals[kPoints])};
  }
};

const TCqwwColumns kColumns;

CountColumns TableColumns(const TCounters& counts) {
  // Addresses inside counts, in the order of the headings, so the counters must outlive the
  // returned columns.
  return {&counts.Qsos, &counts.Points, &counts.Qths, &counts.Countries, &counts.Zones};
}

}  // namespace

const LogColumns& TCqwwContest::Columns() const { return kColumns; }

std::vector<std::string> TCqwwContest::SummaryBandTable() const {
  std::vector<std::string> lines =
      CountTable("Band    QSOs   Pts   QTH    DX  Zones", TableColumns(Counts()), std::string(38, '-'));
  // The Roundup's two rules under the totals, with no note between them: every multiplier counts per band.
  lines.insert(lines.end(), 2, std::string(38, '-'));
  return lines;
}

void TCqwwContest::ShowScoreSummary() {
  const TCounters& counts = Counts();
  std::vector<std::string> lines = CountTable("Band    QSOs   Pts   QTH    DX  Zones", TableColumns(counts),
                                              "----    ----  ----  ----  ----   ----");
  // The ratios use the same sum of multipliers as ScoreOf.
  lines.push_back(RatioLine(Score(), counts.Qsos.Total(),
                            counts.Qths.Total() + counts.Countries.Total() + counts.Zones.Total()));
  ShowScoreWindow("CQWW Score Summary", lines);
}

void TCqwwContest::WriteReports() {
  TContest::WriteReports();
  // States and provinces share one sheet; the zones get a sheet of their own.
  PrintListSheet(states_, "USA", &provinces_);
  PrintListSheet(zones_, "ZON");
}

void TCqwwContest::ShowMultSheet() { ShowUsVeSheet(Env().ui, Number(), states_, &provinces_); }

void TCqwwContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {
      {"State/Prov", EditKind::Code}, {"CQ Zone", EditKind::Zone}, {"Comments", EditKind::Comments}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TCqwwContest::ClickedWordKinds() const {
  using enum WordKind;
  // Static, because the caller receives a span into this array.
  static constexpr WordKind kKinds[] = {Call, State, Province, Zone};
  return kKinds;
}

// Only a clicked province comes with a list. The pointer leads to a member, so it must not be kept
// longer than this contest.
const TMultList* TCqwwContest::ClickedWordList(WordKind kind) const {
  return kind == WordKind::Province ? &provinces_ : nullptr;
}

}  // namespace zebu
