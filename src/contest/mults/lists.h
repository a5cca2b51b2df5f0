// The members of the multiplier-list family, and what each adds to the family's operations.
#pragma once

#include <functional>
#include <optional>

#include "contest/mults/districts.h"
#include "contest/mults/multlist.h"

namespace zebu {

// Oblasts of the Russian WW, and the Italian, Polish and Spanish provinces, have nothing of their own.
TMultList MakeOblastList();
TMultList MakeIProvList();
TMultList MakeSpProvList();
TMultList MakeEaProvList();

// Items 0 .. 6; a code that is none of the seven counts as North America. Marks are new in the contest, not
// per band.
class TContinentList : public TMultList {
 public:
  TContinentList();
  static std::string_view CodeOf(int index);  // "NA"
  static std::string_view NameOf(int index);  // "N. America", ten characters
};

// What the country object tells of a call, for the zone rule.
struct CountryFacts {
  std::string main_prefix;  // "W"
  int cq_zone = 0;
};
using CountryLookup = std::function<std::optional<CountryFacts>(std::string_view call)>;

// The CQ zones 1 .. 40; the zone number is the item.
class TZoneList : public TMultList {
 public:
  TZoneList();
};

// The CQ zone of a contact, 1 .. 40, or 0: the country's zone, in the USA from the call area and the
// received state, in Canada from the received province or else the call.
class TVeProvList;
// `provinces` is the contest's province list, whose form reads the received text; without one the postal
// codes do.
int ZoneOf(const TQsoRecord& qso, const CountryLookup& lookup, const DistrictSheets& sheets,
           const TVeProvList* provinces);

// The 48 states. The codes and zones are a table of the program, so the static operations answer alike in
// contests that make no list.
class TUsStateList : public TMultList {
 public:
  TUsStateList();
  // "MAS" is "MA", "CON" "CT", "CAL" "CA", "ILL" "IL", "ALA" "AL"; other texts are trimmed.
  static std::string FixSpelling(std::string_view text);
  static int StateIndex(std::string_view code);  // exact, 0 = none
  static int ZoneOf(std::string_view text);      // of the spelling-fixed text, 0 = no state
};

// The 13 provinces and territories: under CQ WW by their call-area prefixes (VE3, VY1), in every other
// contest by their postal codes (ON, YT).
class TVeProvList : public TMultList {
 public:
  explicit TVeProvList(std::string_view contest_id);

  const std::string& ContestId() const { return contest_id_; }
  // A received text as the list's code: "VE3", "ONT" and "ON" are "ON" outside CQ WW and "VE3" in it. A
  // text that names no item of the list stays as it is.
  std::string FixText(std::string_view text) const;
  int ZoneOf(std::string_view text) const { return ZoneOfItem(IndexOf(text)); }
  // By the call's prefix, else by its call area from the VE sheet, else from the W sheet; 0 without.
  int ZoneOfCall(std::string_view call, const DistrictSheets& sheets) const;
  std::string ProvinceOfCall(std::string_view call, const DistrictSheets& sheets) const;

 private:
  bool cqww_;
  std::string contest_id_;
};

// The US/VE sheet report shows the provinces beside the states in the contests that count both.
bool CountsUsAndVe(Contest contest);

// The years of licence of the SCC contest: the 256 years from [PROFILE] BaseYearLic.
class TYearList : public TMultList {
 public:
  explicit TYearList(uint16_t base_year);
};

// The 80 ARRL and RAC sections of Field Day.
class TSectionTable : public TMultList {
 public:
  TSectionTable();
  // The section of a Canadian call, by its prefix, else by its call area where the W sheet exists.
  static std::string VeSectionOfCall(std::string_view call, const DistrictSheets& sheets);
};

}  // namespace zebu
