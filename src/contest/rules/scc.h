// The SCC RTTY Championship: the year that the other operator was first licensed is the multiplier, once on
// each band; points go by distance, and inside some countries by call area or call-suffix letters.
#pragma once

#include "contest/base/contest.h"
#include "contest/mults/districts.h"
#include "contest/mults/lists.h"

namespace zebu {

class TSccContest : public TContest {
 public:
  explicit TSccContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "SCCC"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override { return qso.OtherMult ? "Y" : ""; }
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override;
  std::vector<std::string> SummaryBandTable() const override;
  void ShowScoreSummary() override;
  void WriteReports() override;
  MultiplierView DescribeMultiplier(const TQsoRecord& qso) override;

  // The years of licence.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::Years; }
  DistrictSheets Districts() const override { return {.w = &w_districts_}; }

 protected:
  std::string MissingFields(const TQsoRecord& qso) const override;
  int QsoPoints(const TQsoRecord& qso) const override;
  // A station at sea still sends its year.
  bool MaritimeKeepsMults() const override { return true; }
  void MarkMults(TQsoRecord& qso) override { qso.OtherMult = years_.MarkIfNew(qso.RecdSerial, qso.Band); }
  void ClearMults() override { years_.Clear(); }
  std::string DupeExchange(const TQsoRecord& qso) const override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  int PointsAtHome(const TQsoRecord& qso) const;

  TYearList years_;
  TDistrictSheet w_districts_;
};

}  // namespace zebu
