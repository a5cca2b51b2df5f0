// The CQ WW RTTY contest: 1 point for the own country, 2 for the own continent, 3 for another; countries,
// US states, Canadian provinces and CQ zones count once on each band.
#pragma once

#include "contest/base/contest.h"
#include "contest/mults/districts.h"
#include "contest/mults/lists.h"

namespace zebu {

class TCqwwContest : public TContest {
 public:
  explicit TCqwwContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "CQWW"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  void ExchangeEntered(TQsoRecord& qso) override;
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
  MultiplierView DescribeMultiplier(const TQsoRecord& qso) override;

  // The US/VE sheet, with the provinces by their call-area prefixes.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::UsStates; }
  const TZoneList* ZoneList() const override { return &zones_; }
  DistrictSheets Districts() const override { return Sheets(); }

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
  DistrictSheets Sheets() const;

  TZoneList zones_;
  TUsStateList states_;
  TVeProvList provinces_{"CQWW"};
  TDistrictSheet w_districts_, ve_districts_, vk_districts_, ja_districts_, zl_districts_;
};

}  // namespace zebu
