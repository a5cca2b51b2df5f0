// The JARTS WW RTTY contest: RST and age; 2 points within the own continent, 3 beyond; the countries but W,
// VE, VK and JA, and the call areas of those four, on each band.
#pragma once

#include "contest/base/districtcontest.h"

namespace zebu {

class TJartsColumns : public LogColumns {
 public:
  explicit TJartsColumns(const TSettingsFile& settings) : settings_(settings) {}
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override;
  std::string_view LogHeader() const override;
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override;
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override;

 private:
  const TSettingsFile& settings_;
};

class TJartsContest : public TDistrictContest {
 public:
  explicit TJartsContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "JART"; }
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override { return columns_; }
  std::vector<std::string> SummaryBandTable() const override;
  // The age sent stands where other contests show the own QTH.
  std::string SummaryLocation() const override;
  void ShowScoreSummary() override;

 protected:
  std::string MissingFields(const TQsoRecord& qso) const override;
  int QsoPoints(const TQsoRecord& qso) const override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override { ClearAreas(); }
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  TJartsColumns columns_;
};

// The age that the station sends: [Profile] Age, else the QTH that older logs kept in its place.
std::string SentAge(const TSettingsFile& settings);

}  // namespace zebu
