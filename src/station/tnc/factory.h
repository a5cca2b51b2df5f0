#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "station/tnc/tnc.h"

namespace zebu {

// The kinds as the work sheet offers them and [TNC1] Type holds them; NONE is the last.
std::vector<std::string_view> TncKindNames();
// The place of a name among them, in any case; NONE's for a name that is not there.
int TncKindOf(std::string_view name);

// The modem that [TNC1] names, started up. Never null: when it cannot be had, the operator is told why and
// NONE takes its place.
std::unique_ptr<TTnc> CreateTnc(const TncEnvironment& environment);

}  // namespace zebu
