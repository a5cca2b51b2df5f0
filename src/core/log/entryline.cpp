#include "core/log/entryline.h"

#include "host/text.h"

namespace zebu {

std::string EntryFileLineHead(const TQsoRecord& qso, std::string_view own_call) {
  constexpr PerBand<std::string_view> kFrequencies = {" 3580", " 7080", "14080", "21080", "28080"};
  const std::string_view frequency = qso.Band <= Band::M10 ? kFrequencies[qso.Band] : "14000";
  const DateTime when = qso.When();
  return std::string(frequency) + " RY " + FormatDate("yyyy-mm-dd ", when.date) +
         FormatTime("hhmm ", when.time) + Fit(own_call, 13) + " ";
}

}  // namespace zebu
