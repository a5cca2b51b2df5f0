// The ARRL RTTY Roundup, and the TARA Sprint under the same rules: one point a contact; the US states, the
// Canadian provinces and the other countries count once each, whatever the band.
#pragma once

#include "contest/base/contest.h"
#include "contest/mults/districts.h"
#include "contest/mults/lists.h"
#include "contest/rules/arrlcolumns.h"

namespace zebu {

class TArrlRoundupContest : public TContest {
 public:
  TArrlRoundupContest(const ContestEnvironment& environment, Contest number = Contest::ArrlRoundup);

  std::string_view ContestId() const override { return "ARRL"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  void ExchangeEntered(TQsoRecord& qso) override;
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  MultiplierView DescribeMultiplier(const TQsoRecord& qso) override;
  std::string EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override { return columns_; }
  std::vector<std::string> SummaryBandTable() const override { return RoundupBandTable(Counts()); }
  // The base reports, then the US/VE sheet <log>.USA.
  void WriteReports() override;
  void ShowScoreSummary() override;

  // The US/VE sheet.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::UsStates; }
  DistrictSheets Districts() const override { return {.w = &w_districts_}; }

 protected:
  virtual std::string_view ScoreSummaryTitle() const { return "ARRL Score Summary"; }
  void CompleteExchange(TQsoRecord& qso) const override;
  std::string MissingFields(const TQsoRecord& qso) const override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  TUsStateList states_;
  TVeProvList provinces_;
  TDistrictSheet w_districts_;
  TRoundupColumns columns_;
};

class TTaraSprintContest : public TArrlRoundupContest {
 public:
  explicit TTaraSprintContest(const ContestEnvironment& environment)
      : TArrlRoundupContest(environment, Contest::TaraSprint) {}

  std::string_view ContestId() const override { return "TARA"; }

 protected:
  std::string_view ScoreSummaryTitle() const override { return "TARA Score Summary"; }
};

}  // namespace zebu
