// The call areas 0 .. 9 of the USA, Canada, Australia, Japan and New Zealand, as multipliers: which area was
// worked on which band, counted per contact like the other lists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/mults/workedmarks.h"
#include "core/log/qsorecord.h"
#include "core/notices.h"
#include "host/files.h"

namespace zebu {

// Turns a portable call into the call of its home area ("W1AW/6" into "W6"); the country object knows how.
using CallReducer = std::function<std::string(std::string_view call)>;

constexpr int kNoDistrict = 99;

// The last digit of the call's home form, else the last digit of the call as given, else kNoDistrict.
// Without a reducer the call is its own home form.
int DistrictOf(std::string_view call, const CallReducer& reduce);

class TDistrictSheet {
 public:
  explicit TDistrictSheet(CallReducer reduce = {}) : reduce_(std::move(reduce)) {}

  int DistrictOf(std::string_view call) const { return zebu::DistrictOf(call, reduce_); }

  // Each marking of a contact holds the area until that contact's Unmark; areas above 9 are ignored.
  bool IsMarked(int district, BandSlot band) const { return marks_.IsWorked(district, band); }
  void SetMark(int district, BandSlot band) { marks_.Mark(district, band); }
  void Unmark(int district, BandSlot band) { marks_.Unmark(district, band); }
  int Holders(int district, BandSlot band) const { return marks_.Holders(district, band); }
  void MarkCall(std::string_view call, BandSlot band) { SetMark(DistrictOf(call), band); }
  // Whether the call's area is new on the band (any band: new in the contest); it is marked in any case.
  // False for a call without an area.
  bool MarkIfNew(std::string_view call, BandSlot band);
  int64_t CountOnBand(BandSlot band) const { return marks_.Count(band); }
  std::string BandMarks(int district) const { return marks_.BandMarks(district); }
  void Clear() { marks_.Clear(); }

 private:
  CallReducer reduce_;
  WorkedMarks marks_{0, 10};
};

// The sheets that a contest has made; those it has not are null.
struct DistrictSheets {
  const TDistrictSheet* w = nullptr;
  const TDistrictSheet* ve = nullptr;
  const TDistrictSheet* vk = nullptr;
  const TDistrictSheet* ja = nullptr;
  const TDistrictSheet* zl = nullptr;
};

// The contests that show their districts: four countries, or with New Zealand five.
enum class DistrictTable : uint8_t { None, FourCountries, WithZl };
DistrictTable DistrictTableOf(Contest contest);

// The ten rows of the districts table, area 0 first, as the window shows them from its second column and the
// report after a blank: "6|..*..|  6|.....|  6|.....|  6|.....|". None for a contest without the table.
std::vector<std::string> DistrictRows(Contest contest, const DistrictSheets& sheets);
// <log>.DIS.
std::string DistrictReportText(Contest contest, const DistrictSheets& sheets, std::string_view own_call);
bool PrintDistricts(Files& files, Notices& notices, std::string_view file_name, Contest contest,
                    const DistrictSheets& sheets, std::string_view own_call);

}  // namespace zebu
