// What the two QTC files read alike for the groups sent and received but for a word: the reports, <stem>.RPT
// with every group and its lines and <stem>.SUM with one line a group and the total, and the lines of the
// group that goes with a contact.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "contest/qtc/isamfile.h"
#include "contest/qtc/qtcrecords.h"
#include "core/band.h"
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

template <class Group>
using QtcDecoder = Group (*)(std::string_view bytes);

// "QTC Report - Transmitted QTC data" and every group of the file in key-1 order.
template <class Group>
std::string QtcReport(TIsamFile& file, QtcDecoder<Group> decode, std::string_view what,
                      std::string_view to_or_from) {
  std::string text = "QTC Report - " + std::string(what) + " QTC data\r\n\r\n";
  file.ForEachInOrder(
      [&](int32_t, const std::string& bytes) { text += QtcReportBlock(decode(bytes), to_or_from); });
  return text;
}

// "QTC's Sent Summary", one line a group in key-1 order and "Total QTC's Sent = 17".
template <class Group>
std::string QtcSummary(TIsamFile& file, QtcDecoder<Group> decode, std::string_view sent_or_received) {
  std::string text = QtcSummaryHead("QTC's " + std::string(sent_or_received) + " Summary");
  int total = 0;
  file.ForEachInOrder([&](int32_t, const std::string& bytes) {
    const Group group = decode(bytes);
    text += QtcSummaryLine(group);
    total += TextNumber(group.Count);
  });
  return text + "\r\nTotal QTC's " + std::string(sent_or_received) + " = " + std::to_string(total) + "\r\n";
}

// The line count of the first group of `call` stored on `date` less than an hour and less than
// `range_minutes` from `time`; 0 where there is none.
template <class Group>
int QtcLinesNear(TIsamFile& file, QtcDecoder<Group> decode, const std::string& call, TimeOfDay time,
                 DayNumber date, int range_minutes) {
  int lines = 0;
  bool found = false;
  file.ForEachOfCall(Cut(Trim(call), 12), [&](int32_t, const std::string& bytes) {
    const Group group = decode(bytes);
    const int64_t apart = std::llabs(int64_t{group.Time} - int64_t{time.count() % 86400});
    if (found || group.Date != static_cast<uint16_t>(date) || apart >= 3600 ||
        apart >= int64_t{range_minutes} * 60)
      return;
    found = true;
    lines = TextNumber(group.Count);
  });
  return lines;
}

// The reports' name without extension: the log file's name cut to 10, then ".".
inline std::string QtcReportStem(const std::string& name) {
  return Cut(WithoutExtension(NamePart(name)), 10) + ".";
}

}  // namespace zebu
