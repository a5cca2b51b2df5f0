// The ARI International contest: Italian provinces and the other countries count once on each band; a
// contact on another continent is worth 10 points with Italy and 3 with anyone else.
#pragma once

#include "contest/base/contest.h"
#include "contest/mults/lists.h"

namespace zebu {

class TAriContest : public TContest {
 public:
  explicit TAriContest(const ContestEnvironment& environment) : TContest(environment, Contest::Ari) {}

  std::string_view ContestId() const override { return "ARII"; }
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;

  const LogColumns& Columns() const override;
  std::vector<std::string> SummaryBandTable() const override;
  void ShowScoreSummary() override;
  void WriteReports() override;

  // The Italian provinces.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::IProvinces; }

 protected:
  std::string MissingFields(const TQsoRecord& qso) const override;
  int QsoPoints(const TQsoRecord& qso) const override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override { provinces_.Clear(); }
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  TMultList provinces_ = MakeIProvList();
};

}  // namespace zebu
