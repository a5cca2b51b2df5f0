/*
 * Reads the text list into entities and answers calls from it. The parser gathers the entry lines
 * of one entity into a single string and splits it only when a semicolon, the next header or the
 * end of the text closes it. The lookup then builds two maps from entry to place in the list, so
 * its answers are meaningful only for the same list in the same order.
 */
#include "contest/mults/countrydat.h"

#include <algorithm>
#include <charconv>

#include "host/text.h"

namespace zebu {
namespace {

double ParseReal(std::string_view text) {
  const std::string trimmed = Trim(text);
  double value = 0;
  // Text that does not start with a number leaves the value at 0.
  std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  return value;
}

// A prefix or call without the overrides that may follow it: (zone), [zone], <lat/lon>, {continent}, ~tz~.
std::string BareEntry(std::string_view entry) {
  const size_t end = entry.find_first_of("([<{~");
  return Upper(Trim(entry.substr(0, end)));
}

}  // namespace

std::vector<CtyEntity> ParseCtyDat(std::string_view text) {
  std::vector<CtyEntity> entities;
  std::string entries;
  // The gathered entries belong to the last entity, so this has to run before the next one is
  // added. It clears them, so a second call after a semicolon adds nothing.
  auto finish = [&] {
    if (entities.empty()) return;
    for (const std::string& piece : Split(entries, ',')) {
      const std::string trimmed = Trim(piece);
      std::string_view entry = trimmed;
      if (entry.empty()) continue;
      const bool whole_call = entry.front() == '=';
      if (whole_call) entry.remove_prefix(1);
      std::string bare = BareEntry(entry);
      if (bare.empty()) continue;
      (whole_call ? entities.back().Calls : entities.back().Prefixes).push_back(std::move(bare));
    }
    entries.clear();
  };
  for (const std::string& line : Lines(text)) {
    if (line.empty()) continue;
    if (line.front() != ' ' && line.front() != '\t') {
      const std::vector<std::string> fields = Split(line, ':');
      if (fields.size() < 8) continue;
      finish();
      CtyEntity entity;
      entity.Name = Trim(fields[0]);
      entity.CqZone = static_cast<int>(ParseDecimal(fields[1]).value_or(0));
      entity.ItuZone = static_cast<int>(ParseDecimal(fields[2]).value_or(0));
      entity.Continent = Trim(fields[3]);
      entity.Latitude = ParseReal(fields[4]);
      entity.Longitude = ParseReal(fields[5]);
      entity.MainPrefix = Trim(fields[7]);
      entity.CqOnly = entity.MainPrefix.starts_with('*');
      if (entity.CqOnly) entity.MainPrefix.erase(0, 1);
      entities.push_back(std::move(entity));
    } else {
      const std::string body = Trim(line);
      entries += body.substr(0, body.find(';'));
      // The comma keeps the last entry of one line apart from the first of the next; the empty
      // pieces it can produce are skipped in `finish`.
      entries += ',';
      if (body.find(';') != std::string::npos) finish();
    }
  }
  finish();
  return entities;
}

CtyDatLookup::CtyDatLookup(const std::vector<CtyEntity>& entities, bool cq_only, bool kg4_rule)
    : kg4_rule_(kg4_rule) {
  for (size_t place = 0; place < entities.size(); ++place) {
    const CtyEntity& entity = entities[place];
    if (entity.CqOnly && !cq_only) continue;
    // emplace keeps what is there, so an entry listed under two entities belongs to the earlier
    // one.
    for (const std::string& call : entity.Calls) calls_.emplace(call, place);
    for (const std::string& prefix : entity.Prefixes) {
      prefixes_.emplace(prefix, place);
      longest_prefix_ = std::max(longest_prefix_, prefix.size());
    }
  }
}

std::optional<size_t> CtyDatLookup::EntityOf(std::string_view call) const {
  if (const auto listed = calls_.find(std::string(call)); listed != calls_.end()) return listed->second;
  // "K" is no KG4 call, so this goes only one level deep; the answer is nothing when the list has
  // no entry that fits K.
  if (kg4_rule_ && IsUsKg4Call(call)) return EntityOf("K");
  for (size_t length = std::min(call.size(), longest_prefix_); length > 0; --length) {
    if (const auto found = prefixes_.find(std::string(call.substr(0, length))); found != prefixes_.end()) {
      return found->second;
    }
  }
  return std::nullopt;
}

bool IsUsKg4Call(std::string_view call) {
  if (!call.starts_with("KG4")) return false;
  const std::string_view suffix = call.substr(3);
  // KG4AB gives false, while KG4ABC, KG4A and a bare KG4 give true.
  return !(suffix.size() == 2 && IsLetter(suffix[0]) && IsLetter(suffix[1]));
}

}  // namespace zebu
