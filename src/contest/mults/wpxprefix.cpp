/*
 * Works out the prefix a call counts for, keeps a contact count per prefix and lays the prefixes
 * out in pages. WpxPrefix cleans the call, moves a shorter leading part behind the slash and sends
 * the result through Reduce twice. TPrefixList holds its counts in a sorted map, and both the
 * sheet and the choice between equals in MostWorked follow that order.
 */
#include "contest/mults/wpxprefix.h"

#include <vector>

#include "host/text.h"

namespace zebu {
namespace {

bool HasDigit(std::string_view text) {
  for (char c : text)
    if (IsDigit(c)) return true;
  return false;
}

// The head of the call up to its last digit; a call whose only digit leads is whole.
std::string UpToLastDigit(std::string_view head) {
  for (size_t i = head.size(); i > 1; --i) {
    if (IsDigit(head[i - 1])) return std::string(head.substr(0, i));
  }
  return std::string(head);
}

// Portable suffixes that leave the prefix as it is.
bool KeepsPrefix(std::string_view suffix) {
  for (std::string_view keep : {"M", "MM", "AE", "KT", "AG", "AA", "A", "E", "J", "P", "QRP"})
    if (suffix == keep) return true;
  return false;
}

std::string Reduce(std::string call) {
  const size_t slash = call.find('/');
  if (slash == std::string::npos) {
    if (!HasDigit(call)) call = call.substr(0, 2) + "0";
    return UpToLastDigit(call);
  }
  const std::string_view head = std::string_view(call).substr(0, slash);
  const std::string_view suffix = std::string_view(call).substr(slash + 1);
  if (KeepsPrefix(suffix)) return UpToLastDigit(head);
  if (suffix.size() == 1 && IsDigit(suffix[0])) {
    std::string prefix = UpToLastDigit(head);
    // For W1AW/3 the head gives W1 and its last character becomes 3, so W3.
    prefix.back() = suffix[0];
    return prefix;
  }
  std::string other(suffix);
  if (!HasDigit(other)) other += "0";
  return other;
}

}  // namespace

std::string WpxPrefix(std::string_view text) {
  std::string call = Upper(Trim(text));
  for (std::string_view part : Split(call, '/'))
    if (part == "MM") return {};
  if (call.size() <= 2) return call;
  const size_t slash = call.find('/');
  // True when the part before the slash is shorter than the rest: F/DL1ABC becomes DL1ABC/F, so
  // Reduce finds the portable part behind the slash and answers F0.
  if (slash != std::string::npos && slash + 1 <= call.size() / 2)
    call = call.substr(slash + 1) + "/" + call.substr(0, slash);
  // The first pass may return a whole call: DL5ABC/W1AW gives W1AW, and only the second cuts it to
  // W1.
  return Cut(Reduce(Reduce(call)), 5);
}

bool TPrefixList::Add(std::string_view prefix) {
  const std::string key = Trim(prefix);
  if (key.empty()) return false;
  auto [it, inserted] = counts_.try_emplace(key, 0);
  if (it->second < 254) ++it->second;
  return inserted;
}

void TPrefixList::Remove(std::string_view prefix) {
  const auto found = counts_.find(Trim(prefix));
  if (found == counts_.end()) return;
  // An entry left at 0 would still be found by Find and counted by Count.
  if (--found->second <= 0) counts_.erase(found);
}

std::pair<std::string, int> TPrefixList::MostWorked() const {
  std::pair<std::string, int> most{"", 0};
  for (const auto& [prefix, count] : counts_) {
    if (count > most.second) most = {prefix, count};
  }
  return most;
}

std::string PrefixSheetText(const TPrefixList& prefixes) {
  std::vector<std::string> all;
  for (const auto& [prefix, count] : prefixes.Prefixes()) all.push_back(prefix);
  std::string text;
  // 500 prefixes fill one page and 501 start a second; an empty list still gives one page of blank
  // rows.
  for (size_t page = 0; page * 500 < all.size() || (page == 0 && all.empty()); ++page) {
    text += "Prefix Multiplers\r\n\r\n";
    for (size_t row = 0; row < 50; ++row) {
      std::string line;
      for (size_t column = 0; column < 10; ++column) {
        // Page 1, column 2, row 3 is prefix 603, all counted from 0.
        const size_t at = page * 500 + column * 50 + row;
        if (at < all.size()) line += PadRight(all[at], 7);
      }
      text += line + "\r\n";
    }
    text += '\f';
    if (all.empty()) break;
  }
  return text;
}

void WritePrefixSheet(Files& files, Notices& notices, std::string_view file_name,
                      const TPrefixList& prefixes) {
  notices.ShowMessage("Preparing: " + std::string(file_name));
  const std::string text = PrefixSheetText(prefixes);
  notices.Attempt([&] { files.Replace(file_name, text); });
}

}  // namespace zebu
