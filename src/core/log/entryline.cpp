#include "core/log/entryline.h"

#include "host/text.h"

namespace zebu {

std::string EntryColumn(std::string_view text, size_t width) {
  return text.size() < width ? PadRight(text, width) : std::string(text) + " ";
}

std::string EntryRst(uint8_t rs) { return std::to_string(rs) + "9 "; }

std::string EntryFileLineHead(const TQsoRecord& qso, std::string_view own_call) {
  constexpr PerBand<std::string_view> kFrequencies = {" 3580", " 7080", "14080", "21080", "28080"};
  const std::string_view frequency = qso.Band <= Band::M10 ? kFrequencies[qso.Band] : "14000";
  const DateTime when = qso.When();
  return std::string(frequency) + " RY " + FormatDate("yyyy-mm-dd ", when.date) +
         FormatTime("hhmm ", when.time) + EntryColumn(own_call, 13) + " ";
}

}  // namespace zebu
