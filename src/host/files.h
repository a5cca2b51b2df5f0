// Files under the names that an operator gives them: in any case, with "\" or "/" between folders, perhaps
// with a drive letter. Everything that can fail throws IoError.
#pragma once

#include <map>

#include "host/filesystem.h"

namespace zebu {

// "LOGS\CQWW.BIN" has the folder part "LOGS\" and the name part "CQWW.BIN".
std::string FolderPart(std::string_view name);
std::string NamePart(std::string_view name);
std::string WithoutExtension(std::string_view name);
std::string WithExtension(std::string_view name, std::string_view extension);

class Files {
 public:
  explicit Files(FileSystem& system) : system_(system) {}

  // Unmapped, A: is the folder BACKUP, B: is not ready, and any other letter is the station folder.
  void MapDrive(char letter, const std::string& folder);
  bool DriveReady(char letter);

  // The host's path for a name: each part as it is spelled on disk, or as given where it is not there.
  std::string Resolve(std::string_view name);
  // The name to read a file by that comes with the program: the station's own copy when it has one.
  std::string Shipped(std::string_view name);

  bool Exists(std::string_view name);
  bool DirectoryExists(std::string_view name);
  std::optional<int64_t> FileSizeOf(std::string_view name);
  // Whether both names lead to one existing file or folder.
  bool SameFile(std::string_view a, std::string_view b);
  // The files of a folder that have this extension, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view extension);
  int64_t FreeSpace(std::string_view folder);

  std::unique_ptr<File> Open(std::string_view name, OpenMode mode);
  std::string Read(std::string_view name);
  std::vector<std::string> ReadLines(std::string_view name);

  // Writes beside the file's place, syncs and renames: whatever happens, the file is the old one or the new.
  void Replace(std::string_view name, std::string_view bytes);
  // Adds to the end; a new file gets `header` first.
  void Append(std::string_view name, std::string_view bytes, std::string_view header = {});
  // Replaces `to` in one step, which survives a power cut.
  void Rename(std::string_view from, std::string_view to);
  void DeleteFileIfPresent(std::string_view name);
  // Makes the name of a file just created survive a power cut.
  void SyncName(std::string_view name);

 private:
  std::string DriveFolder(char letter);
  std::string Spelling(const std::string& folder, const std::string& part);
  std::optional<FileInfo> Info(std::string_view name);
  std::string ResolveForWriting(std::string_view name);
  void SyncFolderOf(const std::string& path);

  FileSystem& system_;
  std::map<char, std::string> drives_;
};

}  // namespace zebu
