// DX-pedition mode: logging without a contest score. Countries, US states and Canadian provinces are kept
// per band so that the sheets show what has been worked.
#pragma once

#include "contest/base/contest.h"
#include "contest/mults/districts.h"
#include "contest/mults/lists.h"

namespace zebu {

class TDxPeditionContest : public TContest {
 public:
  explicit TDxPeditionContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "DXPD"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override;
  std::vector<std::string> SummaryBandTable() const override;
  void ShowScoreSummary() override;
  bool ClaimsScore() const override { return false; }
  void WriteReports() override;

  // The US/VE sheet.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::UsStates; }

 protected:
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& /*counters*/) const override { return 0; }

 private:
  TUsStateList states_;
  TVeProvList provinces_{"DXPD"};
  // Only for the call area that names a Canadian's province; the mode keeps no district sheet of its own.
  TDistrictSheet w_districts_;
};

}  // namespace zebu
