/*
 * Asks for a note and appends it to the notes file as one line with the UTC date, time and band.
 */
#include "console/notes.h"

#include "host/text.h"

namespace zebu {

void AddNote(TMsgWin& msg_win, Files& files, const TUtcClock& clock, const Trace& trace,
             std::string_view notes_file, Band band) {
  const std::string note = msg_win.Prompt("Note: ", "");
  // Escape and blanks both end here, before the file is touched.
  if (Trim(note).empty()) return;
  const std::string line = clock.UtcDateText() + " " + clock.UtcTimeText() + " " +
                           std::string(kBandNames[band]) + " " + note + "\r\n";
  try {
    files.Append(notes_file, line, "Notes File\r\n\r\nDate     Time  Band Note\r\n");
  } catch (const IoError& error) {
    msg_win.Show("Fatal IO Error, unable to write to disk");
    trace.TraceLine("NOTES.AddNote: Fatal IO Error, unable to write to disk");
  }
}

}  // namespace zebu
