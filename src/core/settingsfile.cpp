/*
 * Reads an INI file into a list of lines, answers lookups through an index over them, and writes
 * the whole list back after a change. IndexLines maps each setting's name to its line and each
 * section to its last line; the getters go through GetRaw and convert the text. SetStrings applies
 * its entries with Change and then calls Flush once. The index holds line numbers, so it must be
 * rebuilt whenever a line is inserted.
 */
#include "core/settingsfile.h"

#include <algorithm>
#include <limits>

#include "host/text.h"

namespace zebu {
namespace {

constexpr size_t kLongestLine = 255;

// Must give the same header as SpellName, since Change uses this one for `section_ends_` and
// SpellName for `key_lines_`: "drives" and "[Drives]" both become "[DRIVES]".
std::string HeaderOf(std::string_view section) {
  return section.starts_with('[') ? Upper(section) : "[" + Upper(section) + "]";
}

// Hands each character of a setting's indexed name, in capitals, to `take`, until it answers false. A line
// break, which no line holds, stands between the header and the key, so that the header "[A]B" with the key
// "C" is not the header "[A]" with the key "BC".
template <class Take>
bool SpellName(std::string_view key, std::string_view section, Take take) {
  const bool bracketed = section.starts_with('[');
  const auto spell = [&](std::string_view part) {
    for (char ch : part) {
      if (!take(Upper(ch))) return false;
    }
    return true;
  };
  return (bracketed || take('[')) && spell(section) && (bracketed || take(']')) && take('\n') && spell(key);
}

// FNV-1a, over the name's characters.
constexpr size_t kHashStart = 14695981039346656037ULL;
constexpr size_t kHashFactor = 1099511628211ULL;

template <class Number>
constexpr int64_t kLeast = std::numeric_limits<Number>::min();
template <class Number>
constexpr int64_t kMost = std::numeric_limits<Number>::max();

}  // namespace

size_t TSettingsFile::NameHash::operator()(std::string_view indexed) const {
  size_t hash = kHashStart;
  for (char ch : indexed) hash = (hash ^ static_cast<unsigned char>(ch)) * kHashFactor;
  return hash;
}

// Must equal the hash of the indexed string for the same name, or find() would look in the wrong
// bucket. Both overloads therefore run the same steps over the same characters.
size_t TSettingsFile::NameHash::operator()(const Name& name) const {
  size_t hash = kHashStart;
  SpellName(name.key, name.section, [&](char ch) {
    hash = (hash ^ static_cast<unsigned char>(ch)) * kHashFactor;
    return true;
  });
  return hash;
}

// Compares character by character without building the string. The last test rejects an indexed
// name that is longer: "[A]\nBC" matches key "B" up to its end but has one character left.
bool TSettingsFile::NameEqual::operator()(std::string_view indexed, const Name& name) const {
  size_t at = 0;
  return SpellName(name.key, name.section,
                   [&](char ch) { return at < indexed.size() && indexed[at++] == ch; }) &&
         at == indexed.size();
}

TSettingsFile::TSettingsFile(Files& files, std::string_view name, Access access)
    : files_(files),
      name_(Contains(NamePart(name), ".") ? name : WithExtension(name, "INI")),
      access_(access) {
  if (!files_.Exists(name_)) {
    // Lets Flush create the file even if no setting is ever changed.
    modified_ = true;
    return;
  }
  try {
    for (const std::string& line : files_.ReadLines(name_)) {
      std::string trimmed = Trim(Cut(line, kLongestLine));
      // A compact file keeps only what can be read.
      if (access_ == Access::Compact && (trimmed.empty() || trimmed.starts_with(';'))) continue;
      lines_.push_back(std::move(trimmed));
    }
  } catch (const IoError& error) {
    // Kept rather than thrown, so the program can run on defaults; Flush throws it later instead
    // of replacing the file.
    read_failure_ = error;
  }
  IndexLines();
}

// For the lines "[A]", "X=1", "; note", "[B]" the index holds "[A]\nX" at 1, and the sections
// "[A]" ending at 2 and "[B]" at 3. Comments and blank lines count towards a section's end.
void TSettingsFile::IndexLines() {
  key_lines_.clear();
  section_ends_.clear();
  std::string header;  // empty before the first section and in a repeated one, which are never searched
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    // This test must come before the header is entered in `section_ends_` below, or every section
    // would look like a repeated one.
    if (line.starts_with('[')) header = section_ends_.contains(Upper(line)) ? "" : Upper(line);
    if (header.empty()) continue;
    section_ends_[header] = i;
    const size_t equals = line.find('=');
    if (equals != std::string::npos && !line.starts_with(';') && !line.starts_with('[')) {
      // try_emplace keeps the first line when a key occurs twice in a section.
      key_lines_.try_emplace(header + '\n' + Upper(Trim(line.substr(0, equals))), i);
    }
  }
}

std::string TSettingsFile::GetRaw(std::string_view key, std::string_view section) const {
  const auto found = key_lines_.find(Name{key, section});
  if (found == key_lines_.end()) return {};
  const std::string_view line = lines_[found->second];
  // Only the first "=" separates, so "X=a=b" gives "a=b".
  return Trim(line.substr(line.find('=') + 1));
}

std::string TSettingsFile::GetString(std::string_view key, std::string_view section,
                                     std::string_view fallback) const {
  const std::string value = GetRaw(key, section);
  return value.empty() ? std::string(fallback) : value;
}

bool TSettingsFile::GetBool(std::string_view key, std::string_view section, bool fallback) const {
  constexpr std::string_view kTrue[] = {"TRUE", "1", "YES", "ON", "T", "Y"};
  constexpr std::string_view kFalse[] = {"FALSE", "0", "NO", "OFF", "F", "N"};
  const std::string value = Upper(GetRaw(key, section));
  if (std::ranges::count(kTrue, value) > 0) return true;
  if (std::ranges::count(kFalse, value) > 0) return false;
  return fallback;
}

std::optional<int64_t> TSettingsFile::NumberWithin(std::string_view key, std::string_view section,
                                                   int64_t least, int64_t most) const {
  const std::optional<int64_t> number = ParseNumber(GetRaw(key, section));
  if (!number || *number < least || *number > most) return std::nullopt;
  return number;
}

// The whole word is range-checked before it is cut to its low byte: 300 gives 44, while 70000
// gives the fallback.
int TSettingsFile::GetByte(std::string_view key, std::string_view section, int fallback) const {
  const std::optional<int64_t> word = NumberWithin(key, section, 0, kMost<uint16_t>);
  return word ? static_cast<uint8_t>(*word) : fallback;
}

// The fallback is returned without a range check; RemappedKey relies on this to pass a negative
// one through.
int TSettingsFile::GetWord(std::string_view key, std::string_view section, int fallback) const {
  return static_cast<int>(NumberWithin(key, section, 0, kMost<uint16_t>).value_or(fallback));
}

int TSettingsFile::GetInt(std::string_view key, std::string_view section, int fallback) const {
  return static_cast<int>(NumberWithin(key, section, kLeast<int16_t>, kMost<int16_t>).value_or(fallback));
}

int32_t TSettingsFile::GetLong(std::string_view key, std::string_view section, int32_t fallback) const {
  return static_cast<int32_t>(NumberWithin(key, section, kLeast<int32_t>, kMost<int32_t>).value_or(fallback));
}

bool TSettingsFile::SetString(std::string_view key, std::string_view section, std::string_view value) {
  return SetStrings(section, {{std::string(key), std::string(value)}});
}

bool TSettingsFile::SetStrings(std::string_view section, const std::vector<Entry>& entries) {
  if (access_ == Access::Compact) return false;
  const std::vector<std::string> before = lines_;
  for (const Entry& entry : entries) Change(entry.key, section, entry.value);
  // Setting a value that is already there writes nothing, even after a failed write; only Flush or
  // a real change tries again.
  if (lines_ != before) {
    modified_ = true;
    Flush();
  }
  return true;
}

void TSettingsFile::Change(std::string_view key, std::string_view section, std::string_view value) {
  const std::string header = HeaderOf(section);
  if (const auto found = key_lines_.find(Name{key, section}); found != key_lines_.end()) {
    std::string& line = lines_[found->second];
    // Keeps the key as the operator typed it: "Colour = Red" set to "Blue" becomes "Colour =Blue".
    // The line keeps its number and name, so the index stays valid.
    if (GetRaw(key, section) != Trim(value)) line = line.substr(0, line.find('=') + 1).append(value);
    return;
  }
  if (!section_ends_.contains(header)) {
    // The new header is its section's last line for now, so the key goes in right below it.
    section_ends_[header] = lines_.size();
    lines_.push_back(header);
  }
  const auto place = lines_.begin() + static_cast<ptrdiff_t>(section_ends_[header]) + 1;
  lines_.insert(place, std::string(key).append("=").append(value));
  IndexLines();
}

void TSettingsFile::Flush() {
  if (access_ == Access::Compact || !modified_) return;
  try {
    // Thrown inside the try block so that it reaches `report_` like a failed write.
    if (read_failure_) throw IoError(*read_failure_);
    std::string text;
    for (const std::string& line : lines_) text += line + "\r\n";
    files_.Replace(name_, text);
    // Cleared only after Replace has succeeded, so a failed write can be tried again.
    modified_ = false;
  } catch (const IoError& error) {
    if (!report_) throw;
    report_(error);
  }
}

}  // namespace zebu
