// The country list in the text format of cty.dat, the list from which the country files are made:
//   Name: CQ zone: ITU zone: continent: latitude: longitude: UTC offset: main prefix:
//       prefix,prefix(zone)[zone],=WHOLECALL,...;
// Longitudes are counted positive to the west. A main prefix starting with "*" is an entity that CQ counts
// as a country of its own and the DXCC list does not.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zebu {

struct CtyEntity {
  std::string Name;
  int CqZone = 0;
  int ItuZone = 0;
  std::string Continent;
  double Latitude = 0;
  double Longitude = 0;  // west positive
  std::string MainPrefix;
  bool CqOnly = false;
  std::vector<std::string> Prefixes;  // without their zone and position overrides
  std::vector<std::string> Calls;     // whole calls that belong here, whatever their prefix says
};

// The entities in file order. Lines that do not parse are passed over.
std::vector<CtyEntity> ParseCtyDat(std::string_view text);

// The country of a plain call (one without "/") as the list itself answers it: a whole call listed first,
// else the longest listed prefix.
class CtyDatLookup {
 public:
  // Without `cq_only`, the CQ-only entities are left out and their calls fall to the others. With
  // `kg4_rule`, a KG4 call is the USA unless it is listed or its suffix is two letters.
  CtyDatLookup(const std::vector<CtyEntity>& entities, bool cq_only, bool kg4_rule = true);

  // The entity's place in the list, or nothing.
  std::optional<size_t> EntityOf(std::string_view call) const;

 private:
  std::unordered_map<std::string, size_t> calls_;
  std::unordered_map<std::string, size_t> prefixes_;
  size_t longest_prefix_ = 0;
  bool kg4_rule_;
};

// KG4 calls are the USA unless the suffix is two letters, which is Guantanamo Bay. True for a KG4 call of
// the USA.
bool IsUsKg4Call(std::string_view call);

}  // namespace zebu
