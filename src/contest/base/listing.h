// The listings of a log: the band listings <log>.80 .. <log>.10 and <log>.ALL, in pages of 50 contacts, and
// the summary sheet <log>.SUM. A contest says its columns; the pages, titles and totals are the same for all.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/qsorecord.h"
#include "core/settingsfile.h"

namespace zebu {

// The totals of one listing page, for its footer; each contest uses those it needs.
using PageTotals = std::array<int64_t, 11>;

constexpr int kListingPageLines = 50;

// What a contest says of its listing.
class LogColumns {
 public:
  virtual ~LogColumns() = default;
  // One contact as one line; `date_text` is its date in the clock's date mask.
  virtual std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const = 0;
  // The column header under the page title.
  virtual std::string_view LogHeader() const = 0;
  // Told before a listing of all the log's contacts, in time order, is made, for what the columns work out
  // over the whole log, and after it, when that is forgotten again.
  virtual void BeginListing(const std::vector<TQsoRecord>& /*contacts*/) const {}
  virtual void EndListing() const {}
  // Adds a contact of the page to its totals.
  virtual void CountOnPage(const TQsoRecord& /*qso*/, PageTotals& /*totals*/) const {}
  // The lines under a page, before its form feed.
  virtual std::vector<std::string> PageFooter(int /*page_number*/, const PageTotals& /*totals*/) const {
    return {};
  }
};

// " Call: W1AW Class: Single Op, All Band ARRL RTTY Roundup ", the first line of every page.
std::string PageTitle(const TSettingsFile& settings, std::string_view contest_name);

// The listing of the contacts, which are in time order, of one band or, without a band, of all. Lines end
// in CR LF, and each page ends in a form feed without one. A band without contacts gives an empty text.
std::string ListingText(const LogColumns& columns, std::string_view page_title,
                        const std::vector<TQsoRecord>& contacts, std::optional<Band> band,
                        const std::function<std::string(DayNumber)>& date_text);

// The summary sheet around the contest's own band table. Without a claimed score the line is left out.
struct SummarySheet {
  std::string contest_name;
  std::string location_line;  // "Location:  " and the own QTH, or what the contest sends in its place
  std::vector<std::string> band_table;
  std::optional<int64_t> claimed_score;
};
std::string SummaryText(const TSettingsFile& settings, const SummarySheet& sheet);

// "ZEBU by QZ9Y v5.02 ", as the summary names the software.
std::string SoftwareText();

}  // namespace zebu
