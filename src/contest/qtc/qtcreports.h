// What the two QTC files read alike for the groups sent and received but for a word: the reports, <stem>.RPT
// with every group and its lines and <stem>.SUM with one line a group and the total, and the lines of the
// groups that go with each contact of a listing.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/qtc/isamfile.h"
#include "contest/qtc/qtcrecords.h"
#include "core/band.h"
#include "core/log/qsorecord.h"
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

// The lines of each group counted on one contact only, so that a listing adds up to the lines of the file:
// the contact of the group's call on the group's date, less than an hour and less than `range_minutes` from
// the time the group was stored; one on the group's band before one on another, then the nearest, then the
// earlier. Gives the lines of each contact, by its place in `contacts`; a group that is near none of its
// call's contacts is counted on none.
template <class Group>
std::vector<int> QtcLinesByContact(TIsamFile& file, QtcDecoder<Group> decode,
                                   const std::vector<TQsoRecord>& contacts, int range_minutes) {
  std::map<std::string, std::vector<size_t>> by_call;
  for (size_t i = 0; i < contacts.size(); ++i) by_call[Cut(Trim(contacts[i].Call), 12)].push_back(i);
  std::vector<int> lines(contacts.size());
  file.ForEachInOrder([&](int32_t, const std::string& bytes) {
    const Group group = decode(bytes);
    const auto calls = by_call.find(Trim(group.Call));
    if (calls == by_call.end()) return;
    std::optional<size_t> best;
    std::pair<bool, int64_t> best_rank;
    for (const size_t i : calls->second) {
      const TQsoRecord& qso = contacts[i];
      // At the contact's moment: a stored time of 86400 s or more is on the next day.
      const DateTime when = qso.When();
      const int64_t apart = std::llabs(int64_t{group.Time} - int64_t{when.time.count()});
      if (static_cast<uint16_t>(when.date) != group.Date || apart >= 3600 ||
          apart >= int64_t{range_minutes} * 60)
        continue;
      const std::pair<bool, int64_t> rank = {static_cast<uint8_t>(qso.Band) != group.Band, apart};
      if (!best || rank < best_rank) best = i, best_rank = rank;
    }
    if (best) lines[*best] += TextNumber(group.Count);
  });
  return lines;
}

// The reports' name without extension: the log file's name cut to 10, then ".".
inline std::string QtcReportStem(const std::string& name) {
  return Cut(WithoutExtension(NamePart(name)), 10) + ".";
}

}  // namespace zebu
