// The entry rows: row 0 is the contact being typed, rows 1 to 4 the last four contacts of the log, newest
// first, which can be corrected in place.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "contest/base/contest.h"
#include "tui/form.h"

namespace zebu {

class TRecentQsos {
 public:
  static constexpr int kRows = 5;

  // The hooks of row 0's call and exchange fields, called when the operator leaves them. The call hook
  // gives false to keep the cursor in the call field.
  struct Hooks {
    std::function<bool(Field&)> call_exit;
    std::function<void(Field&)> exchange_exit;
  };

  TRecentQsos(Ui& ui, Window& area, KeyTable& keys, TContest& contest, const TSettingsFile& settings,
              Hooks hooks);

  TQsoRecord& Row0() { return rows_[0]; }
  const TQsoRecord& Row(int row) const { return rows_[static_cast<size_t>(row)]; }
  Form& EntryForm() { return form_; }

  // Row 0 emptied for the next contact, on the band of [CURRENT] Band; the sent serial may be kept.
  void ClearRow0();
  // Rows 1 to 4 from the end of the log.
  void LoadLast();
  // A contact just stored here, or one from another station, which leaves row 0 as it is.
  void PushLogged(const StoredQso& stored);
  void PushFromNetwork(const StoredQso& stored);
  // Rows 1 to 4 afresh from the log, which another station has changed; a correction that waits in a row
  // stays there, over the contact that the row showed, for as long as that contact is in the log.
  void ReloadKeepingCorrections();
  // Commits the corrections made in rows 1 to 4.
  void EditCheck();
  // Which row the cursor is in: 0 for the contact being typed.
  int CurrentRow() const;
  void Redraw() { form_.Redraw(); }

 private:
  void AddRowFields(int row);
  void Shift();
  void SetLogged(int row, const StoredQso& stored);

  Ui& ui_;
  TContest& contest_;
  const TSettingsFile& settings_;
  Hooks hooks_;
  Form form_;
  std::array<TQsoRecord, kRows> rows_;
  std::array<std::optional<StoredQso>, kRows> saved_;
  int fields_per_row_ = 0;
};

}  // namespace zebu
