// The smallest file system in memory: enough for a settings file. Nothing fails.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/filesystem.h"

namespace zebu {

// Keeps each file as one string in a public map keyed by the exact path, so a test can set up or
// inspect contents without going through the interface. Info, List, Remove and Rename work on that
// map alone; it holds no folders, and paths are not normalised.
class MemoryFiles final : public FileSystem {
 public:
  std::map<std::string, std::string> files;

  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override;
  std::optional<FileInfo> Info(const std::string& path) override {
    const auto found = files.find(path);
    if (found == files.end())
      return path == "." ? std::optional<FileInfo>(FileInfo{.is_folder = true}) : std::nullopt;
    // The identity comes from the path, not the bytes: it stays the same when the file is
    // rewritten and follows the new name after a rename.
    return FileInfo{.size = static_cast<int64_t>(found->second.size()),
                    .identity = {1, std::hash<std::string>{}(path)}};
  }
  std::vector<std::string> List(const std::string& /*folder*/) override {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
  }
  void Remove(const std::string& path) override { files.erase(path); }
  void Rename(const std::string& from, const std::string& to) override {
    files[to] = files[from];
    files.erase(from);
  }
  void MakeFolder(const std::string& /*path*/) override {}
  void SyncFolder(const std::string& /*folder*/) override {}
  int64_t FreeSpace(const std::string& /*folder*/) override { return int64_t{1} << 30; }
  std::string ShippedFolder() const override { return "share"; }
};

}  // namespace zebu
