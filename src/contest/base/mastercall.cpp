#include "contest/base/mastercall.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "host/text.h"

namespace zebu {
namespace {

constexpr size_t kLineWidth = 25;
constexpr size_t kCallWidth = 12;

// Calls are letters, digits and "/"; anything else shares one class, which the final comparison sorts out.
constexpr size_t kClasses = 38;

size_t ClassOf(char ch) {
  if (IsUpper(ch)) return ch - 'A';
  if (IsDigit(ch)) return 26 + (ch - '0');
  return ch == '/' ? 36 : 37;
}

}  // namespace

size_t TMasterList::PairOf(char first, char second) { return ClassOf(first) * kClasses + ClassOf(second); }

TMasterList::TMasterList(std::string_view text) : loaded_(true) {
  for (const std::string& line : Lines(text)) {
    const std::string call = Cut(Trim(Upper(Cut(line, kLineWidth))), kCallWidth);
    if (call.empty()) continue;
    offsets_.push_back(static_cast<uint32_t>(calls_.size()));
    calls_ += call;
  }
  sorted_.resize(offsets_.size());
  for (uint32_t place = 0; place < sorted_.size(); ++place) sorted_[place] = place;
  std::ranges::stable_sort(sorted_, {}, [this](uint32_t place) { return CallAt(place); });

  // Two passes over the pairs: count them, then place them.
  std::vector<uint32_t> counts(kClasses * kClasses + 1);
  auto each_pair = [this](uint32_t place, auto visit) {
    const std::string_view call = CallAt(place);
    std::vector<size_t> seen;
    for (size_t at = 0; at + 1 < call.size(); ++at) {
      const size_t pair = PairOf(call[at], call[at + 1]);
      if (std::ranges::find(seen, pair) != seen.end()) continue;
      seen.push_back(pair);
      visit(pair);
    }
  };
  for (uint32_t place = 0; place < Count(); ++place)
    each_pair(place, [&](size_t pair) { ++counts[pair + 1]; });
  for (size_t pair = 1; pair < counts.size(); ++pair) counts[pair] += counts[pair - 1];
  pair_starts_ = counts;
  pair_places_.resize(counts.back());
  for (uint32_t place = 0; place < Count(); ++place) {
    each_pair(place, [&](size_t pair) { pair_places_[counts[pair]++] = place; });
  }
}

std::string_view TMasterList::CallAt(size_t place) const {
  const size_t end = place + 1 < offsets_.size() ? offsets_[place + 1] : calls_.size();
  return std::string_view(calls_).substr(offsets_[place], end - offsets_[place]);
}

bool TMasterList::Contains(std::string_view call) const {
  const std::string wanted = Cut(Trim(call), kCallWidth);
  const auto found = std::ranges::lower_bound(sorted_, std::string_view(wanted), {},
                                              [this](uint32_t place) { return CallAt(place); });
  return found != sorted_.end() && CallAt(*found) == wanted;
}

void TMasterList::PartialSearch(std::string_view text) {
  matches_.clear();
  const std::string part = Cut(Trim(text), kCallWidth);
  auto consider = [&](uint32_t place) {
    if (CallAt(place).find(part) == std::string_view::npos) return true;
    matches_.emplace_back(CallAt(place));
    return MatchCount() < kMostMatches;
  };
  if (part.size() < 2) {
    for (uint32_t place = 0; place < Count() && consider(place);) ++place;
    return;
  }
  size_t rarest = 0;
  size_t fewest = std::numeric_limits<size_t>::max();
  for (size_t at = 0; at + 1 < part.size(); ++at) {
    const size_t pair = PairOf(part[at], part[at + 1]);
    const size_t count = pair_starts_[pair + 1] - pair_starts_[pair];
    if (count < fewest) {
      fewest = count;
      rarest = pair;
    }
  }
  for (size_t at = pair_starts_[rarest]; at < pair_starts_[rarest + 1]; ++at) {
    if (!consider(pair_places_[at])) break;
  }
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
