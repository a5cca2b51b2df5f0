// Files as the host has them: exact names, "/" between folders, relative to the station folder.
// Everything here throws IoError when it fails. Programs go through Files, which finds the exact names.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ioerror.h"

namespace zebu {

class File {
 public:
  virtual ~File() = default;

  virtual int64_t Size() const = 0;
  // Fewer than `count` bytes only at the end of the file.
  virtual std::string ReadAt(int64_t offset, size_t count) const = 0;
  virtual void WriteAt(int64_t offset, std::string_view bytes) = 0;
  virtual void Resize(int64_t size) = 0;
  // Once this returns, what was written survives a power cut.
  virtual void Sync() = 0;

  // Keeps other programs from locking the file for as long as it is open here. Gives nothing on success, and
  // else who holds it: "zebu (process 4711)".
  virtual std::optional<std::string> Lock() = 0;
};

enum class OpenMode {
  Read,
  Update,        // read and write a file that exists
  OpenOrCreate,  // the same, making an empty one if need be
  Create,        // the same, emptying one that exists
};

struct FileInfo {
  bool is_folder = false;
  int64_t size = 0;
  // Equal for two names of one file or folder, whatever links lead there.
  std::pair<uint64_t, uint64_t> identity;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual std::unique_ptr<File> Open(const std::string& path, OpenMode mode) = 0;
  // Nothing when there is no such file or folder.
  virtual std::optional<FileInfo> Info(const std::string& path) = 0;
  // The names in a folder; none when it cannot be read.
  virtual std::vector<std::string> List(const std::string& folder) = 0;
  virtual void Remove(const std::string& path) = 0;
  // Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  virtual void MakeFolder(const std::string& path) = 0;
  // Makes the folder's new, renamed and removed names survive a power cut.
  virtual void SyncFolder(const std::string& folder) = 0;
  virtual int64_t FreeSpace(const std::string& folder) = 0;

  // The folder of the files that come with the program.
  virtual std::string ShippedFolder() const = 0;
};

}  // namespace zebu
