// What every fuzz target has: its entry point, the parts of an input, and the seeds it starts from.
//
// A target reads several things at once, such as the two files of a log or the answers of a radio to its
// commands. Its input is their bytes, one part after another, each ended by kPartBreak; a mutation then
// mostly stays within one part, and a seed is its parts joined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zebu::fuzz {

inline constexpr std::string_view kPartBreak = "\n--8<--\n";

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The first `count` parts; those that the input does not have are empty, and the last takes the rest.
inline std::vector<std::string> SplitParts(std::string_view input, size_t count) {
  std::vector<std::string> parts;
  while (parts.size() + 1 < count) {
    const size_t end = input.find(kPartBreak);
    if (end == std::string_view::npos) break;
    parts.emplace_back(input.substr(0, end));
    input.remove_prefix(end + kPartBreak.size());
  }
  parts.emplace_back(input);
  parts.resize(count);
  return parts;
}

inline std::string JoinParts(const std::vector<std::string>& parts) {
  std::string joined;
  for (size_t at = 0; at < parts.size(); ++at) {
    if (at > 0) joined += kPartBreak;
    joined += parts[at];
  }
  return joined;
}

// A promise of the code under test that the input broke: a finding as much as a crash is.
inline void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

// The target's own small seeds, made by the code that writes such bytes, so that they follow the formats.
std::vector<std::string> Seeds();

}  // namespace zebu::fuzz
