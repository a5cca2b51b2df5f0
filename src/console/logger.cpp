#include "console/logger.h"

#include <fmt/core.h>

#include "core/beep.h"
#include "core/currentband.h"
#include "core/failures.h"
#include "core/helpers.h"
#include "core/product.h"
#include "host/text.h"
#include "station/tnc/factory.h"

namespace zebu {
namespace {

constexpr int kLowMemoryKb = 20;


}  // namespace

void BeginLoggerSession(Runtime& runtime) {
  runtime.trace.TraceLine("First ZEBU Instruction Executed at: " +
                          FormatTime("hh:mm:ss", runtime.clock.LocalSeconds()));
  runtime.BeginSession();
}

CommandLine Logger::ReadCommandLine(Runtime& runtime, TAttrSet& screen_attrs, const Arguments& arguments) {
  runtime.ui.SetColours(screen_attrs.Colours());
  ClampAutoCr(runtime.settings, runtime.ui.ScreenSize().columns);
  return ParseCommandLine(runtime, arguments, [] { return std::string(); });
}

Logger::Logger(Runtime& runtime, const Arguments& arguments)
    : runtime_(runtime),
      Settings(runtime.settings),
      UtcClock(runtime.clock),
      ScreenAttrs(runtime.settings),
      command_line_(ReadCommandLine(runtime, ScreenAttrs, arguments)),
      RxWin(runtime.ui, runtime.files, Settings, command_line_.log_base_name + ".AIR"),
      main_screen_(runtime.ui, RxWin),
      MsgWin(runtime.ui, Settings),
      notices_(runtime.ui, runtime.trace, RxWin, MsgWin),
      com_ports_(runtime.host.serial_ports, Settings) {
  StartUp();
}

void Logger::StartUp() {
  RxWin.HighlightOff();
  TncDevice = CreateTnc({.settings = Settings,
                         .files = runtime_.files,
                         .clock = UtcClock,
                         .trace = runtime_.trace,
                         .notices = notices_,
                         .ui = runtime_.ui,
                         .timer = runtime_.host.timer,
                         .com_ports = com_ports_,
                         .io_ports = runtime_.host.io_ports,
                         .no_setup = command_line_.no_work_sheet});
  RxWin.SetDevice(TncDevice.get());
  RxWin.PutString("\rLoading " + command_line_.log_base_name + ".BIN");

  BuildKeyMap();
  runtime_.trace.TraceLine(fmt::format("Exact Version: {}", kVersionText));
  const int64_t free_kb = runtime_.host.machine.FreeMemory() / 1024;
  RxWin.PutString(fmt::format("\r\nFree memory: {}K", free_kb));
  if (free_kb < kLowMemoryKb) {
    RxWin.PutString("\r\nMemory is very low! You may have trouble executing the program.");
    TripleBeep(runtime_.ui, Settings);
  }
  RxWin.PutString("\r\nReady\r\n");
  next_clock_ = runtime_.ui.Now();
  DrawKeyBar();
}

Logger::~Logger() {
  TncDevice.reset();
  ScreenAttrs.Save();
  runtime_.trace.TraceLine("---------- Session Ends ----------");
}

void Logger::BuildKeyMap() {
  key_map_ = KeyTable::Editing();
  for (const auto& [command, key] : DefaultCommandKeys()) key_map_.Bind(command, runtime_.ui.Remapped(key));
}

void Logger::Run() {
  Ui& ui = runtime_.ui;
  while (!ExitRequested) {
    const std::optional<KeyWord> key = ui.WaitKeyUntil(next_clock_);
    if (!key) {
      IdleTick();
      continue;
    }
    const auto command = static_cast<int>(key_map_.CommandOf(*key));
    if (command >= 33 && command <= 132) DoCommand(static_cast<Command>(command));
    DrawKeyBar();
  }
}

void Logger::IdleTick() {
  main_screen_.DrawClock(UtcClock.UtcTimeText());
  MsgWin.Age();
  next_clock_ = runtime_.ui.Now() + std::chrono::seconds(1);
}

void Logger::DoCommand(Command command) {
  switch (command) {
    case Command::Exit:
    case Command::ExitToo: ExitRequested = MsgWin.Confirm("Exit to DOS (Y/N) ?"); break;
    case Command::Escape:
      TncDevice->StopTransmit();
      RxWin.CloseScrollBack();
      break;
    case Command::ScrollBack: RxWin.ScrollBack(true); break;
    case Command::ScrollForward: RxWin.ScrollBack(false); break;
    case Command::ToggleTransmit: TncDevice->ToggleTransmit(); break;
    case Command::TogglePolarity: TncDevice->ToggleNormal(); break;
    default: break;
  }
}

void Logger::DrawKeyBar() {
  main_screen_.DrawKeyBar({.talk = TncDevice->Talk(),
                           .transmitting = TncDevice->Transmitting(),
                           .band = CurrentBandIndex(Settings),
                           .polarity = TncDevice->PolarityText()});
  IdleTick();
}

}  // namespace zebu
