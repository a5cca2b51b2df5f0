// The VOLTA RTTY DX contest: serial, RST and CQ zone; points by the pair of zones, none within the own area
// and doubled on 80 and 10 m with another continent; countries and the call areas of W, VE, VK, JA and ZL on
// each band, and the countries worked on four bands; the score multiplies by the contacts as well.
#pragma once

#include "contest/base/districtcontest.h"
#include "contest/mults/lists.h"

namespace zebu {

class TVoltaColumns : public LogColumns {
 public:
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override;
  std::string_view LogHeader() const override;
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override;
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override;
};

class TVoltaContest : public TDistrictContest {
 public:
  explicit TVoltaContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "VOLT"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override { return columns_; }
  std::vector<std::string> SummaryBandTable() const override;
  // The base reports and <log>.DIS, then the intercontinental sheet <log>.ICD.
  void WriteReports() override;
  bool CountrySheetNotesIntercontinent() const override { return true; }
  void ShowScoreSummary() override;

 protected:
  bool AcceptableContact(const TQsoRecord& qso) override;
  std::string MissingFields(const TQsoRecord& qso) const override;
  int QsoPoints(const TQsoRecord& qso) const override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override { ClearAreas(); }
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  TVeProvList provinces_{"ARRL"};
  TVoltaColumns columns_;
};

}  // namespace zebu
