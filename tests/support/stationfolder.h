// Files and folders on the real disk, for the tests that run the built programs or read what the build made.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zebu {

// The bytes of a file; none when it cannot be read.
std::string ReadFile(const std::string& path);

// A station folder for one test under the system's temporary folder, removed when the test is done.
class StationFolder {
 public:
  // With a ZEBU.INI of these lines, each ended with CR LF, when there are any.
  explicit StationFolder(const std::string& name, std::initializer_list<std::string> ini_lines = {});
  ~StationFolder();
  StationFolder(StationFolder&& other) noexcept;
  StationFolder(const StationFolder&) = delete;
  StationFolder& operator=(const StationFolder&) = delete;

  const std::string& Path() const { return path_; }
  void Put(const std::string& name, std::string_view bytes) const;
  std::string Read(const std::string& name) const { return ReadFile(path_ + "/" + name); }
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace zebu
