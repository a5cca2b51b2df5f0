// Files held in memory, for the stations of a test.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/filesystem.h"

namespace zebu {

class MemoryFileSystem : public FileSystem {
 public:
  // Each file's bytes are shared with the handles open on it, so a handle goes on working after
  // Remove or Rename takes its name away.
  std::map<std::string, std::shared_ptr<std::string>> files;

  // Gives the path a new buffer: handles opened earlier keep the old bytes.
  void Put(const std::string& path, std::string bytes) { files[path] = std::make_shared<std::string>(bytes); }
  // A missing file and an empty one both give an empty string.
  std::string Get(const std::string& path) const {
    const auto found = files.find(path);
    return found == files.end() ? std::string() : *found->second;
  }

  // Read and Update need an existing file; the other modes make a missing one. Create empties the
  // shared buffer in place, so handles already open see the file become empty too.
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
    auto found = files.find(path);
    if (found == files.end()) {
      if (mode == OpenMode::Read || mode == OpenMode::Update)
        throw IoError(IoStatus::FileNotFound, path, "absent");
      found = files.emplace(path, std::make_shared<std::string>()).first;
    } else if (mode == OpenMode::Create) {
      found->second->clear();
    }
    return std::make_unique<MemoryFile>(found->second);
  }
  std::optional<FileInfo> Info(const std::string& path) override {
    const auto found = files.find(path);
    if (found == files.end())
      return path.empty() || path == "." ? std::optional<FileInfo>(FileInfo{true}) : std::nullopt;
    // The identity is a hash of the path, so it stays the same when the contents change and
    // differs after a rename.
    return FileInfo{.size = static_cast<int64_t>(found->second->size()),
                    .identity = {std::hash<std::string>{}(path), 0}};
  }
  // Ignores the folder asked for and gives every path held, in the map's sorted order.
  std::vector<std::string> List(const std::string&) override {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
  }
  // Removing a path that is not held does nothing and raises no error.
  void Remove(const std::string& path) override { files.erase(path); }
  void Rename(const std::string& from, const std::string& to) override {
    const auto found = files.find(from);
    if (found == files.end()) throw IoError(IoStatus::FileNotFound, from, "absent");
    files[to] = found->second;
    files.erase(from);
  }
  void MakeFolder(const std::string&) override {}
  void SyncFolder(const std::string&) override {}
  int64_t FreeSpace(const std::string&) override { return 1 << 30; }
  std::string ShippedFolder() const override { return "share"; }

 private:
  class MemoryFile : public File {
   public:
    explicit MemoryFile(std::shared_ptr<std::string> bytes) : bytes_(std::move(bytes)) {}
    int64_t Size() const override { return static_cast<int64_t>(bytes_->size()); }
    std::string ReadAt(int64_t offset, size_t count) const override {
      // Tested first because substr throws when the offset lies beyond the end; a read that runs
      // over the end comes back short.
      return offset >= Size() ? std::string() : bytes_->substr(offset, count);
    }
    void WriteAt(int64_t offset, std::string_view bytes) override {
      // Growth fills any gap with zero bytes: 2 bytes written at 5 into a file of 3 make it 7
      // long, with zeros at 3 and 4.
      if (bytes_->size() < offset + bytes.size()) bytes_->resize(offset + bytes.size());
      bytes_->replace(offset, bytes.size(), bytes);
    }
    void Resize(int64_t size) override { bytes_->resize(size); }
    void Sync() override {}
    std::optional<std::string> Lock() override { return std::nullopt; }

   private:
    std::shared_ptr<std::string> bytes_;
  };
};

}  // namespace zebu
