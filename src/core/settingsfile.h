#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/files.h"

namespace zebu {

// An INI file, held in memory line by line so that a rewrite keeps the operator's order and comments.
// Keys and sections match in any case; a missing, empty or unreadable value gives the caller's default.
class TSettingsFile {
 public:
  enum class Access { ReadWrite, Compact };  // a compact file is only read

  struct Entry {
    std::string key;
    std::string value;
  };

  // A missing file has no lines. So has one that cannot be read: see ReadFailure.
  TSettingsFile(Files& files, std::string_view name, Access access = Access::ReadWrite);

  // Why the file, which exists, could not be read. It is then never overwritten.
  const std::optional<IoError>& ReadFailure() const { return read_failure_; }

  std::string GetRaw(std::string_view key, std::string_view section) const;
  std::string GetString(std::string_view key, std::string_view section, std::string_view fallback = {}) const;
  bool GetBool(std::string_view key, std::string_view section, bool fallback) const;
  // A number outside the type's range gives the default, but a byte is the low half of a word.
  int GetByte(std::string_view key, std::string_view section, int fallback) const;
  int GetWord(std::string_view key, std::string_view section, int fallback) const;
  int GetInt(std::string_view key, std::string_view section, int fallback) const;
  int32_t GetLong(std::string_view key, std::string_view section, int32_t fallback) const;

  // Each writes the file at once, unless nothing changed. False only for a compact file.
  bool SetString(std::string_view key, std::string_view section, std::string_view value);
  bool SetStrings(std::string_view section, const std::vector<Entry>& entries);

  // Writes what an earlier failure left unwritten, or the file that was missing.
  void Flush();

  // A failed write throws IoError, unless it is to be reported this way. The change holds in memory either
  // way.
  void OnWriteFailure(std::function<void(const IoError&)> report) { report_ = std::move(report); }

 private:
  void IndexLines();
  void Change(std::string_view key, std::string_view section, std::string_view value);
  std::optional<int64_t> NumberWithin(std::string_view key, std::string_view section, int64_t least,
                                      int64_t most) const;

  // A setting's name as the lines are indexed, "[SECTION]\nKEY" in capitals, looked up without being made:
  // scoring asks for settings for every contact of the log.
  struct Name {
    std::string_view key;
    std::string_view section;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view indexed) const;
    size_t operator()(const Name& name) const;
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    bool operator()(std::string_view indexed, const Name& name) const;
    bool operator()(const Name& name, std::string_view indexed) const { return (*this)(indexed, name); }
  };

  Files& files_;
  std::string name_;
  Access access_;
  std::vector<std::string> lines_;
  std::unordered_map<std::string, size_t, NameHash, NameEqual> key_lines_;  // by "[SECTION]\nKEY"
  std::unordered_map<std::string, size_t> section_ends_;                    // the last line, by "[SECTION]"
  bool modified_ = false;
  std::optional<IoError> read_failure_;
  std::function<void(const IoError&)> report_;
};

// A switch as the menus and modems write it.
constexpr std::string_view YesNoText(bool on) { return on ? "Yes" : "No "; }

}  // namespace zebu
