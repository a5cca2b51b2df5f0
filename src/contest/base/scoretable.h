// The tables of counts by band that the summary sheet and the score summary window show: a heading, one
// line per band, a rule and the totals, each count right-aligned in six.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contest/base/counters.h"

namespace zebu {

using CountColumns = std::vector<const BandCounts*>;

// The band name (or "Total") padded to 6, then each group's count of slot 0..5.
std::string CountRow(std::string_view name, const CountColumns& columns, size_t slot);
// The heading, the five bands, the rule and the totals.
std::vector<std::string> CountTable(std::string_view heading, const CountColumns& columns,
                                    std::string_view rule);
// "Tot: " with the score and its ratios to the contacts and to the multipliers; 0 where they are none.
std::string RatioLine(int64_t score, int64_t qsos, int64_t mults);

}  // namespace zebu
