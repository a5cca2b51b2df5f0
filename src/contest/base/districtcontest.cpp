/*
 * Keeps a sheet of worked call areas for each country whose areas count, and answers the contest
 * rules' questions from them. A contact's country prefix picks the sheet through SheetOf, and the
 * sheet then works out the area from the call. A prefix without a sheet gives a null pointer,
 * which the callers turn into "not new", "not worked" or no action. Country totals come from the
 * base class's country sheet, not from these.
 */
#include "contest/base/districtcontest.h"

#include "contest/windows/checksheets.h"
#include "host/text.h"

namespace zebu {
namespace {

// The sheets and CallArea all reduce calls through this one function, so they agree on the area of
// a call.
std::string HomeCall(std::string_view call) { return CCountry::ReduceCall(call); }

}  // namespace

TDistrictContest::TDistrictContest(const ContestEnvironment& environment, Contest number, bool with_zl)
    : TContest(environment, number), w_(HomeCall), ve_(HomeCall), vk_(HomeCall), ja_(HomeCall) {
  // Without this sheet ZL is handled as a country without areas everywhere, since SheetOf then
  // returns null for it.
  if (with_zl) zl_.emplace(HomeCall);
}

const TDistrictSheet* TDistrictContest::SheetOf(std::string_view prefix) const {
  const std::string main = Trim(prefix);
  if (main == "W") return &w_;
  if (main == "VE") return &ve_;
  if (main == "VK") return &vk_;
  if (main == "JA") return &ja_;
  if (main == "ZL" && zl_) return &*zl_;
  return nullptr;
}

TDistrictSheet* TDistrictContest::SheetOf(std::string_view prefix) {
  // Casting const away is allowed because this overload runs only on a non-const object, whose
  // sheets are not const either.
  return const_cast<TDistrictSheet*>(std::as_const(*this).SheetOf(prefix));
}

bool TDistrictContest::HasAreas(std::string_view prefix) const { return SheetOf(prefix) != nullptr; }

int TDistrictContest::CallArea(std::string_view call) { return DistrictOf(call, HomeCall); }

bool TDistrictContest::MarkAreaIfNew(const TQsoRecord& qso, BandSlot band) {
  TDistrictSheet* sheet = SheetOf(qso.Country);
  return sheet != nullptr && sheet->MarkIfNew(qso.Call, band);
}

void TDistrictContest::MarkArea(const TQsoRecord& qso, BandSlot band) {
  if (TDistrictSheet* sheet = SheetOf(qso.Country)) sheet->MarkCall(qso.Call, band);
}

bool TDistrictContest::AreaWorked(const TQsoRecord& qso, BandSlot band) const {
  const TDistrictSheet* sheet = SheetOf(qso.Country);
  return sheet != nullptr && sheet->IsMarked(sheet->DistrictOf(qso.Call), band);
}

int64_t TDistrictContest::AreasOn(BandSlot band) const {
  int64_t areas =
      w_.CountOnBand(band) + ve_.CountOnBand(band) + vk_.CountOnBand(band) + ja_.CountOnBand(band);
  if (zl_) areas += zl_->CountOnBand(band);
  return areas;
}

void TDistrictContest::ClearAreas() {
  for (TDistrictSheet* sheet : {&w_, &ve_, &vk_, &ja_}) sheet->Clear();
  if (zl_) zl_->Clear();
}

DistrictSheets TDistrictContest::Sheets() const {
  // The pointers lead into this object, so they must not outlive the contest; zl is null when the
  // contest has no such sheet.
  return {.w = &w_, .ve = &ve_, .vk = &vk_, .ja = &ja_, .zl = zl_ ? &*zl_ : nullptr};
}

// Starts from the full count and takes one off for each worked country on the list. With 30
// countries worked, W and VE among them, and W, VE, VK and JA left out, the result is 28.
int64_t TDistrictContest::CountriesOn(BandOrAny band,
                                      std::initializer_list<std::string_view> left_out) const {
  int64_t count = Countries().CountOnBand(band);
  for (int index = 0; index < Countries().CountryTotal(); ++index) {
    if (!Countries().IsWorked(index, band)) continue;
    const std::string prefix = Trim(Countries().CountryAt(index).MainPrefix);
    for (std::string_view out : left_out) {
      if (prefix == out) {
        --count;
        // Stops a prefix that is listed twice from being subtracted twice.
        break;
      }
    }
  }
  return count;
}

bool TDistrictContest::InOwnArea(const TQsoRecord& qso) const {
  return HasAreas(Own().prefix) && Trim(qso.Country) == Own().prefix && Own().call_area == CallArea(qso.Call);
}

MultiplierView TDistrictContest::DescribeMultiplier(const TQsoRecord& qso) {
  // The lookup works on a copy, so the caller's contact stays as it was. Current() is read only
  // after the lookup has succeeded.
  TQsoRecord looked_up = qso;
  if (Countries().Lookup(looked_up) == kUnknownCountry) return {};
  looked_up.Country = Trim(Countries().Current().MainPrefix);
  const TDistrictSheet* sheet = SheetOf(looked_up.Country);
  if (sheet == nullptr) return TContest::DescribeMultiplier(qso);
  MultiplierView view;
  const int area = sheet->DistrictOf(qso.Call);
  if (area == kNoDistrict) return view;
  const std::string label = looked_up.Country + std::to_string(area);
  view.label = label;
  // For area 6 of W the label is "W6" and the bearing key "W-W6".
  view.bearing_key = looked_up.Country + "-" + label;
  for (Band band : kBands) view.worked[band] = sheet->IsMarked(area, band);
  return view;
}

void TDistrictContest::WriteReports() {
  TContest::WriteReports();
  PrintDistrictReport(Sheets());
}

void TDistrictContest::ShowMultSheet() { ShowDistrictSheet(Env().ui, Number(), Sheets()); }

}  // namespace zebu
