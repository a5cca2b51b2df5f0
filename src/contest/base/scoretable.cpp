/*
 * Formats counts that are already made up into fixed-width rows, and the score into a line with
 * its ratios.
 */
#include "contest/base/scoretable.h"

#include <fmt/core.h>

namespace zebu {

std::string CountRow(std::string_view name, const CountColumns& columns, size_t slot) {
  std::string row = fmt::format("{:<6}", name);
  // Six is the least width: a count of seven digits pushes the later columns right.
  for (const BandCounts* counts : columns) row += fmt::format("{:>6}", counts->values[slot]);
  return row;
}

std::vector<std::string> CountTable(std::string_view heading, const CountColumns& columns,
                                    std::string_view rule) {
  std::vector<std::string> lines = {std::string(heading)};
  for (Band band : kBands) lines.push_back(CountRow(kBandNames[band], columns, static_cast<size_t>(band)));
  lines.emplace_back(rule);
  // Slot 5 holds the total already; nothing is added up here.
  lines.push_back(CountRow("Total", columns, 5));
  return lines;
}

// A score of 3000 with 100 contacts and 20 multipliers shows 30.0 and 150.0.
std::string RatioLine(int64_t score, int64_t qsos, int64_t mults) {
  const double per_qso = score > 0 && qsos > 0 ? static_cast<double>(score) / static_cast<double>(qsos) : 0;
  const double per_mult = mults > 0 ? static_cast<double>(score) / static_cast<double>(mults) : 0;
  return fmt::format("Tot: {:<8} P/Q:{:4.1f} P/M:{:4.1f}", score, per_qso, per_mult);
}

}  // namespace zebu
