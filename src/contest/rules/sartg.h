// The SARTG Worldwide contest: RST and serial; 5 points within the own country (10 from another of its call
// areas in W, VE, JA and VK), 10 within the own continent, 15 beyond; countries and the call areas of W, VE,
// VK and JA on each band. The High Speed Sprint runs under the same rules.
#pragma once

#include "contest/base/districtcontest.h"

namespace zebu {

class TSartgColumns : public LogColumns {
 public:
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override;
  std::string_view LogHeader() const override;
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override;
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override;
};

class TSartgContest : public TDistrictContest {
 public:
  explicit TSartgContest(const ContestEnvironment& environment, Contest number = Contest::Sartg);

  std::string_view ContestId() const override { return "SART"; }
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override { return columns_; }
  std::vector<std::string> SummaryBandTable() const override;
  void ShowScoreSummary() override;

 protected:
  virtual std::string_view ScoreSummaryTitle() const { return "SARTG Score Summary"; }
  std::string MissingFields(const TQsoRecord& qso) const override;
  int QsoPoints(const TQsoRecord& qso) const override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override { ClearAreas(); }
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  TSartgColumns columns_;
};

class THighSpeedSprintContest : public TSartgContest {
 public:
  explicit THighSpeedSprintContest(const ContestEnvironment& environment)
      : TSartgContest(environment, Contest::HighSpeedSprint) {}

  std::string_view ContestId() const override { return "HSSC"; }

 protected:
  std::string_view ScoreSummaryTitle() const override { return "High Speed Sprint Score Summary"; }
};

}  // namespace zebu
