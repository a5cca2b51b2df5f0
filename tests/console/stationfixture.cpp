#include "stationfixture.h"

namespace zebu {
namespace {

// A handle on bytes it shares with the file system and with other handles on the same file, so a
// write through one is seen at once by the rest. The bytes outlive the handle.
class MemoryFile : public File {
 public:
  explicit MemoryFile(std::shared_ptr<std::string> bytes) : bytes_(std::move(bytes)) {}
  int64_t Size() const override { return static_cast<int64_t>(bytes_->size()); }
  std::string ReadAt(int64_t offset, size_t count) const override {
    // substr throws for an offset past the end, so such a read gives an empty string instead. A
    // read that crosses the end comes back shorter than count.
    if (offset >= Size()) return {};
    return bytes_->substr(static_cast<size_t>(offset), count);
  }
  void WriteAt(int64_t offset, std::string_view bytes) override {
    const auto at = static_cast<size_t>(offset);
    // A write past the end fills the gap with zero bytes: 2 bytes at offset 5 of a 3-byte file
    // make it 7 long, with zeros at 3 and 4.
    if (bytes_->size() < at + bytes.size()) bytes_->resize(at + bytes.size());
    bytes_->replace(at, bytes.size(), bytes);
  }
  void Resize(int64_t size) override { bytes_->resize(static_cast<size_t>(size)); }
  void Sync() override {}
  std::optional<std::string> Lock() override { return std::nullopt; }

 private:
  std::shared_ptr<std::string> bytes_;
};

}  // namespace

std::unique_ptr<File> MemoryFileSystem::Open(const std::string& path, OpenMode mode) {
  auto found = files.find(path);
  if (found == files.end()) {
    // Read and Update need an existing file; the other modes create a missing one empty.
    if (mode == OpenMode::Read || mode == OpenMode::Update)
      throw IoError(IoStatus::FileNotFound, path, "no such file");
    found = files.emplace(path, std::make_shared<std::string>()).first;
  } else if (mode == OpenMode::Create) {
    // Empties the shared bytes in place, so handles already open see the file cut to nothing as
    // well.
    found->second->clear();
  }
  return std::make_unique<MemoryFile>(found->second);
}

std::optional<FileInfo> MemoryFileSystem::Info(const std::string& path) {
  if (path == "." || path.empty()) return FileInfo{.is_folder = true};
  const auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  // The identity is the address of the shared bytes, so it stays the same when the file is
  // renamed.
  return FileInfo{.size = static_cast<int64_t>(found->second->size()),
                  .identity = {reinterpret_cast<uintptr_t>(found->second.get()), 0}};
}

std::vector<std::string> MemoryFileSystem::List(const std::string& /*folder*/) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  const auto found = files.find(from);
  if (found == files.end()) throw IoError(IoStatus::FileNotFound, from, "no such file");
  // Passes on the same bytes without copying them, so open handles follow the file to its new
  // name. A file already at that name is replaced.
  files[to] = found->second;
  files.erase(from);
}

}  // namespace zebu
