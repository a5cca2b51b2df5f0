/*
 * Draws the advisor's boxes and turns the operator's key into an answer. Each function hands its
 * lines to ShowAdvice, and only the missing-fields box looks at the key.
 */
#include "contest/base/advisor.h"

#include <initializer_list>

#include "tui/window.h"

namespace zebu {
namespace {

// The box is a local, so it lasts until WaitKey has its key; text starts at row 1, column 2.
KeyWord ShowAdvice(Ui& ui, std::initializer_list<std::string_view> lines) {
  Window box(ui, {20, 10, 60, 15}, {"Advisor"});
  int row = 1;
  for (std::string_view line : lines) box.Write(row++, 2, line);
  return ui.WaitKey();
}

}  // namespace

bool AdviseMissingFields(Ui& ui, std::string_view missing) {
  if (missing.empty()) return true;
  return ShowAdvice(ui, {"It appears you are missing(or invalid)", missing,
                         "Press <ENTER> to log QSO anyway,", "Press anykey to return to edit."}) ==
         keys::Enter;
}

void ShowNoCallAdvice(Ui& ui) {
  ShowAdvice(ui, {"You MUST have a callsign to", "log any contact, other entry", "fields may be optional",
                  "Press anykey to return to edit."});
}

void ShowSameDistrictAdvice(Ui& ui) {
  ShowAdvice(ui, {"Contacts between stations within", "the same country & district are not",
                  "allowed in this contest!", "Press anykey to return to edit."});
}

}  // namespace zebu
