// The disk without its syncs, for the logs that the bench makes to measure.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/filesystem.h"
#include "host/linux/linuxfilesystem.h"

namespace zebu::bench {

// A log that the bench makes is there to be measured, not to survive a power cut, and a sync for each of its
// thousands of contacts would take most of the bench's time on a busy disk.
class UnsyncedFile : public File {
 public:
  explicit UnsyncedFile(std::unique_ptr<File> file) : file_(std::move(file)) {}
  int64_t Size() const override { return file_->Size(); }
  std::string ReadAt(int64_t offset, size_t count) const override { return file_->ReadAt(offset, count); }
  void WriteAt(int64_t offset, std::string_view bytes) override { file_->WriteAt(offset, bytes); }
  void Resize(int64_t size) override { file_->Resize(size); }
  void Sync() override {}
  std::optional<std::string> Lock() override { return file_->Lock(); }

 private:
  std::unique_ptr<File> file_;
};

class UnsyncedDisk : public FileSystem {
 public:
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
    return std::make_unique<UnsyncedFile>(disk_.Open(path, mode));
  }
  std::optional<FileInfo> Info(const std::string& path) override { return disk_.Info(path); }
  std::vector<std::string> List(const std::string& folder) override { return disk_.List(folder); }
  void Remove(const std::string& path) override { disk_.Remove(path); }
  void Rename(const std::string& from, const std::string& to) override { disk_.Rename(from, to); }
  void MakeFolder(const std::string& path) override { disk_.MakeFolder(path); }
  void SyncFolder(const std::string&) override {}
  int64_t FreeSpace(const std::string& folder) override { return disk_.FreeSpace(folder); }
  std::string ShippedFolder() const override { return disk_.ShippedFolder(); }

 private:
  LinuxFileSystem disk_;
};

}  // namespace zebu::bench
