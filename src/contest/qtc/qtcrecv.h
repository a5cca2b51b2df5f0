// The QTC receive file: the groups that other stations have reported to us, with the receive command, the
// capture of clicked words and lines from the received text, and the counts and reports.
#pragma once

#include <memory>

#include "contest/qtc/qtcsend.h"

namespace zebu {

class TQtcRObj : public TIsamFile {
 public:
  static std::unique_ptr<TQtcRObj> Init(const std::string& name, const ContestEnvironment& env);
  TQtcRObj(const std::string& name, const ContestEnvironment& env);

  // Ctrl-R: lets the operator take a group from `call` on `screen` and stores it.
  void ReceiveQtc(const std::string& call, Band band, bool same_continent, TQtcSFile* sent,
                  const QtcScreen<TQtcRecvRec>& screen);

  // EDIT RQTC: the stored groups on the console's edit screen; the counts follow the changes.
  void EditScreen(QtcScreens& screens);

  int LinesReceivedFrom(const std::string& call);
  const PerBand<int64_t>& LinesPerBand() const { return per_band_; }
  // The lines of the groups that go with each of the log's contacts (in time order), each group's on one.
  std::vector<int> LinesByContact(const std::vector<TQsoRecord>& contacts);
  void WriteReport();
  void WriteSummary();

  TQtcRecvRec Current;
  int32_t CurrentRef = 0;

 protected:
  std::string BuildKey(const std::string& record, int key) const override;

  void Recount();

 private:
  const ContestEnvironment& env_;
  std::string report_stem_;
  PerBand<int64_t> per_band_{};
};

// Entry fields of the receive screen: 0 group, 1 count, 2 call; line k has 3k time, 3k + 1 call, 3k + 2
// serial. A right-clicked screen line of received text, put into the group; gives the field that is current
// next.
int TakeClickedLine(std::string_view screen_line, int field, TQtcRecvRec& group);
// A left-clicked word for the current field; gives the next field, or `field` when the word does not fit.
int TakeClickedWord(std::string_view word, int field, TQtcRecvRec& group);

bool IsTimeWord(std::string_view word);
bool IsCallWord(std::string_view word);
bool IsSerialWord(std::string_view word);
bool IsLineSerial(std::string_view word);

}  // namespace zebu
