// The band tables of the summaries and score windows: a row per band, each count padded to six columns.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "contest/base/counters.h"

namespace zebu {

using CountColumn = BandCounts TCounters::*;

// The name padded right to 6, then each count of the slot (0 .. 4 a band, 5 the total) padded left to 6.
std::string BandRow(std::string_view name, const TCounters& counters, size_t slot,
                    std::initializer_list<CountColumn> columns);
// The rows of the five bands, 80 m first.
std::vector<std::string> BandRows(const TCounters& counters, std::initializer_list<CountColumn> columns);
// "Tot: 1234     P/Q: 2.5 P/M:12.0": points per contact and per multiplier, 0 where either is not above 0.
std::string ScorePerLine(int64_t score, int64_t qsos, int64_t mults);

}  // namespace zebu
