// A file that lives only in memory, for an index built for one run of a program that may not write.
#pragma once

#include <string>

#include "host/filesystem.h"

namespace zebu {

class MemoryFile : public File {
 public:
  int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
  std::string ReadAt(int64_t offset, size_t count) const override {
    if (offset >= Size()) return {};
    return bytes_.substr(static_cast<size_t>(offset), count);
  }
  void WriteAt(int64_t offset, std::string_view bytes) override {
    const auto start = static_cast<size_t>(offset);
    if (bytes_.size() < start + bytes.size()) bytes_.resize(start + bytes.size());
    bytes_.replace(start, bytes.size(), bytes);
  }
  void Resize(int64_t size) override { bytes_.resize(static_cast<size_t>(size)); }
  void Sync() override {}
  std::optional<std::string> Lock() override { return std::nullopt; }

 private:
  std::string bytes_;
};

}  // namespace zebu
