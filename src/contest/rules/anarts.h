// The ANARTS WW Digital contest: RST, time and CQ zone; points by the pair of zones; countries and call areas
// on each band, and the continents once in the contest; a bonus for every contact with Australia.
#pragma once

#include "contest/base/districtcontest.h"
#include "contest/mults/lists.h"

namespace zebu {

class TAnartsColumns : public LogColumns {
 public:
  explicit TAnartsColumns(const OwnStation& own) : own_(own) {}
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override;
  std::string_view LogHeader() const override;
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override;
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override;

 private:
  const OwnStation& own_;
};

class TAnartsContest : public TDistrictContest {
 public:
  explicit TAnartsContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "ANAR"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;

  const LogColumns& Columns() const override { return columns_; }
  std::vector<std::string> SummaryBandTable() const override;
  // The base reports and <log>.DIS, then the continent sheet <log>.CON.
  void WriteReports() override;
  void ShowScoreSummary() override;
  const TZoneList* ZoneList() const override { return &zones_; }

 protected:
  std::string MissingFields(const TQsoRecord& qso) const override;
  int QsoPoints(const TQsoRecord& qso) const override;
  bool ScoredUnlisted(const TQsoRecord& qso) const override;
  void NoteContact(const TQsoRecord& qso) override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  bool EarnsBonus() const { return Own().prefix != "VK"; }

  TZoneList zones_;
  TVeProvList provinces_{"ARRL"};
  TContinentList continents_;
  PerBand<int64_t> vk_bonus_{};  // of the contacts that are not repeats
  TAnartsColumns columns_;
};

// The bonus of a contact with Australia on the band: 500, 400, 100, 200, 300 points from 80 to 10 m.
int VkBonus(Band band);

}  // namespace zebu
