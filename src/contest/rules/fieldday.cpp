#include "contest/rules/fieldday.h"

#include <array>

#include "host/text.h"

namespace zebu {
namespace {

bool IsWorVe(const TQsoRecord& qso) { return qso.Country == "W" || qso.Country == "VE"; }

constexpr std::array<EntryField, 7> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "!!!", QsoField::Comments},
    {26, "!!!", QsoField::RecdQth},
    {30, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {36, "X", QsoField::Dupe, EntryKind::YesNo},
}};

}  // namespace

TFieldDayContest::TFieldDayContest(const ContestEnvironment& environment)
    : TContest(environment, Contest::FieldDay), w_districts_(DistrictCountry::W, CCountry::ReduceCall) {}

// A Canadian's section is guessed from its call, over what an earlier contact gave.
void TFieldDayContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  qso.Call = Cut(Trim(call), kCallLength);
  if (Dupes().Find(qso.Call)) qso.RecdQth = Dupes().LastExchange(qso.Call);
  const std::optional<TCountryRec> country = CountryOf(qso);
  if (!country) return;
  qso.Country = country->MainPrefix;
  if (qso.Country == "VE")
    qso.RecdQth = Cut(TSectionTable::VeSectionOfCall(qso.Call, {.w = &w_districts_}), kQthLength);
  if (const std::string precedence = precedences_.PrecedenceOf(qso.Call); !precedence.empty())
    qso.Comments = precedence;
}

std::string TFieldDayContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  if (qso.Comments.empty()) missing.emplace_back("Precident");
  if (IsWorVe(qso) && qso.RecdQth.empty()) missing.emplace_back("Section");
  return Join(missing, ",");
}

void TFieldDayContest::MarkMults(TQsoRecord& qso) {
  if (IsWorVe(qso)) {
    qso.CountryMult = false;
    qso.QthMult = sections_.MarkIfNew(qso.RecdQth, qso.Band);
  } else {
    qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
  }
}

void TFieldDayContest::ClearMults() {
  precedences_.Clear();
  sections_.Clear();
}

void TFieldDayContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Qths[band] = sections_.Count(band);
    counters.Countries[band] = Countries().CountOnBand(band);
  }
  counters.Qths.Total() = counters.Qths.SumOfBands();
  counters.Countries.Total() = counters.Countries.SumOfBands();
}

std::string TFieldDayContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ");
}

EntryLayout TFieldDayContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Prc Sec Mults Dupe"};
}

MultiplierView TFieldDayContest::DescribeMultiplier(const TQsoRecord& qso) {
  TQsoRecord looked_up = qso;
  const bool w_or_ve = Countries().Lookup(looked_up) != kUnknownCountry &&
                       (Countries().Current().MainPrefix == "W" || Countries().Current().MainPrefix == "VE");
  const int section = sections_.IndexOf(qso.RecdQth);
  if (!w_or_ve || section == 0) return TContest::DescribeMultiplier(qso);
  MultiplierView view;
  view.label = qso.RecdQth;
  for (Band band : kBands) view.worked[band] = sections_.IsWorked(section, band);
  return view;
}

}  // namespace zebu
