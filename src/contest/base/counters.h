// The per-band counts from which a contest's score is made.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/band.h"

namespace zebu {

// Five bands and their total, which is index 5.
struct BandCounts {
  std::array<int64_t, 6> values{};

  int64_t& operator[](Band band) { return values[static_cast<size_t>(band)]; }
  int64_t operator[](Band band) const { return values[static_cast<size_t>(band)]; }
  int64_t& Total() { return values[5]; }
  int64_t Total() const { return values[5]; }
  int64_t SumOfBands() const { return values[0] + values[1] + values[2] + values[3] + values[4]; }
};

struct TCounters {
  BandCounts Countries;
  BandCounts Qths;  // states, provinces, sections, oblasts: whatever the contest's QTH multiplier is
  BandCounts Qtcs;
  BandCounts Zones;
  BandCounts Qsos;
  BandCounts Points;
  BandCounts Districts;
  BandCounts Continents;  // in SCC the years licensed
  BandCounts Dupes;
  int64_t Bonus = 0;
};

// Sets the total of each group to the sum of its five bands.
inline void SumBands(std::initializer_list<BandCounts*> groups) {
  for (BandCounts* group : groups) group->Total() = group->SumOfBands();
}

}  // namespace zebu
