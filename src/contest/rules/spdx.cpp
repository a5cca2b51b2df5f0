#include "contest/rules/spdx.h"

#include <algorithm>
#include <array>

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

std::string TSpDxContest::MissingFields(const TQsoRecord& qso) const {
  if (IsPoland(qso)) return qso.RecdQth.empty() ? "QTH" : "";
  return qso.RecdSerial == 0 ? "Serial #" : "";
}

int TSpDxContest::QsoPoints(const TQsoRecord& qso) const {
  if (Trim(qso.Country) == Own().prefix) return 2;
  return ContactCountry().Continent == Own().continent ? 5 : 10;
}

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
  counters.Countries.Total() = counters.Countries.SumOfBands();
  counters.Qths.Total() = counters.Qths.SumOfBands();
  counters.Continents.Total() = std::min<int64_t>(continents_.Count(BandSlot::Any()), 6);
}

int64_t TSpDxContest::ScoreOf(const TCounters& counters) const {
  return (counters.Qths.Total() + counters.Countries.Total()) * counters.Points.Total() *
         counters.Continents.Total();
}

std::string TSpDxContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ") + (qso.OtherMult ? "N" : " ");
}

EntryLayout TSpDxContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Qth Ser# RS Ser# Mults Pts Dupe"};
}

void TSpDxContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  TQsoRecord looked_up = qso;
  const int16_t index = Countries().Lookup(looked_up);
  if (index == kUnknownCountry) return;
  if (!Countries().IsWorked(index, qso.Band)) Announce("-DX ");
  if (Countries().Current().MainPrefix != "SP") return;
  const int province = provinces_.IndexOf(qso.RecdQth);
  if (province != 0 && !provinces_.IsWorked(province, qso.Band)) Announce("-SP ");
}

}  // namespace zebu
