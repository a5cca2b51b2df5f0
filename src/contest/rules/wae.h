// The WAEDC RTTY contest: one point a contact, the countries worked on each band weighted by band, and QTC
// traffic, each line sent or received adding a point. The contest owns the two QTC files.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "contest/base/contest.h"
#include "contest/qtc/qtcrecv.h"
#include "contest/qtc/qtcsend.h"

namespace zebu {

class TWaeColumns : public LogColumns {
 public:
  static constexpr size_t kContacts = 0, kPoints = 5, kSent = 8, kReceived = 9, kCountries = 10;
  TWaeColumns(TQtcSFile* sent, TQtcRObj* received) : sent_(sent), received_(received) {}
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const override;
  std::string_view LogHeader() const override;
  void BeginListing(const std::vector<TQsoRecord>& contacts) const override;
  void EndListing() const override { lines_.clear(); }
  void CountOnPage(const TQsoRecord& qso, PageTotals& totals) const override;
  std::vector<std::string> PageFooter(int page_number, const PageTotals& totals) const override;

 private:
  // The QTC lines sent and received that the listing counts on a contact.
  struct Lines {
    int sent = 0, received = 0;
  };
  Lines LinesOf(const TQsoRecord& qso) const;

  TQtcSFile* sent_;
  TQtcRObj* received_;
  // Worked out over the whole log while a listing is made: the lines of each contact that has any, by its
  // date, time and call. Outside a listing (the printer echo of a contact) a line shows none.
  mutable std::map<std::tuple<DayNumber, int32_t, std::string>, Lines> lines_;
};

class TWaeContest : public TContest {
 public:
  void ShowAvailableQtcs(std::string_view call) override;
  void SendQtc(std::string_view call, Band band, QtcScreens& screens) override;
  void ReceiveQtc(std::string_view call, Band band, QtcScreens& screens) override;
  void EditSentQtcs(QtcScreens& screens) override;
  void EditReceivedQtcs(QtcScreens& screens) override;
  void EditQsoFields(Form& form, TQsoRecord& qso) override;
  explicit TWaeContest(const ContestEnvironment& environment);
  ~TWaeContest() override;

  std::string_view ContestId() const override { return "WAED"; }
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  void AnnounceMults(const TQsoRecord& qso) override;
  std::string MultFlagText(const TQsoRecord& qso) const override { return qso.CountryMult ? "C" : " "; }
  EntryLayout EntryLines() const override;
  std::span<const WordKind> ClickedWordKinds() const override;
  const LogColumns& Columns() const override { return *columns_; }
  std::vector<std::string> SummaryBandTable() const override;
  void WriteReports() override;
  void ShowScoreSummary() override;

  // Nothing when that direction of QTC traffic is not available.
  TQtcSFile* QtcSendFile() { return send_.get(); }
  TQtcRObj* QtcRecvFile() { return recv_.get(); }

  // "Band    QSOs   Pts  QTCs Mults" and its rows, as the score summary and the summary sheet show them.
  static std::vector<std::string> BandTable(const TCounters& counters, bool wide_total);

 protected:
  std::string MissingFields(const TQsoRecord& qso) const override;
  std::string DupeExchange(const TQsoRecord& /*qso*/) const override { return {}; }
  void MarkMults(TQsoRecord& qso) override;
  void MarkAtSea(TQsoRecord& qso) override;
  void ClearMults() override {}
  void CountMults(TCounters& counters) const override;
  int64_t ScoreOf(const TCounters& counters) const override;
  void ContactLoaded(const StoredQso& stored) override;
  void AfterLoad() override;
  // The marks follow the stored groups: a contact deleted, edited or logged into a freed slot.
  void AfterChange(const StoredQso* logged) override;

 private:
  // Whether the call is of the own continent, to which no QTC goes and from which none comes.
  bool SameContinent(std::string_view call);

  std::unique_ptr<TQtcSFile> send_;
  std::unique_ptr<TQtcRObj> recv_;
  std::unique_ptr<TWaeColumns> columns_;
  // While the log is read at start-up: the contacts whose QTC mark may have to change.
  std::vector<StoredQso> loaded_marks_;
};

}  // namespace zebu
