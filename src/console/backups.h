// Copies of the log pair <base>.BIN and <base>.NDX in a backup folder: once an hour by autosave, or on demand
// with the SAVELOG keyword.
#pragma once

#include <string>

#include "core/log/logfile.h"
#include "core/notices.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/files.h"
#include "tui/ui.h"

namespace zebu {

class LogBackups {
 public:
  // Reads [Autosave] Minute and Path; a path whose folder is missing is reported with a box.
  LogBackups(Ui& ui, Files& files, TSettingsFile& settings, const Trace& trace, Notices& notices,
             TLogFile& log, std::string log_base_name);

  // The idle poll's test: at the autosave minute of each hour, once, it offers to copy the log.
  void AutoSaveCheck(bool transmitting, DateTime local);
  void AutoSaveOn();
  void AutoSaveOff();
  // SAVELOG with a drive letter (A or B), or with a blank for the autosave path.
  void SaveLog(char drive);

  // Copies the pair into the folder. The copies that were there go only once both new ones are complete, so
  // a failure at any point leaves the earlier backup whole. False when the folder is the log's own, lacks
  // room, or a copy failed.
  bool CopyLogTo(const std::string& directory);

  const std::string& AutoSavePath() const { return path_; }
  int AutoSaveMinute() const { return minute_; }

 private:
  bool TargetIsLogDir(const std::string& directory);
  bool EnoughSpaceFor(const std::string& directory);
  bool Offered();

  Ui& ui_;
  Files& files_;
  TSettingsFile& settings_;
  const Trace& trace_;
  Notices& notices_;
  TLogFile& log_;
  std::string log_base_name_;
  int minute_ = 0;
  int last_hour_ = 99;
  std::string path_;
};

}  // namespace zebu
