/*
 * Copies the log's data file and index to another folder, either at a set minute of the hour or
 * when the operator asks. AutoSaveCheck is meant to be called again and again and offers a save at
 * most once in an hour, while SaveLog takes a drive letter or falls back on the autosave path.
 * Both end in CopyLogTo, which refuses the log's own folder and a target without enough room, then
 * copies under temporary names and renames only when both copies are complete.
 */
#include "console/backups.h"

#include <fmt/core.h>

#include "core/log/safecopy.h"
#include "host/text.h"
#include "tui/window.h"

namespace zebu {
namespace {

constexpr Ticks kOfferTime{540};
constexpr size_t kLongestPath = 79;

// "A:\" and "LOGS\" name folders; without the final separator they name the same.
std::string FolderName(std::string_view directory) {
  // "C:\LOGS\" becomes "C:\LOGS" and "A:\" becomes "A:". A lone "\" stays as it is, and an empty
  // name becomes ".", the current folder.
  std::string folder(directory);
  while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/') &&
         !(folder.size() == 3 && folder[1] == ':'))
    folder.pop_back();
  if (folder.size() == 3 && folder[1] == ':') folder.pop_back();
  return folder.empty() ? "." : folder;
}

// An empty name stays empty: a separator there would turn the current folder into the root.
std::string WithSeparator(std::string directory) {
  if (!directory.empty() && directory.back() != '\\' && directory.back() != '/') directory += '\\';
  return directory;
}

}  // namespace

LogBackups::LogBackups(Ui& ui, Files& files, TSettingsFile& settings, const Trace& trace, Notices& notices,
                       TLogFile& log, std::string log_base_name)
    : ui_(ui),
      files_(files),
      settings_(settings),
      trace_(trace),
      notices_(notices),
      log_(log),
      log_base_name_(std::move(log_base_name)) {
  minute_ = settings.GetByte("Minute", "Autosave", 0);
  // The check compares with a minute of 0..59, so a larger value would never match; it counts as
  // the full hour.
  if (minute_ >= 60) minute_ = 0;
  const std::string path = Trim(Cut(settings.GetString("Path", "Autosave", "A:\\"), kLongestPath));
  // A missing folder is only reported. The path is kept all the same, and later saves try it.
  if (!files_.DirectoryExists(FolderName(path))) {
    notices_.MessageBox4("AUTOSAVE ERROR", "Invalid autosave path specified in ZEBU.INI,", "Path=" + path,
                         "must exist on the specified drive.");
    trace_.TraceLine("Invalid autosave path specified in ZEBU.INI=" + path);
  }
  path_ = WithSeparator(path);
  trace_.TraceLine("Autosave Path: \"" + path_ + "\"");
}

void LogBackups::AutoSaveOn() {
  settings_.SetString("Enabled", "AutoSave", "True");
  // No hour is 99, so the next check is free to save even in an hour that already had its save.
  last_hour_ = 99;
}

void LogBackups::AutoSaveOff() {
  settings_.SetString("Enabled", "AutoSave", "False");
  last_hour_ = 99;
}

void LogBackups::AutoSaveCheck(bool transmitting, DateTime local) {
  if (transmitting || !settings_.GetBool("Enabled", "AutoSave", false)) return;
  // The time is in seconds: 14:30:20 is 52220, which gives 870 minutes, hour 14 and minute 30.
  const int minutes = static_cast<int>(local.time.count() / 60);
  const int hour = minutes / 60 % 24;
  if (hour == last_hour_ || minutes % 60 != minute_) return;
  // Noted before the offer, so that a save that is skipped or fails is not offered again for the
  // rest of this minute.
  last_hour_ = hour;
  if (!Offered()) return;
  if (CopyLogTo(path_)) {
    notices_.ShowMessage("Autosave complete to " + path_);
  } else {
    notices_.ShowMessage("Unable to AUTOSAVE to " + path_);
  }
}

// The offer stands for 540 ticks; left alone, it counts as accepted.
bool LogBackups::Offered() {
  Window win(ui_, {20, 10, 60, 14}, {.title = "Autosave"});
  win.Write(1, 6, "Press <ENTER> to backup your");
  win.Write(2, 8, "QSO data.");
  win.Write(3, 6, "Press anykey to SKIP autosave");
  const std::optional<KeyWord> key = ui_.WaitKeyUntil(ui_.Now() + kOfferTime);
  return !key || SameKey(*key, keys::Enter);
}

void LogBackups::SaveLog(char drive) {
  const char letter = Upper(drive);
  if (letter == 'A' || letter == 'B') {
    const std::string root = std::string{letter} + ":\\";
    if (!files_.DriveReady(letter)) {
      notices_.ShowMessage(fmt::format("SAVELOG Floppy Drive {}:\\ not ready!", letter));
    } else if (CopyLogTo(root)) {
      notices_.ShowMessage("SAVELOG complete to " + root);
    } else {
      notices_.ShowMessage("SAVELOG failed!");
    }
  } else if (!IsUpper(letter)) {
    notices_.ShowMessage(CopyLogTo(path_) ? "SAVELOG complete to " + path_ : "SAVELOG failed!");
  } else {
    notices_.ShowMessage("SAVELOG permitted only to drive A,B, and ' '");
  }
}

bool LogBackups::CopyLogTo(const std::string& directory) {
  // The folder test comes first, so a refused folder gives its own message and the space is not
  // looked at.
  if (TargetIsLogDir(directory) || !EnoughSpaceFor(directory)) return false;
  // What the log still holds back must reach its files before they are copied.
  log_.Flush();
  const std::string target = WithSeparator(directory) + NamePart(log_base_name_);
  struct Copy {
    std::string source, staged, final;
  };
  // The temporary names lie in the target folder, so an earlier backup stays whole until the
  // renames.
  const Copy copies[] = {{log_base_name_ + ".BIN", target + ".BI$", target + ".BIN"},
                         {log_base_name_ + ".NDX", target + ".ND$", target + ".NDX"}};
  // Errors are caught for each file, so trouble with one neither keeps the other from being
  // deleted nor escapes from CopyLogTo.
  const auto drop_staged = [&] {
    for (const Copy& copy : copies) {
      try {
        files_.DeleteFileIfPresent(copy.staged);
      } catch (const IoError& error) {
        trace_.TraceLine(std::string("Backup: ") + error.what());
      }
    }
  };
  for (const Copy& copy : copies) {
    if (!SafeCopy(files_, trace_, copy.source, copy.staged, CopyOver::Yes)) {
      drop_staged();
      return false;
    }
  }
  // The data file first: should the second rename fail, an index behind its data file is rebuilt when the
  // backup is opened.
  try {
    for (const Copy& copy : copies) files_.Rename(copy.staged, copy.final);
  } catch (const IoError& error) {
    trace_.TraceLine(std::string("Backup: ") + error.what());
    // A copy already renamed has no temporary file any more, which the deletion allows for.
    drop_staged();
    return false;
  }
  return true;
}

// The log's own folder, by whatever name or link it is reached: a backup there would be the live log.
bool LogBackups::TargetIsLogDir(const std::string& directory) {
  const std::string log_folder = FolderName(FolderPart(log_base_name_));
  const std::string target = FolderName(directory);
  // The second test compares the data files themselves, for a target whose folder looks different
  // but whose file is the live one.
  const bool same =
      files_.SameFile(target, log_folder) ||
      files_.SameFile(WithSeparator(directory) + NamePart(log_base_name_) + ".BIN", log_base_name_ + ".BIN");
  if (same) {
    notices_.PutString("\rCannot save into directory you are executing from!");
    notices_.PutString("\rUse a different drive or directory.");
  }
  return same;
}

// Both new copies are made before the old ones go, so the room for both is needed.
bool LogBackups::EnoughSpaceFor(const std::string& directory) {
  int64_t needed = 0;
  // A file that has no size to give counts as 0 bytes.
  for (const char* extension : {".BIN", ".NDX"})
    needed += files_.FileSizeOf(log_base_name_ + extension).value_or(0);
  // Stays 0 when the free space cannot be read, so the backup is then refused if there is anything
  // to copy.
  int64_t free = 0;
  try {
    free = files_.FreeSpace(FolderName(directory));
  } catch (const IoError& error) {
    trace_.TraceLine(std::string("Backup: ") + error.what());
  }
  if (free >= needed) return true;
  notices_.ShowMessage(fmt::format("Not enough free space on {}  Need {} bytes free. ", directory, needed));
  return false;
}

}  // namespace zebu
