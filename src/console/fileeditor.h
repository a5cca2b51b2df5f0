// The full-screen editor of the help texts and the message log, over the memo editor with the [EDITOR]
// settings.
#pragma once

#include <string_view>

#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/files.h"
#include "tui/keyhook.h"

namespace zebu {

// Edits a text file until the operator leaves. A file that comes with the program is read from the station's
// own copy when there is one, else from the program's; it is saved in the station folder. A missing file
// opens empty.
void EditFile(Ui& ui, Files& files, TSettingsFile& settings, const Trace& trace, const KeyHook& keys,
              std::string_view file_name);

}  // namespace zebu
