// The Edit QSO screen: walk the log, search calls, change a contact's fields or delete it. Every change and
// deletion goes through the contest, which counts the log again, so the score shown is the score that a
// restart would give.
#pragma once

#include "contest/base/contest.h"
#include "tui/keyhook.h"
#include "tui/keytable.h"

namespace zebu {

class EditQsoScreen {
 public:
  EditQsoScreen(Ui& ui, KeyTable& keys, KeyHook key_hook, TContest& contest);

  // Runs from the log's last contact until F3, F4, or the deletion of the log's last contact. Nothing
  // happens when the log is empty.
  void Run();

 private:
  static TQsoRecord AsShown(const TQsoRecord& qso);
  void Show(const StoredQso& stored);
  // The contact as the form holds it, to be stored.
  TQsoRecord Edited() const;
  bool Changed() const { return Edited() != shown_->qso; }
  void Commit();
  void Search(bool from_first);
  // Whether the screen stays.
  bool Delete();
  void Step(int direction);
  std::optional<size_t> IndexOfShown(const std::vector<StoredQso>& contacts) const;
  BoxAnswer Box(Rect place, std::string_view title, std::initializer_list<std::string_view> lines);

  Ui& ui_;
  KeyTable& keys_;
  KeyHook key_hook_;
  TContest& contest_;
  std::optional<StoredQso> shown_;  // as it is in the log
  TQsoRecord edit_rec_;             // as the form shows it, at the contact's moment
  std::string search_text_;
};

}  // namespace zebu
