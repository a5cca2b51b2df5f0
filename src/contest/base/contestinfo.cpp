/*
 * Holds one fixed table of contests and answers lookups in it by number and by name. InfoOf uses
 * the contest number directly as the row index, so the rows must stay in the order of the enum
 * values. ContestNumberOf searches the same rows by name and falls back to a default contest
 * instead of failing. All the data is constant, so the span and the string views handed out stay
 * valid for the whole run.
 */
#include "contest/base/contestinfo.h"

#include <array>

#include "host/text.h"

namespace zebu {
namespace {

// A row put in the middle would shift every later contest to the wrong entry; the declared size
// must grow with the table.
constexpr std::array<ContestInfo, 21> kContests = {{
    {Contest::ArrlRoundup, "ARRL RTTY Roundup ", "ARRL", CountryFiles::Arrl},
    {Contest::Cqww, "CQ WW RTTY Contest", "CQWW", CountryFiles::Cqww},
    {Contest::Bartg, "BARTG RTTY Contest", "BART", CountryFiles::Arrl},
    {Contest::DxPedition, "DX-Pedition Mode  ", "DXPD", CountryFiles::Arrl},
    {Contest::Sartg, "SARTG Worldwide   ", "SART", CountryFiles::Arrl},
    {Contest::Jarts, "JARTS WW RTTY     ", "JART", CountryFiles::Arrl},
    {Contest::Wpx, "CQ/RJ WW RTTY WPX ", "WPXC", CountryFiles::Arrl},
    {Contest::Volta, "VOLTA RTTY DX     ", "VOLT", CountryFiles::Arrl},
    {Contest::Wae, "WAEDC RTTY Contest", "WAED", CountryFiles::Cqww},
    {Contest::Naqp, "NA QSO Party      ", "NAQP", CountryFiles::Arrl},
    {Contest::Anarts, "ANARTS WW Digital ", "ANAR", CountryFiles::Arrl},
    {Contest::EaWw, "EAWW RTTY Contest ", "EAWW", CountryFiles::Arrl},
    {Contest::SpDx, "SP-DX RTTY Contest", "SPDX", CountryFiles::Arrl},
    {Contest::Ari, "ARI International ", "ARII", CountryFiles::Arrl},
    {Contest::RussianWw, "Russian RTTY WW   ", "RRWW", CountryFiles::Arrl},
    {Contest::TaraSprint, "TARA Sprint       ", "TARA", CountryFiles::Arrl},
    {Contest::InternetSprint, "Internet Sprint   ", "SPRI", CountryFiles::Arrl},
    {Contest::FieldDay, "ARRL Field Day    ", "ARFD", CountryFiles::Arrl},
    {Contest::HighSpeedSprint, "High Speed Sprint ", "HSSC", CountryFiles::Arrl},
    {Contest::Scc, "SCC RTTY Champions", "SCCC", CountryFiles::Cqww},
    {Contest::BartgSprint, "BARTG RTTY Sprint ", "BSPR", CountryFiles::Arrl},
}};

}  // namespace

std::span<const ContestInfo> AllContests() { return kContests; }

std::optional<ContestInfo> InfoOf(Contest contest) {
  const auto index = static_cast<size_t>(contest);
  // With 21 rows the last valid index is 20.
  if (index >= kContests.size()) return std::nullopt;
  return kContests[index];
}

Contest ContestNumberOf(std::string_view name) {
  if (Trim(name).empty()) return Contest::ArrlRoundup;
  for (const ContestInfo& info : kContests) {
    // Only the table's side is trimmed here: "NA QSO Party" finds its row, but the same name still
    // padded to 18 characters does not and ends at the default.
    if (Trim(info.name) == name) return info.number;
  }
  return Contest::ArrlRoundup;
}

}  // namespace zebu
