// The logger's commands that reach into other screens: the keywords, the main menu, the mouse and the
// pick lists of calls.
#include <fmt/core.h>

#include "console/fileeditor.h"
#include "console/keyhelp.h"
#include "console/logger.h"
#include "console/setclock.h"
#include "console/shell.h"
#include "console/worksheet.h"
#include "contest/mults/countrysheet.h"
#include "core/boxes.h"
#include "core/currentband.h"
#include "host/text.h"
#include "tui/picklist.h"

namespace zebu {

KeywordActions Logger::Keywords() {
  return {
      .show = [this](std::string_view text) { MsgWin.Show(text); },
      .auto_save_on = [this] { backups_->AutoSaveOn(); },
      .auto_save_off = [this] { backups_->AutoSaveOff(); },
      .set_baud_rate = [this](int baud) { TncDevice->SetBaudRate(baud); },
      .set_speed_wpm = [this](int wpm) { TncDevice->SetSpeedWpm(wpm); },
      .flush_log =
          [this] {
            CurrentContest->Log().Flush();
            RecentQsos->LoadLast();
          },
      .save_log = [this](char drive) { backups_->SaveLog(drive); },
      .write_reports = [this] { WriteReports(); },
  };
}

// The reports that the contest can write so far: the dupe sheet and the country sheet.
void Logger::WriteReports() {
  const std::string& base = command_line_.log_base_name;
  CurrentContest->Dupes().PrintDupes(runtime_.files, notices_, base + ".DUP");
  WriteCountrySheet(runtime_.files, notices_, CurrentContest->Countries(), base,
                    {.OwnCall = Trim(Settings.GetString("Call", "Profile"))});
}

MenuObjects Logger::AvailableObjects() const { return {}; }

void Logger::MenuCommand() {
  const int chosen = RunMainMenu(ui_, PlainKeys(), Settings, AvailableObjects());
  Files& files = runtime_.files;
  switch (chosen) {
    case menu::kAdjustTime:
      SetDateTime(ui_, key_map_, UtcClock);
      DrawKeyBar();
      break;
    case menu::kClearScreen: RxWin.Clear(); break;
    case menu::kSerialPorts: SerialPortForm(ui_, Settings); break;
    case menu::kShell: DosShell(ui_, runtime_.host.terminal, runtime_.host.machine, MsgWin); break;
    case menu::kCheckPartial: PickCall(true); break;
    case menu::kAllReports:
      WriteReports();
      MsgWin.Show("Report Preparation Complete");
      break;
    case menu::kMultipliers:
      WriteCountrySheet(files, notices_, CurrentContest->Countries(), command_line_.log_base_name,
                        {.OwnCall = Trim(Settings.GetString("Call", "Profile"))});
      break;
    case menu::kDuplicates:
      CurrentContest->Dupes().PrintDupes(files, notices_, command_line_.log_base_name + ".DUP");
      break;
    case menu::kAbout: ShowAbout(ui_); break;
    case menu::kHelpTopics: KeyHelp(ui_, PlainKeys(), ContestNumber); break;
    case menu::kUserHelp: EditFile(ui_, files, Settings, runtime_.trace, PlainKeys(), "USERHELP.TXT"); break;
    case menu::kIniSpecs: EditFile(ui_, files, Settings, runtime_.trace, PlainKeys(), "INI.TXT"); break;
    case menu::kColorList: EditFile(ui_, files, Settings, runtime_.trace, PlainKeys(), "COLORS.TXT"); break;
    default: FlipMenuSetting(Settings, chosen); break;
  }
}

// The calls of the log that hold the text of row 0's call, for the operator to take one.
void Logger::PickCall(bool with_master_list) {
  const std::string text = Trim(RecentQsos->Row0().Call);
  if (text.empty()) return;
  const TDupeTable& dupes = CurrentContest->Dupes();
  const std::vector<std::string> lines =
      with_master_list ? dupes.SuperCheckPartial(text, {}) : dupes.SimilarCalls(text);
  if (lines.empty()) return;
  const std::optional<int> chosen =
      PickFromList(ui_, PlainKeys(),
                   {.place = Rect{1, 1, 80, 15},
                    .title = with_master_list ? "Super Partial Check   '*' = worked this contest"
                                              : "Similar callsigns this contest",
                    .count = static_cast<int>(lines.size()),
                    .item = [&lines](int index) { return lines[static_cast<size_t>(index)]; }});
  if (!chosen) return;
  std::string call = lines[static_cast<size_t>(*chosen)];
  if (call.starts_with('*')) call.erase(0, 1);
  EnterCall(Cut(Trim(call), kCallLength));
}

void Logger::StepBand(int direction) {
  const int index = static_cast<int>(RecentQsos->Row0().Band) + direction;
  const std::optional<Band> band = BandOfIndex(index);
  if (!band) return;
  Settings.SetString("Band", "CURRENT", std::to_string(kBandMeters[*band]));
  RecentQsos->Row0().Band = *band;
  RecentQsos->Redraw();
}

void Logger::MouseCommand(KeyWord button, Point at) {
  const Size screen = ui_.ScreenSize();
  const int width = screen.columns;
  const int bottom = screen.rows - 7;
  const int frame = width - 12;
  if (at.row == 1) {
    MenuCommand();
  } else if (at.column == frame && at.row < bottom) {
    if (at.row >= 2 && at.row <= 6) RxWin.ScrollBack(true);
    if (at.row >= 8 && at.row <= 10) RxWin.CloseScrollBack();
    if (at.row >= 12 && at.row <= 16) RxWin.ScrollBack(false);
  } else if (at.row <= bottom && at.column > frame && at.column < width) {
    // The right-hand panel takes no clicks.
  } else if (at.row < bottom && at.column > 1 && at.column < frame) {
    RxWin.CloseScrollBack();
    CaptureWord(button, at);
  } else if (at.row == bottom) {
    const int column = at.column;
    if (column >= 2 && column <= 4) {
      WipeQso();
    } else if (column >= 50 && column <= 53) {
      StepBand(button == keys::LeftClick ? 1 : -1);
    } else if (column >= 54 && column <= 62) {
      LogRow0();
    } else if (column >= 63 && column <= 67) {
      TncDevice->ToggleNormal();
    }
  }
}

void Logger::CaptureWord(KeyWord button, Point at) {
  const Size screen = ui_.ScreenSize();
  const std::string line = ui_.GetScreen().TextAt({at.row, 1}, screen.columns);
  const std::string word = word_capture_->TakeWord(line, at.column, screen.columns - 12);
  const ClassifiedWord classified = word_capture_->Classify(word, UtcClock.UtcSeconds());
  TQsoRecord& row0 = RecentQsos->Row0();
  if (classified.kind == WordKind::Call) {
    const std::string call = Cut(classified.word, kCallLength);
    EnterCall(call);
    ClickedCall = call;
  } else {
    ApplyWord(classified, row0);
    if (classified.kind == WordKind::State || classified.kind == WordKind::Province)
      CurrentContest->ExchangeEntered(row0);
  }
  if (button == keys::RightClick && !Trim(row0.Call).empty()) CurrentContest->CallEntered(row0.Call, row0);
  RecentQsos->Redraw();
}

}  // namespace zebu
