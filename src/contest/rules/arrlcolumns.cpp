/*
 * Lays out contacts and counters as fixed-width text for the log listing, the summary and the
 * score window. In the listing, CountOnPage adds up each contact's marks and points, and
 * PageFooter prints those sums beneath the columns that FormatLogLine fills. The two table
 * functions work from the contest's counters instead and share BandLine for their rows. Nothing
 * here keeps state, so the widths in headings, rows and footers have to be kept in step by hand.
 */
#include "contest/rules/arrlcolumns.h"

#include <fmt/core.h>

#include "host/text.h"

namespace zebu {
namespace {

// The slot indexes the raw values: a band's number picks that band, and 5 picks the totals. The
// name and the four numbers take 6 characters each, so the numbers end under the last letters of
// the headings.
std::string BandLine(std::string_view name, const TCounters& counters, size_t slot) {
  const auto at = [slot](const BandCounts& counts) { return counts.values[slot]; };
  return fmt::format("{:<6}{:>6}{:>6}{:>6}{:>6}", name, at(counters.Qsos), at(counters.Points),
                     at(counters.Qths), at(counters.Countries));
}

}  // namespace

std::string TRoundupColumns::FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const {
  std::string line = fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
  line += PadRight(qso.Call, 12) + " ";
  // The stored report has two digits and the 9 is added in print: 59 becomes 599. Serial 37 prints
  // as 0037.
  line += fmt::format("{}9 {}{:04} ", qso.SentRs, PadRight(qso.SentQth, 4), qso.SentSerial);
  line += fmt::format("{}9 {} {:04} ", qso.RecdRs, PadRight(qso.RecdQth, 3), qso.RecdSerial);
  line += PadRight(qso.Country, 5) + " ";
  line += qso.CountryMult ? " C  " : "    ";
  line += qso.QthMult ? " Q  " : "    ";
  line += std::to_string(qso.Points);
  if (qso.Dupe) line += "-DUPE";
  return Cut(line, 127);
}

std::string_view TRoundupColumns::LogHeader() const {
  return "Band Date Time Call         RST QTH Ser# RST QTH Ser# Cntry Cty QTH Pt";
}

// The slots used here are the ones PageFooter reads, so both must use the same constants.
void TRoundupColumns::CountOnPage(const TQsoRecord& qso, PageTotals& totals) const {
  if (qso.CountryMult) ++totals[kCountryMarks];
  if (qso.QthMult) ++totals[kQthMarks];
  totals[kPoints] += qso.Points;
}

// "Page ", a two-character number and 53 blanks make 60 characters, which puts the first total
// under the first dashes and under the Cty heading.
std::vector<std::string> TRoundupColumns::PageFooter(int page_number, const PageTotals& totals) const {
  return {
      std::string(60, ' ') + "--- --- ---",
      fmt::format("Page {:<2}{}{:<3} {:<3} {:<3}", page_number, std::string(53, ' '), totals[kCountryMarks],
                  totals[kQthMarks], totals[kPoints]),
  };
}

std::vector<std::string> RoundupBandTable(const TCounters& counters) {
  std::vector<std::string> lines = {"Band    QSOs   Pts   QTH    DX"};
  for (Band band : kBands) lines.push_back(BandLine(kBandNames[band], counters, static_cast<size_t>(band)));
  lines.push_back(std::string(38, '-'));
  // The first star uses up one of the DX column's 6 characters, so that number gets a width of 5
  // and still ends under its heading.
  lines.push_back(fmt::format("Total {:>6}{:>6}{:>6}*{:>5}*", counters.Qsos.Total(), counters.Points.Total(),
                              counters.Qths.Total(), counters.Countries.Total()));
  lines.push_back(std::string(38, '-'));
  lines.push_back("* - Counted only once (not once per band)");
  lines.push_back(std::string(38, '-'));
  return lines;
}

std::vector<std::string> RoundupScoreLines(const TCounters& counters, int64_t score) {
  const int64_t mults = counters.Qths.Total() + counters.Countries.Total();
  // Both ratios fall back to 0 instead of dividing by zero. A score of 10,000 from 200 contacts
  // and 50 multipliers gives P/Q 50.0 and P/M 200.0.
  const double per_qso =
      score > 0 && counters.Qsos.Total() > 0 ? static_cast<double>(score) / counters.Qsos.Total() : 0;
  const double per_mult = mults > 0 ? static_cast<double>(score) / mults : 0;
  std::vector<std::string> lines = {"Band    QSOs   Pts   QTH    DX"};
  for (Band band : kBands) lines.push_back(BandLine(kBandNames[band], counters, static_cast<size_t>(band)));
  lines.push_back("----    ----  ----  ----  ----");
  lines.push_back(BandLine("Total", counters, 5));
  lines.push_back(fmt::format("Tot: {:<8} P/Q:{:4.1f} P/M:{:4.1f}", score, per_qso, per_mult));
  return lines;
}

}  // namespace zebu
