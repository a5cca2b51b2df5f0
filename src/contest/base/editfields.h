// The contest's own rows of the Edit QSO screen, as a table: from row 16 down, the prompt at column 3 and
// the field at column 15.
#pragma once

#include <span>
#include <string_view>

#include "core/log/qsorecord.h"
#include "tui/form.h"

namespace zebu {

enum class EditKind : uint8_t {
  Code,          // RecdQth, three characters in capitals
  Age,           // RecdQth, typed as two digits or letters
  Comments,      // Comments, any text
  OpName,        // Comments, ten characters in capitals
  Serial,        // RecdSerial, 0 .. 9999
  Zone,          // RecdZone, 1 .. 40
  ReceivedTime,  // RecdExtra, a time of day in seconds
  SentTime,      // SentTime
  StationId,     // RecdExtra, the station 1 .. 9
};

struct EditRow {
  std::string_view label;
  EditKind kind;
};

void AddEditRows(Form& form, TQsoRecord& qso, std::span<const EditRow> rows);

}  // namespace zebu
