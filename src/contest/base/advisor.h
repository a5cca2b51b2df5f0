// The exchange advisor: boxes that hold a contact back when something is missing from it.
#pragma once

#include <string_view>

#include "tui/ui.h"

namespace zebu {

// Nothing to tell gives true at once; else the box, and true when the operator logs anyway with Enter.
bool AdviseMissingFields(Ui& ui, std::string_view missing);
void ShowNoCallAdvice(Ui& ui);
void ShowSameDistrictAdvice(Ui& ui);

}  // namespace zebu
