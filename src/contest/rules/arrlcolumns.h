// The Roundup's listing lines, page footers and score tables, which the TARA Sprint shares.
#pragma once

#include <string>
#include <vector>

#include "contest/base/counters.h"
#include "contest/base/listing.h"

namespace zebu {

class TRoundupColumns : public LogColumns {
 public:
  // The page totals that the footer shows.
  static constexpr size_t kQthMarks = 1;
  static constexpr size_t kCountryMarks = 2;
  static constexpr size_t kPoints = 5;

  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override;
  std::string_view LogHeader() const override;
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override;
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override;
};

// "Band    QSOs   Pts   QTH    DX", the five bands and the totals; the multipliers count once.
std::vector<std::string> RoundupBandTable(const TCounters& counters);
// The lines of the score summary window.
std::vector<std::string> RoundupScoreLines(const TCounters& counters, int64_t score);

}  // namespace zebu
