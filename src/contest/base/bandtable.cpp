/*
 * Formats counts as fixed-width text: BandRows calls BandRow once per band, and ScorePerLine adds
 * the averages.
 */
#include "contest/base/bandtable.h"

#include <fmt/core.h>

#include "core/band.h"

namespace zebu {

std::string BandRow(std::string_view name, const TCounters& counters, size_t slot,
                    std::initializer_list<CountColumn> columns) {
  std::string row = fmt::format("{:<6}", name);
  // Each column is a pointer to a member of TCounters, so three columns give a row of 6 + 3 * 6 =
  // 24 characters.
  for (CountColumn column : columns) row += fmt::format("{:>6}", (counters.*column).values[slot]);
  return row;
}

std::vector<std::string> BandRows(const TCounters& counters, std::initializer_list<CountColumn> columns) {
  std::vector<std::string> rows;
  for (Band band : kBands)
    rows.push_back(BandRow(kBandNames[band], counters, static_cast<size_t>(band), columns));
  return rows;
}

std::string ScorePerLine(int64_t score, int64_t qsos, int64_t mults) {
  // The test keeps an empty log from dividing by zero.
  const auto per = [score](int64_t divisor) {
    return score > 0 && divisor > 0 ? static_cast<double>(score) / static_cast<double>(divisor) : 0.0;
  };
  return fmt::format("Tot: {:<8} P/Q:{:4.1f} P/M:{:4.1f}", score, per(qsos), per(mults));
}

}  // namespace zebu
