// The 21 message buffers of the function keys, in [FKEYS] of ZEBU.INI: F1 .. F10, SF1 .. SF10 and B4.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/notices.h"
#include "core/settingsfile.h"
#include "host/files.h"
#include "tui/keytable.h"

namespace zebu {

constexpr size_t kFunctionKeyCount = 21;
constexpr size_t kFunctionKeyLength = 100;
using FunctionKeyTexts = std::array<std::string, kFunctionKeyCount>;

FunctionKeyTexts LoadFunctionKeys(const TSettingsFile& settings);
void SaveFunctionKeys(TSettingsFile& settings, const FunctionKeyTexts& keys);
// The contest's messages from its section of DEFAULT.INI, each one missing there from [ELSE] or else from
// the program's own, written to ZEBU.INI. Without DEFAULT.INI the operator is told and nothing changes.
bool ResetFunctionKeys(Files& files, TSettingsFile& settings, Notices& notices, std::string_view contest_id,
                       FunctionKeyTexts& keys);
// The "Program Function Keys" form. Ctrl-Enter writes the texts to ZEBU.INI; Esc leaves them as they were.
// `keys` is the console's key table, whose Home, End and Esc the form uses in its own way while it is open.
bool EditFunctionKeys(Ui& ui, const KeyTable& keys, TSettingsFile& settings, FunctionKeyTexts& texts);

}  // namespace zebu
