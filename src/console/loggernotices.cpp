/*
 * Puts questions to the operator in message boxes, and after a failed file operation lets the
 * answer decide between going on and ending.
 */
#include "console/loggernotices.h"

#include <fmt/core.h>

#include "core/boxes.h"

namespace zebu {

BoxAnswer LoggerNotices::MessageBox4(std::string_view title, std::string_view line1, std::string_view line2,
                                     std::string_view line3) {
  return ShowMessageBox4(ui_, title, line1, line2, line3);
}

void LoggerNotices::IoFailed(const IoError& error) {
  const BoxAnswer answer =
      MessageBox4("Runtime I/O Error", "An error occurred while handling file I/O",
                  "Press <enter> to attempt to continue", "Press <esc> to terminate ZEBU");
  // Any answer but Enter leaves by exception, so only failures that are passed over get traced and
  // shown.
  if (answer != BoxAnswer::Enter) throw error;
  trace_.TraceLine(fmt::format("ZEBU I/O ERROR: {}", error.Code()));
  msg_win_.Show(error.what());
}

}  // namespace zebu
