// The logger: everything that lives from start-up to shut-down, owned here in start-up order, so that
// destruction is the shut-down.
#pragma once

#include <memory>
#include <optional>

#include "console/autocq.h"
#include "console/backups.h"
#include "console/callcatcher.h"
#include "console/callqueue.h"
#include "console/commandline.h"
#include "console/commands.h"
#include "console/contestlink.h"
#include "console/entryrows.h"
#include "console/keywords.h"
#include "console/loggernotices.h"
#include "console/macros.h"
#include "console/mainmenu.h"
#include "console/mainscreen.h"
#include "console/msgwin.h"
#include "console/qtcscreens.h"
#include "console/rxwin.h"
#include "console/stationlink.h"
#include "console/wordcapture.h"
#include "contest/base/contest.h"
#include "core/colours.h"
#include "core/runtime.h"
#include "station/cluster/clusterterminal.h"
#include "station/comports.h"
#include "station/network/network.h"
#include "station/radio/radio.h"
#include "station/tnc/tnc.h"
#include "tui/keytable.h"

namespace zebu {

// The first lines of the logger's trace, which come before anything else is made.
void BeginLoggerSession(Runtime& runtime);

class Logger : private ContestEvents {
 public:
  Logger(Runtime& runtime, const Arguments& arguments);
  ~Logger() override;
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // The main loop, until the operator confirms the exit.
  void Run();

 private:
  static CommandLine ReadCommandLine(Runtime& runtime, TAttrSet& screen_attrs, const Arguments& arguments);
  void StartUp();
  void TellUnreadableRecords();
  void CreateDevice();
  void CreateOperatingAids();
  void SendBuffer(int code);
  void CallAndExchange();
  void TakeCall(std::optional<std::string> call);
  void SetOwnCall();
  void BuildKeyMap();
  // The radio, the station network and the cluster terminal, each when ZEBU.INI names one.
  void CreateStation();
  // The network and the cluster's turn in the idle poll; true when more may be waiting.
  bool PollStation();
  void StationCommand(Command command);
  void LogBusy(bool confirm);
  void StationStored(const StoredQso& stored, bool from_network);

  // The idle poll: what goes on while the operator types.
  KeyEvent IdlePoll();
  void ClockTick();
  void BandPoll();
  void ReceiveOne();
  Instant NextDeadline() const;

  void DoCommand(Command command);
  void ShowWorkSheet();
  void LogRow0();
  void WipeQso();
  // False when a keyword was carried out: the cursor stays in the emptied call field.
  bool CallFieldExit(Field& field);
  void EditQso();
  void AddNote();
  KeywordActions Keywords();
  MenuObjects AvailableObjects() const;
  void MenuCommand();
  void MouseCommand(KeyWord button, Point at);
  void CaptureWord(KeyWord button, Point at);
  KeyHook PlainKeys() { return WaitForKeys(ui_); }
  // The wait of the QTC screens: the clock and the received text go on, nothing else of the idle poll.
  KeyEvent QtcPoll();
  void ExchangeFieldExit(Field& field);
  void DrawKeyBar();

  // ContestEvents
  void Stored(const StoredQso& stored, bool from_network) override;
  void Changed(const StoredQso& before, const StoredQso& after) override;
  void Deleted(const StoredQso& stored) override;
  void SerialTaken(Band band, int serial) override;
  std::optional<Band> RadioBand() override;
  bool TimeStamped() const override { return sender_ && sender_->TimeStamped(); }

  Runtime& runtime_;
  Ui& ui_;
  TSettingsFile& Settings;
  TUtcClock& UtcClock;
  TAttrSet ScreenAttrs;
  CommandLine command_line_;
  TZebuWin RxWin;
  MainScreen main_screen_;
  TMsgWin MsgWin;
  LoggerNotices notices_;
  ComPorts com_ports_;
  TSerialNumbers SerialNumbers;
  Contest ContestNumber = Contest::ArrlRoundup;
  std::unique_ptr<TTnc> TncDevice;
  int device_kind_ = 0;
  KeyTable key_map_;
  std::unique_ptr<TContest> CurrentContest;
  std::unique_ptr<TRecentQsos> RecentQsos;
  std::unique_ptr<TContestLink> contest_link_;
  std::unique_ptr<TMessageSender> sender_;
  std::unique_ptr<TCallQueue> CallQueue;
  std::unique_ptr<TCallCatcher> catcher_;
  std::unique_ptr<TAutoCq> AutoCq;
  std::unique_ptr<ConsoleQtcScreens> qtc_screens_;
  std::unique_ptr<LogBackups> backups_;
  std::unique_ptr<WordCapture> word_capture_;
  std::unique_ptr<TStationLink> station_link_;
  std::unique_ptr<Radio> RadioDevice;
  std::unique_ptr<TNetWork> StationNet;
  std::unique_ptr<TClusterTerminal> ClusterTerminal;

  bool ExitRequested = false;
  bool Editing = false;
  bool work_sheet_done_ = false;
  TQsoRecord LastQso;
  // The call taken by the last click, which leaving the call field does not look up again.
  std::string ClickedCall;
  std::string OwnContinent = "NA";
  std::string OwnPrefix = "W";
  int OwnCallArea = 1;
  Instant clock_due_;
  Instant band_due_;
};

}  // namespace zebu
