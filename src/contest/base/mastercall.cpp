#include "contest/base/mastercall.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>

#include <fmt/core.h>

#include "host/text.h"

namespace zebu {
namespace {

constexpr size_t kLineWidth = 25;
constexpr size_t kCallWidth = 12;

}  // namespace

TMasterList::TMasterList(std::string_view text) {
  // Read in place, line by line up to a Ctrl-Z: the list is long, and read at every start.
  text = text.substr(0, text.find('\x1A'));
  calls_.reserve(text.size());
  offsets_.reserve(text.size() / 7);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, std::min(end, text.size())).substr(0, kLineWidth);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const auto blank = [](char ch) { return ch == ' ' || IsControl(ch); };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    line = line.substr(0, kCallWidth);
    if (line.empty()) continue;
    offsets_.push_back(static_cast<uint32_t>(calls_.size()));
    const size_t from = calls_.size();
    calls_ += line;
    for (size_t i = from; i < calls_.size(); ++i) calls_[i] = Upper(calls_[i]);
  }
  calls_.shrink_to_fit();
  offsets_.shrink_to_fit();
  // MASTER.CAL comes sorted, as the program makes it, and is then searched as it stands; a list of the
  // operator's own may need an order of its own.
  bool in_order = true;
  for (size_t place = 1; place < offsets_.size() && in_order; ++place) {
    in_order = CallAt(place - 1) <= CallAt(place);
  }
  if (in_order) return;
  sorted_.resize(offsets_.size());
  for (uint32_t place = 0; place < sorted_.size(); ++place) sorted_[place] = place;
  std::ranges::sort(sorted_, {}, [this](uint32_t place) { return CallAt(place); });
}

std::string_view TMasterList::CallAt(size_t place) const {
  const size_t end = place + 1 < offsets_.size() ? offsets_[place + 1] : calls_.size();
  return std::string_view(calls_).substr(offsets_[place], end - offsets_[place]);
}

bool TMasterList::Contains(std::string_view call) const {
  const std::string wanted = Cut(Trim(call), kCallWidth);
  // A binary search of the places in the order of their calls.
  const auto place_at = [this](size_t rank) { return sorted_.empty() ? rank : sorted_[rank]; };
  size_t low = 0;
  size_t high = offsets_.size();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (CallAt(place_at(middle)) < wanted) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < offsets_.size() && CallAt(place_at(low)) == wanted;
}

void TMasterList::PartialSearch(std::string_view text) {
  matches_.clear();
  const std::string part = Cut(Trim(text), kCallWidth);
  auto consider = [&](uint32_t place) {
    if (CallAt(place).find(part) == std::string_view::npos) return true;
    matches_.emplace_back(CallAt(place));
    return MatchCount() < kMostMatches;
  };
  // An operator's question, not one for each received character: a walk of the list in its order will do.
  for (uint32_t place = 0; place < Count() && consider(place);) ++place;
}

std::string TMasterList::MatchAt(int number) const {
  if (number < 1 || number > MatchCount()) return "ERROR";
  return matches_[number - 1];
}

std::unique_ptr<TMasterList> CreateMasterList(Files& files, const TSettingsFile& settings, Notices& notices,
                                              const Trace* trace, std::string_view name) {
  auto list = std::make_unique<TMasterList>();
  const std::string shipped = files.Shipped(name);
  if (settings.GetBool("UseMasterFile", "PERFORMANCE", true) && files.Exists(shipped)) {
    std::string text;
    if (notices.Attempt([&] { text = files.Read(shipped); })) list = std::make_unique<TMasterList>(text);
  }
  notices.PutString(fmt::format("\rMASTER.CAL loaded: {} callsigns", list->Count()));
  if (trace) trace->TraceLine(fmt::format("Master List, callsigns loaded: {}", list->Count()));
  return list;
}

}  // namespace zebu
