// Copies of whole files that either are complete or are not there.
#pragma once

#include <string>
#include <string_view>

#include "core/trace.h"
#include "host/files.h"

namespace zebu {

enum class CopyOver { No, Yes };

// Copies `source` to `target` through a draft beside it, synced and renamed, so that an old target goes only
// when the new one is complete. An existing target is left alone unless `over` says otherwise. Each failure
// is traced, and the result tells whether the copy was made.
bool SafeCopy(Files& files, const Trace& trace, const std::string& source, const std::string& target,
              CopyOver over = CopyOver::No);

// "SafeCopy, Reset f1 file not found": the prefix, a blank and the text of an I/O code.
std::string DosErrorText(std::string_view prefix, int code);

}  // namespace zebu
