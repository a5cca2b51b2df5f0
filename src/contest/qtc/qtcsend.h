// The QTC send file: the groups of earlier contacts that this station has reported to others, with the
// availability line, picking and storing a group, marking its contacts in the log, and the counts and
// reports.
#pragma once

#include <functional>
#include <memory>
#include <set>

#include "contest/base/contest.h"
#include "contest/qtc/isamfile.h"
#include "contest/qtc/qtcrecords.h"
#include "contest/qtc/qtcscreens.h"

namespace zebu {

class TQtcRObj;

// At most this many lines go either way between us and one station.
constexpr int kQtcLinesPerStation = 10;

// The screen on which the operator sends (or receives) a group: true when it was accepted. The record may
// have been changed there.
template <class Record>
using QtcScreen = std::function<bool(Record& group)>;
// The send screen, which opens again with the reason when the group it gave is refused.
using QtcSendScreen = std::function<bool(TQtcSendRec& group, std::string_view refusal)>;

class TQtcSFile : public TIsamFile {
 public:
  // Nothing, after the operator has been told, when the file can't be opened or made.
  static std::unique_ptr<TQtcSFile> Init(const std::string& name, const ContestEnvironment& env,
                                         TContest& contest);

  TQtcSFile(const std::string& name, const ContestEnvironment& env, TContest& contest);

  // Ctrl-A: how many contacts could be sent, and how many lines `call` can still take.
  void ShowAvailable(const std::string& call, const TQtcRObj* received);
  // Ctrl-S: picks the next group for `call`, lets the operator send it on `screen`, stores it and marks its
  // contacts. `same_continent` refuses a station of the own continent.
  void SendQtc(const std::string& call, Band band, bool same_continent, const TQtcRObj* received,
               const QtcSendScreen& screen);
  // EDIT SQTC: the stored groups on the console's edit screen; the counts follow the changes.
  void EditScreen(QtcScreens& screens);
  // Sets and clears the contacts' marks so that a contact carries a group number exactly when that stored
  // group names it, and no number when none does; gives the number of lines of `group` that name a contact.
  // A line names the contact of its call at its time of day: the latest one not after the group was
  // stored, or else the first. A contact named in two groups carries the lower group number.
  int SyncMarks(std::string_view group = {});
  // The same over the contacts that may change, in time order, gathered as the log was read: those that
  // are marked or that Names.
  int SyncMarks(std::string_view group, std::vector<StoredQso> contacts);
  // Whether a stored line has the call and the time of day of the contact.
  bool Names(const TQsoRecord& qso) const;
  // Whether the contact's mark may have to change: it has one, or a line has its call and time.
  bool MayChange(const TQsoRecord& qso) const { return !qso.RecdQth.empty() || Names(qso); }

  int LinesSentTo(const std::string& call);
  int LinesLeft(const std::string& call, const TQtcRObj* received);
  const PerBand<int64_t>& LinesPerBand() const { return per_band_; }
  // The lines of the groups that go with each of the log's contacts (in time order), each group's on one.
  std::vector<int> LinesByContact(const std::vector<TQsoRecord>& contacts);
  void WriteReport();
  void WriteSummary();
  // Counts the lines by band and gathers the contacts that the lines name, from the file.
  void Recount();

  // The group being prepared, shown or edited.
  TQtcSendRec Current;
  int32_t CurrentRef = 0;

  // The transmit text of a group, a line, and the group's lines picked from the log.
  static std::string AllText(const TQtcSendRec& group);
  static std::string LineText(const TQtcLine& line);
  void PickLines(int n);
  std::string NextGroupNumber() const { return ThreeDigits(UsedRecs() + 1); }

 protected:
  std::string BuildKey(const std::string& record, int key) const override;

 private:
  const ContestEnvironment& env_;
  TContest& contest_;
  std::string report_stem_;
  PerBand<int64_t> per_band_{};
  // The call and the time of day of each stored line.
  std::set<std::pair<std::string, int32_t>> named_;
};

// "07": the lines of the group whose call is not empty.
std::string CountOfLines(const std::array<TQtcLine, kQtcLines>& lines);

}  // namespace zebu
