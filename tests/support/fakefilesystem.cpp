/*
 * Keeps a disk in memory at two levels: what programs see now, and what would survive a power cut.
 * File contents become durable with Sync, and names with SyncFolder; LosePower falls back to the
 * durable state. Open files share their node with the name tables, so they go on working after a
 * Remove or Rename. Most operations first pass through Begin, which counts them and raises the
 * planned failures before anything has been changed.
 */
#include "support/fakefilesystem.h"

#include <algorithm>

namespace zebu {
namespace {

class FakeFile : public File {
 public:
  FakeFile(FakeFileSystem& system, std::shared_ptr<FakeFileSystem::Node> node, std::string path,
           bool writable)
      : system_(system), node_(std::move(node)), path_(std::move(path)), writable_(writable) {}

  ~FakeFile() override {
    // Only the file that took the lock gives it up; closing another one opened on the same node
    // leaves it held.
    if (node_->lock_owner == this) node_->lock_holder.reset(), node_->lock_owner = nullptr;
  }

  int64_t Size() const override { return static_cast<int64_t>(node_->data.size()); }

  std::string ReadAt(int64_t offset, size_t count) const override {
    system_.Begin(FsOp::Read, path_);
    // Reading at or past the end gives nothing, and reading across it gives what there is: 5 bytes
    // at offset 8 of a 10-byte file return 2.
    if (offset >= Size()) return {};
    return node_->data.substr(static_cast<size_t>(offset), count);
  }

  void WriteAt(int64_t offset, std::string_view bytes) override {
    system_.Begin(FsOp::Write, path_);
    if (!writable_) throw IoError(IoStatus::AccessDenied, path_, "Bad file descriptor");
    std::string& data = node_->data;
    const auto start = static_cast<size_t>(offset);
    // The space is checked before the data is touched, so a refused write leaves the file as it
    // was. Writing 5 bytes at offset 8 of 10 asks for growth to 13; a write inside the file asks
    // for none.
    system_.BeginGrowth(path_, data.size(), std::max(data.size(), start + bytes.size()));
    // A gap between the old end and the offset is filled with zero bytes.
    if (data.size() < start + bytes.size()) data.resize(start + bytes.size());
    data.replace(start, bytes.size(), bytes);
  }

  void Resize(int64_t size) override {
    system_.Begin(FsOp::Write, path_);
    if (!writable_) throw IoError(IoStatus::AccessDenied, path_, "Bad file descriptor");
    system_.BeginGrowth(path_, node_->data.size(), static_cast<size_t>(size));
    node_->data.resize(static_cast<size_t>(size));
  }

  void Sync() override {
    system_.Begin(FsOp::Sync, path_);
    // Makes the contents durable, but not the name: a new file is still lost in a power cut until
    // its folder is synced.
    node_->synced = node_->data;
  }

  std::optional<std::string> Lock() override {
    // Gives the holder's name when someone else has the lock, and nullopt on success, also when
    // this same file locks again.
    if (node_->lock_holder && node_->lock_owner != this) return node_->lock_holder;
    node_->lock_holder = "zebu (process 1)";
    node_->lock_owner = this;
    return std::nullopt;
  }

 private:
  FakeFileSystem& system_;
  std::shared_ptr<FakeFileSystem::Node> node_;
  std::string path_;
  bool writable_;
};

}  // namespace

std::string FakeFileSystem::Normal(const std::string& path) {
  // The keys of the tables have no leading "./", so "./a/b" and "a/b" are one file.
  std::string normal = path;
  while (normal.starts_with("./")) normal.erase(0, 2);
  return normal;
}

std::string FakeFileSystem::FolderOf(const std::string& path) {
  // "a/b" is in "a", "/a" in "/", and a bare "a" in ".".
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void FakeFileSystem::SetFile(const std::string& path, std::string bytes) {
  auto node = std::make_shared<Node>();
  // The file is durable at once, in contents and name, and the call is not counted as an
  // operation. The node is new, so a file opened earlier under this name keeps the old data.
  node->data = node->synced = std::move(bytes);
  names_[Normal(path)] = durable_names_[Normal(path)] = node;
  folders_.insert(FolderOf(Normal(path)));
}

std::optional<std::string> FakeFileSystem::FileBytes(const std::string& path) const {
  const auto found = names_.find(Normal(path));
  if (found == names_.end()) return std::nullopt;
  return found->second->data;
}

size_t FakeFileSystem::StoredBytes() const {
  // A node is usually in both tables and must be counted once. Nodes found only in the durable
  // table, such as those of removed files, count too.
  std::set<const Node*> counted;
  size_t bytes = 0;
  for (const auto* names : {&names_, &durable_names_}) {
    for (const auto& [name, node] : *names) {
      if (counted.insert(node.get()).second) bytes += node->data.capacity() + node->synced.capacity();
    }
  }
  return bytes;
}

int64_t FakeFileSystem::UsedSpace() const {
  int64_t used = 0;
  for (const auto& [name, node] : names_) used += static_cast<int64_t>(node->data.size());
  return used;
}

// The limit is kept as a total, so removing files makes room again: with 100 bytes used,
// LimitSpace(50) stores 150.
void FakeFileSystem::LimitSpace(int64_t bytes) { space_limit_ = UsedSpace() + bytes; }

void FakeFileSystem::BeginChange(const std::string& path) const {
  if (read_only_) throw IoError(IoStatus::AccessDenied, path, "Read-only file system");
}

void FakeFileSystem::BeginGrowth(const std::string& path, size_t old_size, size_t new_size) {
  BeginChange(path);
  // Only growth can run out of space; filling the limit exactly is allowed.
  if (space_limit_ && new_size > old_size &&
      UsedSpace() + static_cast<int64_t>(new_size - old_size) > *space_limit_) {
    throw IoError(IoStatus::WriteError, path, "No space left on device");
  }
}

void FakeFileSystem::HoldLock(const std::string& path, const std::string& holder) {
  const auto found = names_.find(Normal(path));
  // The owner is the file system itself, which equals no open file, so every Lock on this node is
  // refused and closing a file does not free it.
  if (found != names_.end()) found->second->lock_holder = holder, found->second->lock_owner = this;
}

void FakeFileSystem::StopFailing() {
  // The counts go on, and a planned power cut stays planned.
  fail_at_ = -1;
  fail_kinds_.clear();
  fail_nth_.clear();
}

int FakeFileSystem::Count(FsOp op) const {
  const auto found = kind_counts_.find(op);
  return found == kind_counts_.end() ? 0 : found->second;
}

void FakeFileSystem::LosePower() {
  // Both tables are needed: a node may be in only one of them, as after a Remove or Rename that
  // was not synced.
  for (auto& [name, node] : names_) node->data = node->synced;
  for (auto& [name, node] : durable_names_) node->data = node->synced;
  names_ = durable_names_;
  for (auto& [name, node] : names_) node->lock_holder.reset(), node->lock_owner = nullptr;
}

void FakeFileSystem::Begin(FsOp op, const std::string& path) {
  // With cut_at_ at 3, three operations go through and the fourth finds the power gone. From then
  // on every operation throws and is no longer counted.
  if (!dead_ && cut_at_ >= 0 && operations_ >= cut_at_) {
    LosePower();
    dead_ = true;
  }
  if (dead_) throw IoError(IoStatus::ReadError, path, "Power lost");
  ++operations_;
  // Failed operations count as well. Both counts start from 1, so an nth of 1 fails the first
  // operation of its kind.
  const int nth = ++kind_counts_[op];
  const auto wanted = fail_nth_.find(op);
  if (operations_ == fail_at_ || fail_kinds_.contains(op) ||
      (wanted != fail_nth_.end() && wanted->second == nth)) {
    const bool writes = op != FsOp::Read && op != FsOp::Open;
    throw IoError(writes ? IoStatus::WriteError : IoStatus::ReadError, path, "Input/output error");
  }
}

std::unique_ptr<File> FakeFileSystem::Open(const std::string& path, OpenMode mode) {
  Begin(FsOp::Open, path);
  if (mode != OpenMode::Read) BeginChange(path);
  const std::string name = Normal(path);
  if (folders_.contains(name)) throw IoError(IoStatus::AccessDenied, path, "Is a directory");
  auto found = names_.find(name);
  if (found == names_.end()) {
    if (mode == OpenMode::Read || mode == OpenMode::Update) {
      throw IoError(IoStatus::FileNotFound, path, "No such file or directory");
    }
    if (!folders_.contains(FolderOf(name)))
      throw IoError(IoStatus::PathNotFound, path, "No such file or directory");
    // The name goes into the live table only; SyncFolder has to make it durable.
    found = names_.emplace(name, std::make_shared<Node>()).first;
  } else if (mode == OpenMode::Create) {
    // The synced copy keeps the old contents, which a power cut before the next Sync brings back.
    found->second->data.clear();
  }
  return std::make_unique<FakeFile>(*this, found->second, path, mode != OpenMode::Read);
}

std::optional<FileInfo> FakeFileSystem::Info(const std::string& path) {
  const std::string name = Normal(path);
  if (folders_.contains(name)) return FileInfo{true, 0, {0, std::hash<std::string>{}(name)}};
  const auto found = names_.find(name);
  if (found == names_.end()) return std::nullopt;
  // The node's address identifies the file, so the identity survives a rename. The leading 0 or 1
  // keeps folders and files apart.
  return FileInfo{false,
                  static_cast<int64_t>(found->second->data.size()),
                  {1, reinterpret_cast<uintptr_t>(found->second.get())}};
}

std::vector<std::string> FakeFileSystem::List(const std::string& folder) {
  const std::string wanted = Normal(folder);
  std::vector<std::string> names;
  for (const auto& [name, node] : names_) {
    if (FolderOf(name) == wanted) names.push_back(name.substr(wanted == "." ? 0 : wanted.size() + 1));
  }
  for (const std::string& name : folders_) {
    // The folder of "." is "." again, so without the first test it would list itself.
    if (name != wanted && FolderOf(name) == wanted)
      names.push_back(name.substr(wanted == "." ? 0 : wanted.size() + 1));
  }
  return names;
}

void FakeFileSystem::Remove(const std::string& path) {
  Begin(FsOp::Remove, path);
  BeginChange(path);
  // The durable name stays, so the file is back after a power cut unless its folder was synced.
  if (names_.erase(Normal(path)) == 0)
    throw IoError(IoStatus::FileNotFound, path, "No such file or directory");
}

void FakeFileSystem::Rename(const std::string& from, const std::string& to) {
  Begin(FsOp::Rename, from);
  BeginChange(from);
  const auto found = names_.find(Normal(from));
  if (found == names_.end()) throw IoError(IoStatus::FileNotFound, from, "No such file or directory");
  // The copy keeps the node alive while its old entry is erased. An existing target is replaced,
  // and erasing before inserting lets a file be renamed to its own name.
  const std::shared_ptr<Node> node = found->second;
  names_.erase(found);
  names_[Normal(to)] = node;
}

void FakeFileSystem::MakeFolder(const std::string& path) {
  Begin(FsOp::MakeFolder, path);
  BeginChange(path);
  folders_.insert(Normal(path));
}

void FakeFileSystem::SyncFolder(const std::string& folder) {
  Begin(FsOp::SyncFolder, folder);
  const std::string wanted = Normal(folder);
  // Clearing the folder's durable names first makes removals durable too. A rename between two
  // folders needs a sync of both.
  std::erase_if(durable_names_, [&](const auto& entry) { return FolderOf(entry.first) == wanted; });
  for (const auto& [name, node] : names_) {
    if (FolderOf(name) == wanted) durable_names_[name] = node;
  }
}

int64_t FakeFileSystem::FreeSpace(const std::string& folder) {
  Begin(FsOp::FreeSpace, folder);
  if (read_only_) return 0;
  // SetFile ignores the limit, so more may be in use than it allows; the result is then 0, not
  // negative.
  if (space_limit_) return std::min(free_space_, std::max<int64_t>(0, *space_limit_ - UsedSpace()));
  return free_space_;
}

}  // namespace zebu
