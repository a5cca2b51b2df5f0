// The Russian WW RTTY contest: 5 points on the own continent, 10 on another; countries and Russian oblasts
// count once on each band.
#pragma once

#include "contest/base/contest.h"
#include "contest/mults/districts.h"
#include "contest/mults/lists.h"

namespace zebu {

class TRussianWwContest : public TContest {
 public:
  explicit TRussianWwContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "RRWW"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  const TMultList* ClickedWordList(WordKind kind) const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override;
  std::vector<std::string> SummaryBandTable() const override;
  void ShowScoreSummary() override;
  void WriteReports() override;

  // The oblasts.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::Oblasts; }
  const TZoneList* ZoneList() const override { return &zones_; }
  DistrictSheets Districts() const override { return {.w = &w_districts_}; }

 protected:
  void FillOwnExchange(TQsoRecord& qso) const override;
  bool ReceivesCqZone() const override { return true; }
  std::string MissingFields(const TQsoRecord& qso) const override;
  int QsoPoints(const TQsoRecord& qso) const override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  TMultList oblasts_ = MakeOblastList();
  TZoneList zones_;  // for the zone sheet only: zones are no multiplier here
  TVeProvList provinces_{"ARRL"};
  TDistrictSheet w_districts_;
};

}  // namespace zebu
