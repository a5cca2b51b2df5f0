// The set-up forms: the work sheet, the own information and the serial ports.
#pragma once

#include "contest/base/serialnumbers.h"
#include "core/log/qsorecord.h"
#include "core/settingsfile.h"
#include "tui/ui.h"

namespace zebu {

enum class WorkSheetResult { Accepted, Cancelled };

// Shows the station's set-up and writes what is accepted to ZEBU.INI. `contest` is the one chosen; once a log
// runs (`contest_fixed`) it cannot be changed. `log_name` is shown, not typed.
WorkSheetResult WorkSheet(Ui& ui, TSettingsFile& settings, Contest& contest, bool contest_fixed,
                          std::string_view log_name);

// Asks for the usual RST, the own age and QTH, unless both of the last two are set.
void SetMyInformation(Ui& ui, TSettingsFile& settings);

void SerialPortForm(Ui& ui, TSettingsFile& settings);

// The "Serial Numbers" form: the counter of each band and the total, kept as they were on Esc.
void EditSerialNumbers(Ui& ui, TSerialNumbers& serials);

}  // namespace zebu
