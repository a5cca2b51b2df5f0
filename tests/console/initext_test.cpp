// INI.TXT is the operator's list of every setting: each key that a program reads by name must stand in it.
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "host/text.h"
#include "support/buildpaths.h"
#include "support/stationfolder.h"

namespace zebu {
namespace {

// The keys read as `GetBool("Key", "SECTION", ...)` and the like, with a written-out section.
std::set<std::pair<std::string, std::string>> KeysRead() {
  const std::regex read(R"re(Get(?:String|Bool|Byte|Word|Int|Long|Raw)\("([^"]+)",\s*"([^"]+)")re");
  std::set<std::pair<std::string, std::string>> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() + "/src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::string text = ReadFile(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), read), end; it != end; ++it) {
      keys.emplace(Upper((*it)[1].str()), Upper((*it)[2].str()));
    }
  }
  return keys;
}

// The text of each section: from the line that begins with its name in brackets to the next such line.
std::map<std::string, std::string> Sections(const std::string& text) {
  std::map<std::string, std::string> sections;
  std::string* current = nullptr;
  for (const std::string& line : Lines(text)) {
    if (line.starts_with("[")) current = &sections[line.substr(1, line.find(']') - 1)];
    if (current) *current += line + "\n";
  }
  return sections;
}

TEST(IniText, NamesEverySectionAndKeyThatIsReadInItsSection) {
  const std::string ini = Upper(ReadFile(SourceFolder() + "/data/INI.TXT"));
  ASSERT_FALSE(ini.empty());
  const auto sections = Sections(ini);
  const auto keys = KeysRead();
  EXPECT_GT(keys.size(), 50u);
  for (const auto& [key, section] : keys) {
    const auto named_section = sections.find(section);
    if (named_section == sections.end()) {
      ADD_FAILURE() << "section [" << section << "]";
      continue;
    }
    const std::regex named("(^|[^A-Z0-9#-])" + std::regex_replace(key, std::regex(R"([#\-])"), R"(\$&)") +
                           "=");
    EXPECT_TRUE(std::regex_search(named_section->second, named)) << key << " of [" << section << "]";
  }
}

TEST(IniText, EachHelpTextFitsTheEditor) {
  for (const char* name : {"INI.TXT", "COLORS.TXT", "USERHELP.TXT"}) {
    const std::string text = ReadFile(SourceFolder() + "/data/" + name);
    EXPECT_GT(text.size(), 0u) << name;
    EXPECT_LT(text.size(), 32767u) << name;
    for (const std::string& line : Lines(text)) EXPECT_LE(line.size(), 78u) << name << ": " << line;
  }
}

}  // namespace
}  // namespace zebu
