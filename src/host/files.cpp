/*
 * Turns the names an operator gives into host paths and does file work on them through the
 * FileSystem it holds. Resolve swaps a drive letter for its folder, then settles the spelling part
 * by part; whatever may create a file goes through ResolveForWriting first, so that the backup
 * folder exists. The drive map is the only state kept here, so the disk is looked at afresh on
 * each call.
 */
#include "host/files.h"

#include <algorithm>

#include "host/text.h"

namespace zebu {
namespace {

constexpr char kBackupFolder[] = "BACKUP";

std::optional<char> DriveOf(std::string_view name) {
  if (name.size() >= 2 && name[1] == ':' && IsLetter(name[0])) return Upper(name[0]);
  return std::nullopt;
}

// The last separator decides, and a drive counts only when there is none: "A:\LOGS\X.BIN" gives 8,
// "A:X.BIN" gives 2 and "X.BIN" gives 0.
size_t NameStart(std::string_view name) {
  const size_t separator = name.find_last_of("/\\");
  if (separator != std::string_view::npos) return separator + 1;
  return DriveOf(name) ? 2 : 0;
}

// Keeps paths bare: "." and "LOGS" give "LOGS", "/" and "LOGS" give "/LOGS". DirectoryExists
// relies on this when it compares a path with kBackupFolder.
std::string Below(const std::string& folder, const std::string& part) {
  if (folder == ".") return part;
  return folder.ends_with('/') ? folder + part : folder + "/" + part;
}

}  // namespace

std::string FolderPart(std::string_view name) { return Cut(name, NameStart(name)); }

std::string NamePart(std::string_view name) { return std::string(name.substr(NameStart(name))); }

std::string WithoutExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  // A dot before the name belongs to a folder: in "LOGS.OLD\CQWW" the dot is at 4 and the name
  // starts at 9, so nothing is cut.
  return Cut(name, dot >= NameStart(name) ? dot : name.size());
}

std::string WithExtension(std::string_view name, std::string_view extension) {
  return WithoutExtension(name).append(".").append(extension);
}

void Files::MapDrive(char letter, const std::string& folder) { drives_[Upper(letter)] = folder; }

bool Files::DriveReady(char letter) { return DirectoryExists(std::string{letter, ':'}); }

std::string Files::DriveFolder(char letter) {
  if (const auto mapped = drives_.find(letter); mapped != drives_.end()) return mapped->second;
  if (letter == 'B') throw IoError(IoStatus::InvalidDrive, "B:", "Drive not ready");
  return letter == 'A' ? kBackupFolder : ".";
}

std::string Files::Spelling(const std::string& folder, const std::string& part) {
  if (system_.Info(Below(folder, part))) return part;
  std::vector<std::string> names = system_.List(folder);
  // Several names may differ only in case, and a folder is listed in no fixed order. Sorting makes
  // the same one win each time.
  std::ranges::sort(names);
  const auto match =
      std::ranges::find_if(names, [&](const auto& name) { return EqualsIgnoringCase(name, part); });
  return match != names.end() ? *match : part;
}

std::string Files::Resolve(std::string_view name) {
  std::string wanted(name);
  // "A:\LOGS\X.BIN" becomes "BACKUP/\LOGS\X.BIN" while A: is unmapped. The doubled separator does
  // no harm, as empty parts are skipped below.
  if (const std::optional<char> drive = DriveOf(name)) wanted = DriveFolder(*drive) + "/" + wanted.substr(2);
  std::ranges::replace(wanted, '\\', '/');

  std::string path = wanted.starts_with('/') ? "/" : ".";
  for (const std::string& part : Split(wanted, '/')) {
    // Each part is looked up in the folder found so far, so the parts must be taken from left to
    // right.
    if (!part.empty() && part != ".") path = Below(path, Spelling(path, part));
  }
  return path;
}

// The backup folder is made when something is first written to it.
std::string Files::ResolveForWriting(std::string_view name) {
  if (DriveOf(name) == 'A' && !drives_.contains('A') && !Info("A:")) {
    system_.MakeFolder(kBackupFolder);
    system_.SyncFolder(".");
  }
  return Resolve(name);
}

std::string Files::Shipped(std::string_view name) {
  const std::string shipped = Below(system_.ShippedFolder(), std::string(name));
  // When neither copy exists the plain name is returned, so a later failure speaks of the
  // station's file.
  return Exists(name) || !Exists(shipped) ? std::string(name) : shipped;
}

std::optional<FileInfo> Files::Info(std::string_view name) {
  // Resolve would throw for an unmapped B:. Questions about existence get "not there" instead.
  if (DriveOf(name) == 'B' && !drives_.contains('B')) return std::nullopt;
  return system_.Info(Resolve(name));
}

bool Files::Exists(std::string_view name) { return FileSizeOf(name).has_value(); }

bool Files::DirectoryExists(std::string_view name) {
  if (const std::optional<FileInfo> info = Info(name)) return info->is_folder;
  // An unmapped A: counts as a folder before it has been made, since the first write makes it.
  // This holds for the drive itself only: "A:\LOGS" resolves to "BACKUP/LOGS" and does not match.
  return DriveOf(name) == 'A' && !drives_.contains('A') && Resolve(name) == kBackupFolder;
}

std::optional<int64_t> Files::FileSizeOf(std::string_view name) {
  const std::optional<FileInfo> info = Info(name);
  if (!info || info->is_folder) return std::nullopt;
  return info->size;
}

bool Files::SameFile(std::string_view a, std::string_view b) {
  const std::optional<FileInfo> first = Info(a);
  const std::optional<FileInfo> second = Info(b);
  return first && second && first->identity == second->identity;
}

std::vector<std::string> Files::List(std::string_view folder, std::string_view extension) {
  const std::string ending = "." + Upper(extension);
  std::vector<std::string> names = system_.List(Resolve(folder));
  std::erase_if(names, [&](const std::string& name) { return !Upper(name).ends_with(ending); });
  std::ranges::sort(names, {}, [](const std::string& name) { return Upper(name); });
  return names;
}

// Resolved as for writing because the host cannot measure a folder that does not exist yet.
int64_t Files::FreeSpace(std::string_view folder) { return system_.FreeSpace(ResolveForWriting(folder)); }

std::unique_ptr<File> Files::Open(std::string_view name, OpenMode mode) {
  const bool creates = mode == OpenMode::Create || mode == OpenMode::OpenOrCreate;
  return system_.Open(creates ? ResolveForWriting(name) : Resolve(name), mode);
}

std::string Files::Read(std::string_view name) {
  const std::unique_ptr<File> file = Open(name, OpenMode::Read);
  return file->ReadAt(0, static_cast<size_t>(file->Size()));
}

std::vector<std::string> Files::ReadLines(std::string_view name) { return Lines(Read(name)); }

void Files::Replace(std::string_view name, std::string_view bytes) {
  const std::string path = ResolveForWriting(name);
  // The draft lies in the same folder as the file, because a rename replaces in one step only
  // within one file system.
  const std::string draft = path + ".$$$";
  try {
    const std::unique_ptr<File> file = system_.Open(draft, OpenMode::Create);
    file->WriteAt(0, bytes);
    // The bytes must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    file->Sync();
    system_.Rename(draft, path);
  } catch (const IoError& error) {
    try {
      system_.Remove(draft);
    } catch (const IoError&) {
      // The first failure is the one to tell.
    }
    // Reported under the real path, since the draft's name would mean nothing to the operator.
    throw IoError(error.Status(), path, error.Reason());
  }
  SyncFolderOf(path);
}

void Files::Append(std::string_view name, std::string_view bytes, std::string_view header) {
  const std::unique_ptr<File> file = Open(name, OpenMode::OpenOrCreate);
  const int64_t size = file->Size();
  // Header and bytes go out in one WriteAt at the old end; the header is added only when the size
  // was 0.
  file->WriteAt(size, std::string(size == 0 ? header : "").append(bytes));
}

void Files::Rename(std::string_view from, std::string_view to) {
  const std::string path = ResolveForWriting(to);
  system_.Rename(Resolve(from), path);
  SyncFolderOf(path);
}

void Files::DeleteFileIfPresent(std::string_view name) {
  if (Exists(name)) system_.Remove(Resolve(name));
}

void Files::SyncName(std::string_view name) { SyncFolderOf(Resolve(name)); }

void Files::SyncFolderOf(const std::string& path) { system_.SyncFolder(Resolve(FolderPart(path))); }

}  // namespace zebu
