// The contests whose multipliers are the call areas of the USA, Canada, Australia and Japan (and in some New
// Zealand) beside the countries: the sheets of those areas, the multiplier window's area rule and the area
// report <log>.DIS.
#pragma once

#include <initializer_list>
#include <optional>

#include "contest/base/contest.h"
#include "contest/mults/districts.h"

namespace zebu {

class TDistrictContest : public TContest {
 public:
  // A call of a country with areas shows its area; any other its country, per band.
  MultiplierView DescribeMultiplier(const TQsoRecord& qso) override;
  // The base reports, then <log>.DIS.
  void WriteReports() override;
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::Districts; }
  DistrictSheets Districts() const override { return Sheets(); }

 protected:
  TDistrictContest(const ContestEnvironment& environment, Contest number, bool with_zl = false);

  // Whether the main prefix is that of a country whose areas count: W, VE, VK, JA, and ZL where it does.
  bool HasAreas(std::string_view prefix) const;
  // The area of a call, 0 .. 9, or kNoDistrict.
  static int CallArea(std::string_view call);
  // Whether the contact's area is new on the band; it is marked in any case. False outside the countries
  // with areas.
  bool MarkAreaIfNew(const TQsoRecord& qso, BandSlot band);
  void MarkArea(const TQsoRecord& qso, BandSlot band);
  bool AreaWorked(const TQsoRecord& qso, BandSlot band) const;
  // The areas worked on the band, over every sheet.
  int64_t AreasOn(BandSlot band) const;
  void ClearAreas();
  DistrictSheets Sheets() const;
  // The countries worked on the band, but for those of the prefixes given.
  int64_t CountriesOn(BandOrAny band, std::initializer_list<std::string_view> left_out) const;
  // Whether the contact is with the own country, which has areas, and the own area.
  bool InOwnArea(const TQsoRecord& qso) const;

 private:
  const TDistrictSheet* SheetOf(std::string_view prefix) const;
  TDistrictSheet* SheetOf(std::string_view prefix);

  TDistrictSheet w_, ve_, vk_, ja_;
  std::optional<TDistrictSheet> zl_;
};

}  // namespace zebu
