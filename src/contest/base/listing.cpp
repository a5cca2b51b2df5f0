/*
 * Builds the paged listings and the summary sheet as whole texts in memory; writing them to a file
 * is left to the caller. ListingText asks LogColumns for the header, contact lines, totals and
 * footers and itself keeps the page breaks, while SummaryText sets the lines of a SummarySheet
 * between entries of the Profile section. Both gather their lines in a ReportLines, whose text is
 * taken once at the end.
 */
#include "contest/base/listing.h"

#include "core/product.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Lines of a report: a form feed stands alone without a line end, so the next page starts right after it.
class ReportLines {
 public:
  void Line(std::string_view text) {
    text_ += text;
    text_ += kLineEnd;
  }
  void FormFeed() { text_ += '\f'; }
  // Moves the text out, so this is the last call on a report.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string PageTitle(const TSettingsFile& settings, std::string_view contest_name) {
  return " Call: " + settings.GetString("Call", "Profile") +
         " Class: " + settings.GetString("Class", "Profile", "Single Op, All Band") + " " +
         std::string(contest_name);
}

std::string ListingText(const LogColumns& columns, std::string_view page_title,
                        const std::vector<TQsoRecord>& contacts, std::optional<Band> band,
                        const std::function<std::string(DayNumber)>& date_text) {
  // Gets all the contacts even when one band is listed, since the columns may need the whole log.
  columns.BeginListing(contacts);
  ReportLines report;
  int page_lines = 0;
  int page_number = 0;
  PageTotals totals{};
  // Setting page_lines back to 0 is what makes the next contact open a new page. The footer has to
  // be drawn before that, while the totals are still those of the page.
  const auto end_page = [&] {
    for (const std::string& line : columns.PageFooter(page_number, totals)) report.Line(line);
    report.FormFeed();
    page_lines = 0;
  };
  for (const TQsoRecord& qso : contacts) {
    if (band && qso.Band != *band) continue;
    // A page opens only when there is a contact to put on it. A band without contacts therefore
    // stays empty, and 100 contacts make two pages with no bare third one.
    if (page_lines == 0) {
      ++page_number;
      totals = {};
      report.Line(page_title);
      report.Line("");
      report.Line(columns.LogHeader());
    }
    columns.CountOnPage(qso, totals);
    report.Line(columns.FormatLogLine(qso, date_text(qso.When().date)));
    ++page_lines;
    // A blank line follows contacts 10, 20, 30 and 40 but not 50, where the footer comes. Blank
    // lines are not counted in page_lines.
    if (page_lines % 10 == 0 && page_lines < kListingPageLines) report.Line("");
    if (page_lines == kListingPageLines) end_page();
  }
  // Closes a page that is partly filled: of 120 contacts the last 20 are still open here. After
  // exactly 50 or 100 the page is closed already.
  if (page_lines > 0) end_page();
  columns.EndListing();
  return report.Take();
}

std::string SoftwareText() { return std::string(kProductName) + " " + std::string(kVersionText); }

std::string SummaryText(const TSettingsFile& settings, const SummarySheet& sheet) {
  ReportLines report;
  const auto profile = [&](std::string_view key, std::string_view fallback = {}) {
    return settings.GetString(key, "Profile", fallback);
  };
  report.Line(sheet.contest_name);
  report.Line("");
  report.Line("");
  report.Line("Call used: " + profile("Call"));
  report.Line(sheet.location_line);
  report.Line("");
  report.Line("Entry Class: " + profile("Class", "Single Op"));
  report.Line("");
  for (const std::string& line : sheet.band_table) report.Line(line);

  report.Line("");
  report.Line(std::string(38, '-'));
  report.Line("");
  // Tests whether there is a score, not its value, so a claimed score of 0 is still printed.
  if (sheet.claimed_score) {
    report.Line("Claimed Score: " + std::to_string(*sheet.claimed_score));
    report.Line("");
  }
  report.Line("Software: " + SoftwareText());
  report.Line("");
  report.Line("Power Output: " + profile("Power", "0"));
  report.Line("");
  report.Line("Club Participation: " + profile("Club"));
  report.Line("");
  report.Line("\"I have observed all competition rules as well as all regulations");
  report.Line("established for amateur radio in my country. My report is correct");
  report.Line("and true to the best of my knowledge. I agree to be bound by the");
  report.Line("decisions of the Awards Committee.\"");
  report.Line("");
  report.Line("Date ___/___/___  Signature " + std::string(28, '_') + "Call " + std::string(10, '_'));
  for (int i = 0; i < 9; ++i) report.Line("");
  report.Line(profile("Name"));
  report.Line("");
  report.Line(profile("Street"));
  report.Line("");
  std::vector<std::string> place;
  // Each part is trimmed so that blanks kept in the settings do not widen the gaps of the joined
  // line.
  for (std::string_view key : {"City", "State", "ZipCode"}) place.push_back(Trim(profile(key)));
  report.Line(Join(place, " "));
  return report.Take();
}

}  // namespace zebu
