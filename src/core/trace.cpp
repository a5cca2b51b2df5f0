/*
 * Appends one stamped line to ZEBU.DBG for each call, passing Append the file's heading text as
 * well.
 */
#include "core/trace.h"

namespace zebu {

void Trace::TraceLine(std::string_view text) const {
  try {
    files_.Append("ZEBU.DBG", clock_.LocalStamp().append(text).append("\r\n"),
                  "ZEBU by QZ9Y Debug & Trace File\r\n\r\nDate     Time  Comment\r\n");
  } catch (const IoError&) {
    // Dropped.
  }
}

}  // namespace zebu
