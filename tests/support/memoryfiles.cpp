/*
 * Open finds or adds a string in `files` and returns a File that works directly on it. Writes thus
 * show in the map at once and outlast the File, but the entry must stay in place while the File is
 * in use.
 */
#include "support/memoryfiles.h"

namespace zebu {
namespace {

class MemoryFile final : public File {
 public:
  explicit MemoryFile(std::string& bytes) : bytes_(bytes) {}
  int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
  std::string ReadAt(int64_t offset, size_t count) const override {
    // Past the end substr would throw, so that case gives an empty string; a read across the end
    // comes back short.
    return offset >= Size() ? std::string() : bytes_.substr(static_cast<size_t>(offset), count);
  }
  void WriteAt(int64_t offset, std::string_view bytes) override {
    const size_t at = static_cast<size_t>(offset);
    // Growing fills any gap with zero bytes: 2 bytes written at offset 5 of a 3-byte file make it
    // 7 long, with zeros at 3 and 4.
    if (bytes_.size() < at + bytes.size()) bytes_.resize(at + bytes.size());
    bytes_.replace(at, bytes.size(), bytes);
  }
  void Resize(int64_t size) override { bytes_.resize(static_cast<size_t>(size)); }
  void Sync() override {}
  std::optional<std::string> Lock() override { return std::nullopt; }

 private:
  std::string& bytes_;
};

}  // namespace

std::unique_ptr<File> MemoryFiles::Open(const std::string& path, OpenMode mode) {
  auto found = files.find(path);
  if (found == files.end()) {
    if (mode == OpenMode::Read || mode == OpenMode::Update)
      throw IoError(IoStatus::FileNotFound, path, "No such file or directory");
    found = files.emplace(path, std::string()).first;
  } else if (mode == OpenMode::Create) {
    found->second.clear();
  }
  return std::make_unique<MemoryFile>(found->second);
}

}  // namespace zebu
