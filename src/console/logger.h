// The logger: everything that lives from start-up to shut-down, owned here in start-up order, so that
// destruction is the shut-down.
#pragma once

#include <memory>
#include <optional>

#include "console/commandline.h"
#include "console/commands.h"
#include "console/entryrows.h"
#include "console/loggernotices.h"
#include "console/mainscreen.h"
#include "console/msgwin.h"
#include "console/rxwin.h"
#include "contest/base/contest.h"
#include "core/colours.h"
#include "core/runtime.h"
#include "station/comports.h"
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
  void CreateDevice();
  void SetOwnCall();
  void BuildKeyMap();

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
  void CallFieldExit(Field& field);
  void ExchangeFieldExit(Field& field);
  void DrawKeyBar();

  // ContestEvents
  void Stored(const StoredQso& stored, bool from_network) override;
  void Changed(const StoredQso& before, const StoredQso& after) override;
  void Deleted(const StoredQso& stored) override;
  void SerialTaken(Band band, int serial) override;
  std::optional<Band> RadioBand() override { return std::nullopt; }
  bool TimeStamped() const override { return TimeStamped_; }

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

  bool ExitRequested = false;
  bool Editing = false;
  bool TimeStamped_ = false;
  bool work_sheet_done_ = false;
  std::string LastCaughtCall;
  std::string OwnContinent = "NA";
  std::string OwnPrefix = "W";
  int OwnCallArea = 1;
  Instant clock_due_;
  Instant band_due_;
};

}  // namespace zebu
