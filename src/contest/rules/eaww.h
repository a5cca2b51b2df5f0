// The EA WW RTTY contest: no points for the own country, 1 for the own continent, 2 for another, all three
// times over on 80 and 40 m; countries, the call areas of W, VE, JA and VK and the Spanish provinces count
// once on each band.
#pragma once

#include "contest/base/contest.h"
#include "contest/mults/districts.h"
#include "contest/mults/lists.h"

namespace zebu {

class TEaWwContest : public TContest {
 public:
  explicit TEaWwContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "EAWW"; }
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

  // The Spanish provinces.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::EaProvinces; }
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
  // The call-area sheet of W, VE, VK or JA; null for any other country.
  TDistrictSheet* SheetOf(std::string_view prefix);

  TMultList provinces_ = MakeEaProvList();
  TVeProvList ve_provinces_{"CQWW"};
  TZoneList zones_;  // for the zone sheet only: zones are no multiplier here
  TDistrictSheet w_districts_, ve_districts_, ja_districts_, vk_districts_;
};

}  // namespace zebu
