// The NA QSO Party: name and state or province; a point a contact; the states, the provinces and the North
// American countries but W and VE (and Hawaii) count once on each band.
#pragma once

#include "contest/base/calllists.h"
#include "contest/base/contest.h"
#include "contest/mults/districts.h"
#include "contest/mults/lists.h"

namespace zebu {

class TNaqpColumns : public LogColumns {
 public:
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override;
  std::string_view LogHeader() const override;
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override;
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override;
};

class TNaqpContest : public TContest {
 public:
  explicit TNaqpContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "NAQP"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  void ExchangeEntered(TQsoRecord& qso) override;
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  const TMultList* ClickedWordList(WordKind kind) const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;
  std::string EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const override;
  MultiplierView DescribeMultiplier(const TQsoRecord& qso) override;

  const LogColumns& Columns() const override { return columns_; }
  std::vector<std::string> SummaryBandTable() const override;
  // The base reports, then the US/VE sheet <log>.USA.
  void WriteReports() override;
  void ShowScoreSummary() override;
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::UsStates; }

 protected:
  std::string MissingFields(const TQsoRecord& qso) const override;
  void NoteContact(const TQsoRecord& qso) override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  TUsStateList states_;
  TVeProvList provinces_{"NAQP"};
  TDistrictSheet ve_districts_;
  TNameList names_;
  TNaqpColumns columns_;
};

}  // namespace zebu
