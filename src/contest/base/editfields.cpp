/*
 * Turns a contest's table of edit rows into prompts and fields on the form, one screen row per
 * entry and in table order. Each kind fixes the picture, the limits and the member of the contact
 * that is edited. Two kinds may share a member, as Code and Age do, so a table should hold only
 * one of them.
 */
#include "contest/base/editfields.h"

#include <string>

namespace zebu {

void AddEditRows(Form& form, TQsoRecord& qso, std::span<const EditRow> rows) {
  int row = 16;
  for (const EditRow& edit : rows) {
    form.AddPrompt(row, 3, std::string(edit.label));
    switch (edit.kind) {
      case EditKind::Code: form.AddText(row, 15, "!!!", qso.RecdQth); break;
      case EditKind::Age: form.AddText(row, 15, "!!", qso.RecdQth); break;
      case EditKind::Comments: form.AddText(row, 15, std::string(kCommentsLength, 'X'), qso.Comments); break;
      case EditKind::OpName: form.AddText(row, 15, "!!!!!!!!!!", qso.Comments); break;
      case EditKind::Serial: form.AddNumber(row, 15, "9999", qso.RecdSerial, 0, 9999); break;
      case EditKind::Zone: form.AddNumber(row, 15, "99", qso.RecdZone, 1, 40); break;
      case EditKind::ReceivedTime:
        // RecdExtra is a plain number of seconds, so it is converted both ways: 01:30 is stored as
        // 5400. The functions hold the contact by reference, so it must outlive them.
        form.AddTime(
            row, 15, "hhmm", [&qso] { return TimeOfDay(qso.RecdExtra); },
            [&qso](TimeOfDay time) { qso.RecdExtra = static_cast<int32_t>(time.count()); });
        break;
      case EditKind::SentTime: form.AddTime(row, 15, "hhmm", qso.SentTime); break;
      case EditKind::StationId: form.AddNumber(row, 15, "9", qso.RecdExtra, 1, 9); break;
    }
    ++row;
  }
}

}  // namespace zebu
