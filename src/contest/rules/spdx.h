// The SP DX contest: countries and Polish provinces count once on each band, continents once in the
// contest, and the score is their product with the points.
#pragma once

#include "contest/base/contest.h"
#include "contest/mults/lists.h"

namespace zebu {

class TSpDxContest : public TContest {
 public:
  explicit TSpDxContest(const ContestEnvironment& environment) : TContest(environment, Contest::SpDx) {}

  std::string_view ContestId() const override { return "SPDX"; }
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;

  const LogColumns& Columns() const override;
  std::vector<std::string> SummaryBandTable() const override;
  void ShowScoreSummary() override;
  void WriteReports() override;

  // The Polish provinces.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::SpProvinces; }

 protected:
  std::string MissingFields(const TQsoRecord& qso) const override;
  int QsoPoints(const TQsoRecord& qso) const override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  TMultList provinces_ = MakeSpProvList();
  TContinentList continents_;
};

}  // namespace zebu
