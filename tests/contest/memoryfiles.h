// Files held in memory for the contest tests: a station folder and a folder of shipped files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/notices.h"
#include "host/filesystem.h"

namespace zebu::testing {

// A disk made of one map from path to bytes. Folders have no entries of their own; they show only
// in the paths.
class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;  // by path; shipped ones under "share/"

  // Only reading demands that the file exists. The other modes add an empty entry for a new path,
  // and Create also empties an old one.
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
    if (mode == OpenMode::Read && !files.contains(path)) {
      throw IoError(IoStatus::FileNotFound, path, "No such file or directory");
    }
    if (mode == OpenMode::Create) files[path].clear();
    // The handle refers to the bytes inside the map. Adding other files leaves that reference
    // valid, but removing or renaming this one ends it, and the handle must not outlive the file
    // system.
    return std::make_unique<MemoryFile>(files[path]);
  }
  std::optional<FileInfo> Info(const std::string& path) override {
    if (const auto file = files.find(path); file != files.end()) {
      return FileInfo{.size = static_cast<int64_t>(file->second.size())};
    }
    // These two folders exist even when they hold no files; any other path without an entry counts
    // as missing.
    if (path == "." || path == "share") return FileInfo{.is_folder = true};
    return std::nullopt;
  }
  // Gives bare names in the map's sorted order, without those in subfolders: with share/A and B
  // stored, "." lists B and "share" lists A.
  std::vector<std::string> List(const std::string& folder) override {
    std::vector<std::string> names;
    const std::string head = folder == "." ? "" : folder + "/";
    for (const auto& [path, bytes] : files) {
      if (path.starts_with(head) && path.find('/', head.size()) == std::string::npos) {
        names.push_back(path.substr(head.size()));
      }
    }
    return names;
  }
  void Remove(const std::string& path) override { files.erase(path); }
  // A file already at the new path is replaced.
  void Rename(const std::string& from, const std::string& to) override {
    files[to] = files[from];
    files.erase(from);
  }
  void MakeFolder(const std::string&) override {}
  void SyncFolder(const std::string&) override {}
  int64_t FreeSpace(const std::string&) override { return 1 << 30; }
  std::string ShippedFolder() const override { return "share"; }

 private:
  // Keeps no copy of the bytes, so a write shows at once in the map and in other open handles.
  class MemoryFile : public File {
   public:
    explicit MemoryFile(std::string& bytes) : bytes_(bytes) {}
    int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
    // A read that runs over the end comes back short, and one from the end or beyond it is empty.
    std::string ReadAt(int64_t offset, size_t count) const override {
      return offset < Size() ? bytes_.substr(offset, count) : std::string();
    }
    // Grows the file first and fills any gap with zero bytes: two bytes written at offset 5 of a
    // 3-byte file make it 7 long, with zeros at 3 and 4.
    void WriteAt(int64_t offset, std::string_view bytes) override {
      if (bytes_.size() < offset + bytes.size()) bytes_.resize(offset + bytes.size());
      bytes_.replace(offset, bytes.size(), bytes);
    }
    void Resize(int64_t size) override { bytes_.resize(size); }
    void Sync() override {}
    std::optional<std::string> Lock() override { return std::nullopt; }

   private:
    std::string& bytes_;
  };
};

// Keeps what the program would have told the operator.
class RecordingNotices : public Notices {
 public:
  // Texts run together here in the order they came, while messages keeps one entry for each
  // message or failed file operation.
  std::string received;
  std::vector<std::string> messages;

  void PutString(std::string_view text) override { received += text; }
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  // Questions are answered at once, with an empty text or with Enter, so a test doesn't wait for
  // an operator.
  std::string Prompt(std::string_view) override { return {}; }
  BoxAnswer MessageBox4(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return BoxAnswer::Enter;
  }
  void IoFailed(const IoError& error) override { messages.emplace_back(error.what()); }
};

}  // namespace zebu::testing
