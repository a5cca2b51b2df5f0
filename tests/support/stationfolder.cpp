/*
 * Gives a test a folder of its own under the system's temporary directory and deletes it with the
 * object. The process number and a counter keep the names apart; a moved-from object has an empty
 * path_ and deletes nothing.
 */
#include "support/stationfolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace zebu {

std::string ReadFile(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

StationFolder::StationFolder(const std::string& name, std::initializer_list<std::string> ini_lines) {
  static int counter = 0;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("zebu-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  // Process numbers are reused, so a folder left by an earlier run may have this name.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  path_ = folder.string();
  if (ini_lines.size() == 0) return;
  std::string ini;
  for (const std::string& line : ini_lines) ini += line + "\r\n";
  Put("ZEBU.INI", ini);
}

StationFolder::StationFolder(StationFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

StationFolder::~StationFolder() {
  if (path_.empty()) return;
  // With an error_code, remove_all does not throw a filesystem error out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void StationFolder::Put(const std::string& name, std::string_view bytes) const {
  // The temporary stream closes with this statement, so the bytes can be read back at once.
  std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
}

bool StationFolder::Exists(const std::string& name) const {
  return std::filesystem::exists(path_ + "/" + name);
}

}  // namespace zebu
