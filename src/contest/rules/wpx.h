// The CQ WW RTTY WPX: RST and serial; points by continent and country, doubled on 80 and 40 m; the WPX
// prefixes count once in the whole contest. A multi-transmitter station marks each contact with the number of
// the station that logged it.
#pragma once

#include "contest/base/contest.h"
#include "contest/mults/wpxprefix.h"

namespace zebu {

class TWpxColumns : public LogColumns {
 public:
  explicit TWpxColumns(const TSettingsFile& settings) : settings_(settings) {}
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override;
  std::string_view LogHeader() const override;
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override;
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override;

 private:
  const TSettingsFile& settings_;
};

class TWpxContest : public TContest {
 public:
  explicit TWpxContest(const ContestEnvironment& environment);

  std::string_view ContestId() const override { return "WPXC"; }
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override;
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;
  std::string EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const override;

  const LogColumns& Columns() const override { return columns_; }
  std::vector<std::string> SummaryBandTable() const override;
  // The base reports, the prefix sheet <log>.WPX and, for a multi-transmitter entry, the listing of each
  // station <log>.ST1 .. <log>.ST8.
  void WriteReports() override;
  // The prefixes are the multipliers here, and their sheet is <log>.WPX.
  bool HasCountrySheet() const override { return false; }
  void ShowScoreSummary() override;
  // The "Prefixes Worked" window.
  void ShowMultSheet() override;
  SheetList MultSheetList() const override { return SheetList::Prefixes; }
  const TPrefixList& Prefixes() const { return prefixes_; }

 protected:
  void FillLocalExchange(TQsoRecord& qso) const override;
  std::string MissingFields(const TQsoRecord& qso) const override;
  int QsoPoints(const TQsoRecord& qso) const override;
  void NoteContact(const TQsoRecord& qso) override;
  void MarkMults(TQsoRecord& qso) override;
  void ClearMults() override;
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;

 private:
  void WriteStationListings();

  TPrefixList prefixes_;
  bool new_prefix_ = false;  // whether the contact being scored brought its prefix
  TWpxColumns columns_;
};

}  // namespace zebu
