// The logger's commands that reach into other screens: the keywords, the main menu and the mouse.
#include <fmt/core.h>

#include "console/callpicks.h"
#include "console/fileeditor.h"
#include "console/keyhelp.h"
#include "console/logger.h"
#include "console/setclock.h"
#include "console/shell.h"
#include "console/stationdialogs.h"
#include "console/worksheet.h"
#include "contest/base/fkeys.h"
#include "contest/mults/countrysheet.h"
#include "contest/windows/botwin.h"
#include "contest/windows/topwin.h"
#include "core/boxes.h"

namespace zebu {

// Keywords whose objects the station lacks (a radio, a station network, the QTC files) are taken and do
// nothing.
KeywordActions Logger::Keywords() {
  // Each action looks its object up through this when it is called, not when the table is built,
  // so the table must not outlive the logger. Only the network and the radio are tested for null;
  // the other objects must exist before a keyword runs.
  return {
      .show = [this](std::string_view text) { MsgWin.Show(text); },
      .auto_save_on = [this] { backups_->AutoSaveOn(); },
      .auto_save_off = [this] { backups_->AutoSaveOff(); },
      .set_baud_rate = [this](int baud) { TncDevice->SetBaudRate(baud); },
      .set_speed_wpm = [this](int wpm) { TncDevice->SetSpeedWpm(wpm); },
      .edit_received_qtc = [this] { CurrentContest->EditReceivedQtcs(*qtc_screens_); },
      .edit_sent_qtc = [this] { CurrentContest->EditSentQtcs(*qtc_screens_); },
      .flush_log =
          [this] {
            CurrentContest->Log().Flush();
            RecentQsos->LoadLast();
          },
      .ping =
          [this](int station) {
            if (StationNet) StationNet->SendPing(station);
          },
      .auto_cq_stop = [this] { AutoCq->Stop(); },
      .auto_cq_start = [this] { AutoCq->Start(); },
      .auto_cq_configure = [this](std::string_view text) { AutoCq->Configure(text); },
      .save_log = [this](char drive) { backups_->SaveLog(drive); },
      .send_file = [this] { sender_->SendTextFile(runtime_.files, MsgWin); },
      .send_time_sync =
          [this] {
            if (StationNet) StationNet->SendTimeSync();
          },
      .write_reports = [this] { CurrentContest->WriteReports(); },
      .enter_frequency =
          [this](std::string_view text) {
            if (RadioDevice) EnterFrequency(*RadioDevice, text, 0);
          },
  };
}

MenuObjects Logger::AvailableObjects() const {
  using List = TContest::SheetList;
  // The contest has one sheet list, so at most one of the seven flags compared with it is true.
  // That is what lets MenuCommand answer all seven menu items with the same ShowMultSheet call.
  // Zones and districts are tested by pointer and can be offered beside a list.
  const List list = CurrentContest->MultSheetList();
  return {.zone_list = CurrentContest->ZoneList() != nullptr,
          .us_state_list = list == List::UsStates,
          .w_districts = CurrentContest->Districts().w != nullptr,
          .oblasts = list == List::Oblasts,
          .sp_provinces = list == List::SpProvinces,
          .ea_provinces = list == List::EaProvinces,
          .wpx_prefixes = list == List::Prefixes,
          .i_provinces = list == List::IProvinces,
          .sections = list == List::Sections,
          .station_net = StationNet != nullptr,
          .packet_monitor = ClusterTerminal != nullptr};
}

void Logger::MenuCommand() {
  const int chosen = RunMainMenu(ui_, PlainKeys(), Settings, AvailableObjects());
  Files& files = runtime_.files;
  switch (chosen) {
    case menu::kAdjustTime:
      SetDateTime(ui_, key_map_, UtcClock);
      DrawKeyBar();
      break;
    case menu::kClearScreen: RxWin.Clear(); break;
    case menu::kSetFunctionKeys: DoCommand(Command::EditFunctionKeys); break;
    case menu::kSerialPorts: SerialPortForm(ui_, Settings); break;
    case menu::kSerialNumbers: EditSerialNumbers(ui_, SerialNumbers); break;
    case menu::kShell: DosShell(ui_, runtime_.host.terminal, runtime_.host.machine, MsgWin); break;
    // The braces keep texts inside this case, since later labels may not jump over its
    // initialisation. Nothing here reads it after the call.
    case menu::kResetFunctionKeys: {
      FunctionKeyTexts texts;
      ResetFunctionKeys(files, Settings, notices_, CurrentContest->ContestId(), texts);
      break;
    }
    case menu::kCheckPartial: DoCommand(Command::SuperCheckPartial); break;
    case menu::kCountries: DoCommand(Command::CountryCheckSheet); break;
    case menu::kZones: DoCommand(Command::ZoneMap); break;
    case menu::kDistricts: DoCommand(Command::DistrictSheet); break;
    // The contest's own list is the one that its multiplier sheet shows; the menu offers only that one.
    case menu::kUsStates:
    case menu::kOblasts:
    case menu::kSpProvinces:
    case menu::kEaProvinces:
    case menu::kPrefixes:
    case menu::kIProvinces:
    case menu::kSections: CurrentContest->ShowMultSheet(); break;
    case menu::kAllReports:
      CurrentContest->WriteReports();
      MsgWin.Show("Report Preparation Complete");
      break;
    case menu::kSummary: CurrentContest->WriteSummary(); break;
    case menu::kMultipliers: CurrentContest->WriteCountrySheet(); break;
    case menu::kDuplicates: CurrentContest->WriteDupeSheet(); break;
    case menu::kSyncTime:
      if (StationNet) StationNet->SendTimeSync();
      break;
    case menu::kSendMessage: DoCommand(Command::SendNote); break;
    case menu::kAnnouncement:
      if (StationNet) SendAnnouncementDialog(ui_, *StationNet);
      break;
    case menu::kPacket: DoCommand(Command::PacketWindow); break;
    case menu::kNeededSpots: DoCommand(Command::PickSpot); break;
    case menu::kViewMessages: DoCommand(Command::ViewMessages); break;
    case menu::kAbout: ShowAbout(ui_); break;
    case menu::kHelpTopics: KeyHelp(ui_, PlainKeys(), *CurrentContest); break;
    case menu::kUserHelp: EditFile(ui_, files, Settings, runtime_.trace, PlainKeys(), "USERHELP.TXT"); break;
    case menu::kIniSpecs: EditFile(ui_, files, Settings, runtime_.trace, PlainKeys(), "INI.TXT"); break;
    case menu::kColorList: EditFile(ui_, files, Settings, runtime_.trace, PlainKeys(), "COLORS.TXT"); break;
    default:
      // Numbers without a case of their own arrive here. Pings take a block of numbers that starts
      // with station 1, so kFirstPing + 2 pings station 3. The rest go to FlipMenuSetting, so a
      // new menu item without a case would be treated as a setting.
      if (chosen >= menu::kFirstPing && chosen <= menu::kLastPing) {
        if (StationNet) StationNet->SendPing(chosen - menu::kFirstPing + 1);
      } else {
        FlipMenuSetting(Settings, chosen);
      }
      break;
  }
}

// The first area that matches takes the click, so the order of the tests matters: row 1 opens the
// menu across the whole width, even above the scroll bar. With 80 columns and 25 rows, bottom is
// 18 and frame is 68, so the received text covers columns 2 to 67 of rows 2 to 17.
void Logger::MouseCommand(KeyWord button, Point at) {
  const bool left = button == keys::LeftClick;
  const Size screen = ui_.ScreenSize();
  const int width = screen.columns;
  const int bottom = screen.rows - 7;  // the receive window's bottom frame, with the key bar
  const int frame = width - 12;        // its right frame, with the scroll bar
  if (at.row == 1) {
    MenuCommand();
  } else if (at.column == frame && at.row < bottom) {
    // These rows are fixed, whatever the height of the screen; rows 7 and 11 and those from 17
    // down do nothing.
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
    } else if (column >= 6 && column <= 36) {
      // F1 .. F10, three columns each and four for F10; the right button sends the shifted ones.
      const int key = std::min((column - 6) / 3, 9);
      // The codes are those that BufferKey reads, where F8 to F10 lie apart from F1 to F7. Column
      // 28 gives key 7, so the left button sends 83 for F8 and the right button 100 for SF8.
      // Column 36 would give key 10, which the minimum brings back to 9.
      const int code = left ? (key < 7 ? 46 + key : 83 + key - 7) : 93 + key;
      SendBuffer(code);
    } else if (column >= 45 && column <= 49) {
      CallQueue->Show();
    } else if (column >= 50 && column <= 53) {
      DoCommand(left ? Command::BandUp : Command::BandDown);
    } else if (column >= 54 && column <= 57) {
      LogBusy(true);
    } else if (column >= 58 && column <= 62) {
      LogBusy(false);
    } else if (column >= 63 && column <= 67) {
      TncDevice->ToggleNormal();
    }
  }
  // Many of the branches can change row 0 without drawing it, so the rows are drawn after every
  // click.
  RecentQsos->Redraw();
}

void Logger::CaptureWord(KeyWord button, Point at) {
  const Size screen = ui_.ScreenSize();
  // The line is read from column 1, so that the column of the click fits the text. The limit given
  // to TakeWord is the same right frame as in MouseCommand.
  const std::string line = ui_.GetScreen().TextAt({at.row, 1}, screen.columns);
  const std::string word = word_capture_->TakeWord(line, at.column, screen.columns - 12);
  const ClassifiedWord classified = word_capture_->Classify(word, UtcClock.UtcSeconds());
  TQsoRecord& row0 = RecentQsos->Row0();
  // ClickedCall is read back from row 0 after the catcher has run, so that it equals what the
  // entry holds. For other kinds ApplyWord stands first in the condition and runs whatever the
  // kind; behind the kind tests it would be skipped for all but states and provinces.
  if (classified.kind == WordKind::Call) {
    catcher_->TakeCaughtCall(classified.word);
    ClickedCall = row0.Call;
  } else if (ApplyWord(classified, row0) &&
             (classified.kind == WordKind::State || classified.kind == WordKind::Province)) {
    CurrentContest->ExchangeEntered(row0);
  }
  if (classified.kind != WordKind::None) {
    CurrentContest->TopWin().Show(row0.Call);
    CurrentContest->BotWin().Show(row0);
  }
  // The right button acts whatever kind the word had: it sends 47, which is F2, and then hands the
  // call in row 0 to the contest.
  if (button == keys::RightClick) {
    SendBuffer(47);
    CurrentContest->CallEntered(row0.Call, row0);
  }
}

}  // namespace zebu
