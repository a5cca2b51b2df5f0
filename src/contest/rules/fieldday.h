// ARRL Field Day: a contact in the USA or Canada counts its ARRL or RAC section, any other contact its
// country, once on each band. The type keeps counts, not a score.
#pragma once

#include "contest/base/calllists.h"
#include "contest/base/contest.h"
#include "contest/mults/districts.h"
#include "contest/mults/lists.h"

namespace zebu {

class TFieldDayContest : public TContest {
 public:
  explicit TFieldDayContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "ARFD"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  const TMultList* ClickedWordList(WordKind kind) const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override;
  std::vector<std::string> SummaryBandTable() const override;
  void ShowScoreSummary() override;
  bool ClaimsScore() const override { return false; }
  void WriteReports() override;
  MultiplierView DescribeMultiplier(const TQsoRecord& qso) override;

  // The sections.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::Sections; }
  DistrictSheets Districts() const override { return {.w = &w_districts_}; }

 protected:
  std::string MissingFields(const TQsoRecord& qso) const override;
  void NoteContact(const TQsoRecord& qso) override { precedences_.SetPrecedence(qso.Call, qso.Comments); }
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& /*counters*/) const override { return 0; }

 private:
  TPrecedenceList precedences_;
  TDistrictSheet w_districts_;
  TSectionTable sections_;
};

}  // namespace zebu
