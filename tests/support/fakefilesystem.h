// A file system in memory that fails on request and can lose power.
//
// Each file keeps what was last synced beside what was written. LosePower() turns every file back to its
// synced contents and every folder back to the names it had at its last SyncFolder. Folders themselves are
// never lost.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "host/filesystem.h"

namespace zebu {

// The kinds of operation that can be made to fail. Queries (Info, List, Size, Lock) always work.
enum class FsOp { Open, Read, Write, Sync, SyncFolder, Rename, Remove, MakeFolder, FreeSpace };

class FakeFileSystem : public FileSystem {
 public:
  struct Node {
    std::string data;
    std::string synced;
    std::optional<std::string> lock_holder;
    const void* lock_owner = nullptr;
  };

  FakeFileSystem() = default;
  // Starts with these files, each as SetFile leaves it.
  explicit FakeFileSystem(const std::map<std::string, std::string>& files) {
    for (const auto& [path, bytes] : files) SetFile(path, bytes);
  }

  // Files, as the program would see them now.
  // Synced and named durably at once, in a folder that is there from then on.
  void SetFile(const std::string& path, std::string bytes);
  std::optional<std::string> FileBytes(const std::string& path) const;
  std::string Bytes(const std::string& path) const { return FileBytes(path).value_or(""); }  // none if absent
  bool Exists(const std::string& path) const { return names_.contains(Normal(path)); }
  // The memory that the files take, written and synced, with the room their strings hold in reserve.
  size_t StoredBytes() const;

  // Another program holds the lock on this file, under that name.
  void HoldLock(const std::string& path, const std::string& holder);

  // Failures: the operation numbered `n` (1 is the next one counted from the start), every operation of a
  // kind, or the `n`th operation of a kind. A failed operation changes nothing.
  void FailOperation(int64_t n) { fail_at_ = n; }
  void FailEvery(FsOp op) { fail_kinds_.insert(op); }
  void FailNth(FsOp op, int n) { fail_nth_[op] = kind_counts_[op] + n; }
  void StopFailing();
  // Operations counted so far, of all kinds or of one.
  int64_t Operations() const { return operations_; }
  int Count(FsOp op) const;

  // After `n` more operations the power goes: what was not synced is lost and every further operation fails
  // until PowerOn().
  void CutPowerAfter(int64_t n) { cut_at_ = operations_ + n; }
  void LosePower();
  void PowerOn() { dead_ = false, cut_at_ = -1; }

  void SetFreeSpace(int64_t bytes) { free_space_ = bytes; }
  // The disk fills up: from now on the files together may grow by `bytes` more, and a write that would go
  // past that fails with "No space left on device". FreeSpace reports what is left. Unlimited() lifts it.
  void LimitSpace(int64_t bytes);
  void Unlimited() { space_limit_.reset(); }
  // The file system turns read-only: every open for writing, write, rename, removal and new folder fails
  // with "Read-only file system"; reading goes on.
  void SetReadOnly(bool read_only) { read_only_ = read_only; }
  // Throws as a full or read-only disk does when a file grows to `new_size` bytes from `old_size`.
  void BeginGrowth(const std::string& path, size_t old_size, size_t new_size);
  void BeginChange(const std::string& path) const;

  // FileSystem
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override;
  std::optional<FileInfo> Info(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;
  void Remove(const std::string& path) override;
  void Rename(const std::string& from, const std::string& to) override;
  void MakeFolder(const std::string& path) override;
  void SyncFolder(const std::string& folder) override;
  int64_t FreeSpace(const std::string& folder) override;
  std::string ShippedFolder() const override { return "/shipped"; }

  // Counts the operation and throws when it is to fail. Used by the files too.
  void Begin(FsOp op, const std::string& path);

 private:
  static std::string Normal(const std::string& path);
  int64_t UsedSpace() const;
  static std::string FolderOf(const std::string& path);

  std::map<std::string, std::shared_ptr<Node>> names_;
  std::map<std::string, std::shared_ptr<Node>> durable_names_;
  std::set<std::string> folders_ = {".", "/shipped"};
  int64_t free_space_ = int64_t{1} << 30;
  std::optional<int64_t> space_limit_;  // the most that the files may hold together
  bool read_only_ = false;

  int64_t operations_ = 0;
  int64_t fail_at_ = -1;
  std::set<FsOp> fail_kinds_;
  std::map<FsOp, int> fail_nth_;
  std::map<FsOp, int> kind_counts_;
  int64_t cut_at_ = -1;
  bool dead_ = false;
};

}  // namespace zebu
