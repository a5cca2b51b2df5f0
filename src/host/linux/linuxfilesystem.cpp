/*
 * Carries out the FileSystem and File interfaces with POSIX calls. LinuxFileSystem keeps no state:
 * Open hands out a PosixFile that owns its descriptor until it is destroyed, and the other methods
 * work on paths. Failed calls become IoError through SystemError, which picks the status from
 * errno and falls back on the one its caller names. Info and List are the exceptions: they answer
 * with nothing.
 */
#include "host/linux/linuxfilesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace zebu {
namespace {

// The name under which a process runs, as the operator knows it: "zebu".
std::string ProgramName(pid_t process) {
  std::ifstream comm(fmt::format("/proc/{}/comm", process));
  std::string name;
  std::getline(comm, name);
  // The process may have ended since its number was read; its comm file then gives no line.
  return name.empty() ? "another program" : name;
}

// The process that holds the flock of the open file, from the kernel's table of locks, whose lines read
// "1: FLOCK  ADVISORY  WRITE 4711 fe:00:10953363 0 EOF". A record lock would name its holder more simply,
// but it ends when the holder closes any other handle of the same file, and a flock does not.
std::optional<pid_t> FlockHolder(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return std::nullopt;
  // Built just as the kernel prints it, device numbers in hexadecimal and the inode in decimal:
  // major 254, minor 0 and inode 10953363 give "fe:00:10953363".
  const std::string file = fmt::format("{:02x}:{:02x}:{}", major(info.st_dev), minor(info.st_dev),
                                       static_cast<uint64_t>(info.st_ino));
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, advisory, access, where;
    long process = 0;
    // A process that waits for a lock is listed with "->" before the kind: it holds nothing.
    fields >> number >> kind >> advisory >> access >> process >> where;
    // The "->" of a waiting process shifts the words by one, so kind is "->" and reading "WRITE"
    // as a number fails; either test drops the line.
    if (fields && kind == "FLOCK" && where == file && process > 0) return static_cast<pid_t>(process);
  }
  return std::nullopt;
}

// Owns one open descriptor. Reads and writes carry their own offset, so no file position is shared
// between calls.
class PosixFile final : public File {
 public:
  PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  // Closing also lets go of a lock taken through this descriptor.
  ~PosixFile() override { close(fd_); }
  // A copy would close the same number a second time, perhaps after it had been given to another
  // file.
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  int64_t Size() const override {
    struct stat status {};
    if (fstat(fd_, &status) != 0) throw SystemError(errno, path_, IoStatus::ReadError);
    return status.st_size;
  }

  std::string ReadAt(int64_t offset, size_t count) const override {
    std::string bytes(count, '\0');
    size_t done = 0;
    while (done < count) {
      // pread may give less than was asked, so the loop goes on from where it stopped: with 100
      // wanted and 60 read, the next call asks for 40 at offset + 60. Only a result of 0 means the
      // end of the file.
      const ssize_t got = pread(fd_, bytes.data() + done, count - done, offset + static_cast<int64_t>(done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw SystemError(errno, path_, IoStatus::ReadError);
      if (got == 0) break;
      done += static_cast<size_t>(got);
    }
    // Cuts off the zero bytes that were never filled when the file ended early.
    bytes.resize(done);
    return bytes;
  }

  void WriteAt(int64_t offset, std::string_view bytes) override {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t put =
          pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<int64_t>(done));
      if (put < 0 && errno == EINTR) continue;
      // A write that takes 0 bytes sets no errno, so it is reported as a full disk rather than
      // with a stale error.
      if (put <= 0) throw SystemError(put < 0 ? errno : ENOSPC, path_, IoStatus::WriteError);
      done += static_cast<size_t>(put);
    }
  }

  void Resize(int64_t size) override {
    if (ftruncate(fd_, size) != 0) throw SystemError(errno, path_, IoStatus::WriteError);
  }

  void Sync() override {
    if (fsync(fd_) != 0) throw SystemError(errno, path_, IoStatus::WriteError);
  }

  // flock keeps out every other open, in this process too.
  std::optional<std::string> Lock() override {
    // LOCK_NB makes the call return at once when the file is held elsewhere, instead of waiting
    // for the holder.
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
    if (errno != EWOULDBLOCK) throw SystemError(errno, path_, IoStatus::AccessDenied);
    const std::optional<pid_t> holder = FlockHolder(fd_);
    // The holder may have let go between the failed flock and the reading of the table. The answer
    // still has to be a text, because nothing means that the lock was obtained.
    if (!holder) return "another program";
    return fmt::format("{} (process {})", ProgramName(*holder), *holder);
  }

 private:
  int fd_;
  std::string path_;
};

}  // namespace

// Errors without a status of their own take `otherwise`: a full disk in WriteAt is a WriteError.
// The reason text always comes from the errno itself, so cases that share a status can still be
// told apart.
IoError SystemError(int error_number, const std::string& path, IoStatus otherwise) {
  IoStatus status = otherwise;
  switch (error_number) {
    case ENOENT: status = IoStatus::FileNotFound; break;
    case ENOTDIR: status = IoStatus::PathNotFound; break;
    case EMFILE:
    case ENFILE: status = IoStatus::TooManyOpenFiles; break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY: status = IoStatus::AccessDenied; break;
    default: break;
  }
  return IoError(status, path, std::strerror(error_number));
}

std::unique_ptr<File> LinuxFileSystem::Open(const std::string& path, OpenMode mode) {
  // O_CLOEXEC keeps the descriptor, and a lock on it, from passing to programs started from here,
  // such as the operator's shell.
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Read: flags |= O_RDONLY; break;
    case OpenMode::Update: flags |= O_RDWR; break;
    case OpenMode::OpenOrCreate: flags |= O_RDWR | O_CREAT; break;
    case OpenMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
  }
  const int fd = open(path.c_str(), flags, 0666);
  if (fd < 0) throw SystemError(errno, path, IoStatus::AccessDenied);
  struct stat status {};
  // Linux opens a folder for reading without complaint, and only the later reads would fail. It is
  // refused here with the error that opening it for writing gives.
  if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    close(fd);
    throw SystemError(EISDIR, path, IoStatus::AccessDenied);
  }
  return std::make_unique<PosixFile>(fd, path);
}

std::optional<FileInfo> LinuxFileSystem::Info(const std::string& path) {
  struct stat status {};
  // Any failure of stat counts as "not there", also a folder on the way that may not be searched.
  // Links are followed, so the identity is that of the target.
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileInfo{S_ISDIR(status.st_mode),
                  status.st_size,
                  {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)}};
}

std::vector<std::string> LinuxFileSystem::List(const std::string& folder) {
  std::vector<std::string> names;
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return names;
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(directory);
  return names;
}

void LinuxFileSystem::Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0) throw SystemError(errno, path, IoStatus::AccessDenied);
}

void LinuxFileSystem::Rename(const std::string& from, const std::string& to) {
  // The error names the target, whichever of the two paths caused it.
  if (rename(from.c_str(), to.c_str()) != 0) throw SystemError(errno, to, IoStatus::AccessDenied);
}

void LinuxFileSystem::MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0777) != 0) throw SystemError(errno, path, IoStatus::AccessDenied);
}

void LinuxFileSystem::SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw SystemError(errno, folder, IoStatus::PathNotFound);
  const int synced = fsync(fd);
  // Saved before close, which may change errno.
  const int error_number = errno;
  close(fd);
  // Some file systems cannot sync a folder; their names are as safe as they will ever be.
  if (synced != 0 && error_number != EINVAL && error_number != EROFS) {
    throw SystemError(error_number, folder, IoStatus::WriteError);
  }
}

int64_t LinuxFileSystem::FreeSpace(const std::string& folder) {
  struct statvfs status {};
  if (statvfs(folder.empty() ? "." : folder.c_str(), &status) != 0) {
    throw SystemError(errno, folder, IoStatus::PathNotFound);
  }
  // f_bavail counts the blocks open to ordinary users, without those reserved for root, in units
  // of f_frsize: 1000 blocks of 4096 bytes give 4096000.
  return static_cast<int64_t>(status.f_bavail) * static_cast<int64_t>(status.f_frsize);
}

// share/zebu beside the folder bin that holds the program.
std::string LinuxFileSystem::ShippedFolder() const {
  char link[4096];
  // readlink adds no terminating zero, so the string below is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", link, sizeof link - 1);
  if (length <= 0) return "share/zebu";
  std::string program(link, static_cast<size_t>(length));
  const std::string bin = program.substr(0, program.rfind('/'));
  // Two steps up from the program: "/opt/zebu/bin/zebu" gives "/opt/zebu/bin", then
  // "/opt/zebu/share/zebu".
  return bin.substr(0, bin.rfind('/')) + "/share/zebu";
}

}  // namespace zebu
