// The BARTG RTTY contest: RST, serial and time; a point a contact; countries and call areas on each band,
// and the continents (six at most) once in the contest. The BARTG Sprint exchanges serials only and counts
// every multiplier once in the contest.
#pragma once

#include "contest/base/districtcontest.h"
#include "contest/mults/lists.h"

namespace zebu {

class TBartgColumns : public LogColumns {
 public:
  explicit TBartgColumns(bool sprint) : sprint_(sprint) {}
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override;
  std::string_view LogHeader() const override;
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override;
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override;

 private:
  bool sprint_;
};

class TBartgContest : public TDistrictContest {
 public:
  explicit TBartgContest(const ContestEnvironment& environment, Contest number = Contest::Bartg);

  std::string_view ContestId() const override { return "BART"; }
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;
  std::string EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const override;

  const LogColumns& Columns() const override { return columns_; }
  std::vector<std::string> SummaryBandTable() const override;
  // The base reports and <log>.DIS, then the continent sheet <log>.CON.
  void WriteReports() override;
  void ShowScoreSummary() override;

 protected:
  // Whether the multipliers count once in the contest rather than once on each band.
  virtual bool CountsOnce() const { return false; }
  virtual std::string_view ScoreSummaryTitle() const { return "BARTG Score Summary"; }
  std::string MissingFields(const TQsoRecord& qso) const override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;
  // The band rows, the rule and the totals of the summary and the score window.
  std::vector<std::string> BandLines() const;

 private:
  // Where a multiplier is new: on the contact's band, or in the Sprint anywhere.
  BandSlot NewOn(const TQsoRecord& qso) const { return CountsOnce() ? BandSlot::Any() : BandSlot(qso.Band); }

  TContinentList continents_;
  TBartgColumns columns_;
};

class TBartgSprintContest : public TBartgContest {
 public:
  explicit TBartgSprintContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "BSPR"; }
  EntryLayout EntryLines() const override;
  std::vector<std::string> SummaryBandTable() const override;

 protected:
  bool CountsOnce() const override { return true; }
  std::string_view ScoreSummaryTitle() const override { return "BARTG Sprint Score Summary"; }
  std::string MissingFields(const TQsoRecord& qso) const override;
};

}  // namespace zebu
