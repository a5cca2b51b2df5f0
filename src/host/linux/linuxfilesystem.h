#pragma once

#include "host/filesystem.h"

namespace zebu {

// POSIX files. A lock holds against every other open of the file, in this program too.
class LinuxFileSystem final : public FileSystem {
 public:
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override;
  std::optional<FileInfo> Info(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;
  void Remove(const std::string& path) override;
  void Rename(const std::string& from, const std::string& to) override;
  void MakeFolder(const std::string& path) override;
  void SyncFolder(const std::string& folder) override;
  int64_t FreeSpace(const std::string& folder) override;
  std::string ShippedFolder() const override;
};

// The failure of a call, with the host's reason for it.
IoError SystemError(int error_number, const std::string& path, IoStatus otherwise);

}  // namespace zebu
