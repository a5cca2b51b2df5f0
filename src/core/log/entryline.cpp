#include "core/log/entryline.h"

#include "host/text.h"

namespace zebu {

std::string EntryColumn(std::string_view text, size_t width) {
  return text.size() < width ? PadRight(text, width) : std::string(text) + " ";
}

std::string EntryRst(uint8_t rs) { return std::to_string(rs) + "9 "; }

namespace {

// The frequency of the band, the mode, the date and the time, each with a blank after it.
std::string WhenAndWhere(const TQsoRecord& qso) {
  constexpr PerBand<std::string_view> kFrequencies = {" 3580", " 7080", "14080", "21080", "28080"};
  const std::string_view frequency = qso.Band <= Band::M10 ? kFrequencies[qso.Band] : "14000";
  const DateTime when = qso.When();
  return std::string(frequency) + " RY " + FormatDate("yyyy-mm-dd ", when.date) +
         FormatTime("hhmm ", when.time);
}

}  // namespace

std::string EntryFileLineHead(const TQsoRecord& qso, std::string_view own_call) {
  return WhenAndWhere(qso) + EntryColumn(own_call, 13) + " ";
}

std::string EntryFileLineNarrowHead(const TQsoRecord& qso, std::string_view own_call) {
  return WhenAndWhere(qso) + EntryColumn(own_call, 11);
}

}  // namespace zebu
