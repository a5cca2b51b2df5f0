// The two QTC reports, alike for the groups sent and received but for a word: <stem>.RPT with every group and
// its lines, and <stem>.SUM with one line a group and the total.
#pragma once

#include <string>
#include <string_view>

#include "contest/qtc/qtcrecords.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {

// One group of the report: "QTC 001/10 @ 14:05Z on 20Mtrs to DL1ABC", then its lines.
template <class Group>
std::string QtcReportBlock(const Group& group, std::string_view to_or_from) {
  std::string text = "QTC " + group.Group + "/" + group.Count + " @ " +
                     FormatTime("hh:mm", TimeOfDay(group.Time)) + "Z on " +
                     std::string(kBandNames[kBands[group.Band % 5]]) + "Mtrs " + std::string(to_or_from) +
                     " " + group.Call + "\r\n\r\n";
  for (const TQtcLine& line : group.Lines) {
    if (Trim(line.Call).empty()) continue;
    text += "      " + FormatTime("hhmm", TimeOfDay(line.Time)) + "/" + Trim(line.Call) + "/" +
            PadLeft(std::to_string(line.Serial), 3, '0') + "\r\n";
  }
  return text + "\r\n\r\n";
}

// The summary's head, with its title underlined: "QTC's Sent Summary".
inline std::string QtcSummaryHead(std::string_view title) {
  return std::string(title) + "\r\n" + std::string(title.size(), '-') +
         "\r\n\r\nTime      Freq      Station      Grp/Cnt\r\n----      ----      -------      --- ---\r\n";
}

template <class Group>
std::string QtcSummaryLine(const Group& group) {
  return FormatTime("hh:mm", TimeOfDay(group.Time)) + "Z    " +
         std::string(kBandNames[kBands[group.Band % 5]]) + "Mtrs    " + PadRight(group.Call, 13) +
         PadLeft(group.Group, 3, '0') + "/" + group.Count + "\r\n";
}

}  // namespace zebu
