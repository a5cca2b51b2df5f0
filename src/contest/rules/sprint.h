// The Internet Sprint: one point a contact and no multipliers. A call may be worked again, on any band, once
// three other valid contacts have been made since its last one; a contact too soon is logged as invalid.
#pragma once

#include "contest/base/calllists.h"
#include "contest/base/contest.h"

namespace zebu {

class TSprintContest : public TContest {
 public:
  explicit TSprintContest(const ContestEnvironment& environment)
      : TContest(environment, Contest::InternetSprint) {}

  std::string_view ContestId() const override { return "SPRI"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  bool CallAllowed(const TQsoRecord& qso) const override;
  std::string MultFlagText(const TQsoRecord& /*qso*/) const override { return {}; }
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override;
  std::vector<std::string> SummaryBandTable() const override;
  void ShowScoreSummary() override;
  // The listing of every contact and the summary only: the repeat rule knows no bands and no dupe sheet.
  void WriteReports() override;
  // A call may be worked again once another has been worked between, and countries count for nothing.
  bool HasDupeSheet() const override { return false; }
  bool HasCountrySheet() const override { return false; }

 protected:
  std::string MissingFields(const TQsoRecord& qso) const override;
  bool IsDupe(const TQsoRecord& qso, bool /*worked_on_band*/) const override { return !CallAllowed(qso); }
  void NoteContact(const TQsoRecord& qso) override { names_.Remember(qso.Call, qso.Comments); }
  void MarkMults(TQsoRecord& /*qso*/) override {}
  void ClearMults() override { names_.Clear(); }
  void CountMults(TCounters& /*counters*/) const override {}
  int64_t ScoreOf(const TCounters& counters) const override { return counters.Points.Total(); }

 private:
  TNameList names_;
};

}  // namespace zebu
