#pragma once

#include "core/band.h"
#include "core/settingsfile.h"

namespace zebu {

// The band that the operator chose last, for a station whose radio does not tell.
inline Band CurrentBandIndex(const TSettingsFile& settings) {
  return BandOfMeters(settings.GetWord("Band", "CURRENT", 20)).value_or(Band::M20);
}

}  // namespace zebu
