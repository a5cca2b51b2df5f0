// Notes: dated one-line remarks in the log's notes file <log>.NOT.
#pragma once

#include <string_view>

#include "console/msgwin.h"
#include "core/band.h"
#include "core/clock.h"
#include "core/trace.h"
#include "host/files.h"

namespace zebu {

// Asks for a note on the message line and appends it with the UTC date and time and the band; a new notes
// file starts with its heading. Nothing is written for an empty answer.
void AddNote(TMsgWin& msg_win, Files& files, const TUtcClock& clock, const Trace& trace,
             std::string_view notes_file, Band band);

}  // namespace zebu
