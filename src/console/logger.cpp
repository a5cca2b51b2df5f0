/*
 * Runs a contest session at the console. The constructor sets up the screen parts and StartUp then
 * builds the device, the contest, the entry rows and the operating aids, each from the ones before
 * it. Run lets the entry form collect keys through IdlePoll, which does the clock, station, band,
 * backup and receive work between keys; when the form returns a command, DoCommand carries it out.
 * Row 0 of the recent contacts is the contact being entered, and the sender, queue, catcher and
 * QTC screens all work on it. Stored follows up a contact that has gone into the log.
 */
#include "console/logger.h"

#include <fmt/core.h>

#include "console/callpicks.h"
#include "console/editqso.h"
#include "console/keyhelp.h"
#include "console/notes.h"
#include "console/worksheet.h"
#include "contest/base/factory.h"
#include "contest/base/fkeys.h"
#include "contest/mults/districts.h"
#include "contest/windows/botwin.h"
#include "contest/windows/checksheets.h"
#include "contest/windows/countryscreens.h"
#include "contest/windows/ratewin.h"
#include "contest/windows/topwin.h"
#include "core/beep.h"
#include "core/currentband.h"
#include "core/failures.h"
#include "core/helpers.h"
#include "core/product.h"
#include "host/text.h"
#include "station/tnc/factory.h"
#include "tui/picklist.h"

namespace zebu {
namespace {

constexpr int kLowMemoryKb = 20;
// Also the interval of the band poll when there is no radio device.
constexpr Ticks kClockPeriod{18};
// Field 2 of row 0 is the call: where the operator starts each contact.
constexpr int kCallField = 2;

// F1..F10, Shift-F1..Shift-F10 and the worked-before buffer.
bool IsMessageBuffer(Command command) {
  // The ranges include both ends: 7 + 1 + 3 + 10 codes make the 21 buffers. The same numbers go to
  // SendBuffer, so renumbering Command means changing these ranges and the literal 47 and 48
  // further down.
  const int code = static_cast<int>(command);
  return (code >= 46 && code <= 52) || code == 77 || (code >= 83 && code <= 85) ||
         (code >= 93 && code <= 102);
}

// While the keyboard's characters go to the modem, only the message buffers, the keys for the contact at
// hand, the queue, the bands, Esc, the talk controls, key help and the menu act.
bool ServedOnAir(Command command) {
  if (IsMessageBuffer(command)) return true;
  // Run drops an unlisted command while on the air, so a new command that must work there needs a
  // case here.
  switch (command) {
    case Command::TncSetup:
    case Command::KeyHelp:
    case Command::ToggleTransmit:
    case Command::AddNote:
    case Command::TakeCaughtCall:
    case Command::QueueUp:
    case Command::QueueDown:
    case Command::CallAndExchange:
    case Command::WipeQso:
    case Command::CallsignCheck:
    case Command::EditFunctionKeys:
    case Command::CountryCheck:
    case Command::BandDown:
    case Command::BandUp:
    case Command::ShowQueue:
    case Command::Menu:
    case Command::LogQso:
    case Command::ConfirmAndLog:
    case Command::Escape: return true;
    default: return false;
  }
}

}  // namespace

void BeginLoggerSession(Runtime& runtime) {
  runtime.trace.TraceLine("First ZEBU Instruction Executed at: " +
                          FormatTime("hh:mm:ss", runtime.clock.LocalSeconds()));
  runtime.BeginSession();
}

// Called from the constructor's initialiser list, so it works from its arguments and touches no
// other member. The colours are set first because the file picker may open while the command line
// is parsed.
CommandLine Logger::ReadCommandLine(Runtime& runtime, TAttrSet& screen_attrs, const Arguments& arguments) {
  runtime.ui.SetColours(screen_attrs.Colours());
  ClampAutoCr(runtime.settings, runtime.ui.ScreenSize().columns);
  return ParseCommandLine(runtime, arguments, [&runtime, &screen_attrs] {
    // The logs of the station folder, below the question, from row 3 to the bottom.
    const Palette& colours = screen_attrs.Colours();
    // Leaving the picker without a choice gives the parser an empty name.
    return PickFile(runtime.ui, runtime.files, WaitForKeys(runtime.ui),
                    {.place =
                         [](Size screen) {
                           return Rect{1, 3, 40, screen.rows};
                         },
                     .title = "Work sheets",
                     .colours = PickColours{colours.window, colours.frame, colours.header, colours.highlight,
                                            colours.highlight}},
                    ".", "*.BIN")
        .value_or("");
  });
}

// Members are initialised in the order in which the class declares them, whatever the order here.
// That order has to keep ScreenAttrs ahead of command_line_, command_line_ ahead of RxWin, whose
// file name comes from it, and both windows ahead of notices_.
Logger::Logger(Runtime& runtime, const Arguments& arguments)
    : runtime_(runtime),
      ui_(runtime.ui),
      Settings(runtime.settings),
      UtcClock(runtime.clock),
      ScreenAttrs(runtime.settings),
      command_line_(ReadCommandLine(runtime, ScreenAttrs, arguments)),
      RxWin(runtime.ui, runtime.files, Settings, command_line_.log_base_name + ".AIR"),
      main_screen_(runtime.ui, RxWin),
      MsgWin(runtime.ui, Settings),
      notices_(runtime.ui, runtime.trace, RxWin, MsgWin),
      com_ports_(runtime.host.serial_ports, Settings) {
  // The device does not exist yet and may be replaced later, so the window gets a function that
  // looks it up at each use. It yields null while there is no device.
  RxWin.SetDevice([this]() -> const TTnc* { return TncDevice.get(); });
  StartUp();
  // From here on a setting that cannot be saved is told, and the contest goes on. It is set last, so that
  // no failed start leaves it behind.
  Settings.OnWriteFailure([this](const IoError& error) { notices_.IoFailed(error); });
}

// A destructor is noexcept by default, so an exception that got out would end the program through
// std::terminate; hence the two try blocks. The row being edited is dealt with first, while the
// contest and its log still exist.
Logger::~Logger() {
  // After a disk error the log may have been given up; nothing may throw on the way out.
  try {
    if (RecentQsos) RecentQsos->EditCheck();
  } catch (const std::exception& error) {
    runtime_.trace.TraceLine(fmt::format("Closing: the row being edited was not stored: {}", error.what()));
  }
  // The backups and the entry rows were built on the contest and its log, so they go before
  // CurrentContest.
  backups_.reset();
  RecentQsos.reset();
  TncDevice.reset();
  ClusterTerminal.reset();
  StationNet.reset();
  RadioDevice.reset();
  CurrentContest.reset();
  // The handler captures this object and uses notices_, so it must not stay behind in the
  // settings. A failure to save the colours goes to the trace instead.
  Settings.OnWriteFailure(nullptr);
  try {
    ScreenAttrs.Save();
  } catch (const IoError& error) {
    runtime_.trace.TraceLine(fmt::format("Closing: the colours were not saved: {}", error.what()));
  }
  runtime_.trace.TraceLine("---------- Session Ends ----------");
}

// The order matters. The key map depends on ContestNumber, the entry rows need the key map and the
// contest, and the operating aids need row 0 and the dupe table. DrawKeyBar needs the device.
void Logger::StartUp() {
  const std::string& log_name = command_line_.log_base_name;
  // A contest number found for the log wins over the one in the settings, so an existing log
  // reopens under its own contest.
  ContestNumber = LogContestNumber(runtime_.files, log_name)
                      .value_or(ContestNumberOf(Settings.GetString("Contest", "CURRENT")));
  // -NOW stands for the start-up sheet accepted as it is: a later Esc on the sheet only cancels its changes.
  if (command_line_.no_work_sheet)
    work_sheet_done_ = true;
  else
    ShowWorkSheet();
  CreateDevice();
  RxWin.HighlightOff();

  BuildKeyMap();
  // Asked before the contest is built, so the answer tells how the folder stood before the contest
  // could touch it.
  const bool new_log = !runtime_.files.Exists(log_name + ".BIN");
  CurrentContest = ContestFactory({.settings = Settings,
                                   .files = runtime_.files,
                                   .clock = UtcClock,
                                   .trace = runtime_.trace,
                                   .notices = notices_,
                                   .ui = ui_,
                                   .events = *this,
                                   .serials = SerialNumbers,
                                   .log_base_name = log_name,
                                   .printer = &runtime_.host.printer},
                                  ContestNumber);
  if (!CurrentContest) {
    throw ProgramExit(kExitFailure, fmt::format("ZEBU: the rules of the {} are not built into this version.",
                                                Trim(InfoOf(ContestNumber)->name)));
  }
  // F1 stands for the whole set: an existing log keeps its key texts while F1 holds one, and an
  // empty F1 brings the reset again at the next start.
  if (new_log || Settings.GetRaw("F1", "FKEYS").empty()) {
    FunctionKeyTexts texts;
    ResetFunctionKeys(runtime_.files, Settings, notices_, CurrentContest->ContestId(), texts);
  }
  RecentQsos = std::make_unique<TRecentQsos>(
      ui_, main_screen_.EntryArea(), key_map_, *CurrentContest, Settings,
      TRecentQsos::Hooks{.call_exit = [this](Field& field) { return CallFieldExit(field); },
                         .exchange_exit = [this](Field& field) { ExchangeFieldExit(field); }});
  // The form draws its keys from IdlePoll, which is what keeps the clock, the receiver and the
  // station going while the operator types or pauses.
  RecentQsos->EntryForm().SetKeyHook([this] { return IdlePoll(); });
  CreateOperatingAids();
  SetOwnCall();

  RxWin.PutString(fmt::format("\rMemory allocated for {} QSOs.", CurrentContest->Dupes().Capacity()));
  RxWin.PutString("\rLoading " + log_name + ".BIN");
  const int loaded = CurrentContest->LoadData();
  RxWin.PutString(fmt::format("\r{} QSOs loaded.", loaded));
  TellUnreadableRecords();
  RecentQsos->LoadLast();
  backups_ = std::make_unique<LogBackups>(ui_, runtime_.files, Settings, runtime_.trace, notices_,
                                          CurrentContest->Log(), log_name);
  word_capture_ = std::make_unique<WordCapture>(*CurrentContest, Settings, runtime_.trace);
  CreateStation();
  SetMyInformation(ui_, Settings);

  runtime_.trace.TraceLine(fmt::format("Exact Version: {}", kVersionText));
  // Bytes to whole kilobytes, rounded down: 20479 bytes give 19 and the warning, 20480 give 20 and
  // none.
  const int64_t free_kb = runtime_.host.machine.FreeMemory() / 1024;
  RxWin.PutString(fmt::format("\r\nFree memory: {}K", free_kb));
  if (free_kb < kLowMemoryKb) {
    RxWin.PutString("\r\nMemory is very low! You may have trouble executing the program.");
    TripleBeep(ui_, Settings);
  }
  RxWin.PutString("\r\nReady\r\n");
  RecentQsos->EntryForm().SetCurrentField(kCallField);
  // Both are due at once, so the first idle pass draws the clock and polls the band without
  // waiting a period.
  clock_due_ = band_due_ = ui_.Now();
  DrawKeyBar();
}

// Contacts that cannot be read are kept in the data file, but the operator must know that they are missing
// from the score and the dupe table.
void Logger::TellUnreadableRecords() {
  const std::vector<int32_t> unreadable = CurrentContest->Log().UnreadableRecords();
  if (unreadable.empty()) return;
  RxWin.PutString("\r" + UnreadableNote(unreadable));
  std::vector<std::string> numbers;
  for (const int32_t number : unreadable) numbers.push_back(std::to_string(number));
  runtime_.trace.TraceLine(fmt::format("LoadData: records of {}.BIN that could not be read: {}",
                                       command_line_.log_base_name, Join(numbers, ", ")));
}

void Logger::ShowWorkSheet() {
  // The fourth argument is false at the first start, when no sheet has been accepted and no
  // contest exists, and true from then on.
  const WorkSheetResult result =
      WorkSheet(ui_, Settings, ContestNumber, work_sheet_done_ || CurrentContest != nullptr,
                command_line_.log_base_name);
  if (result == WorkSheetResult::Cancelled) {
    // Esc ends the program only at the start; once the contest runs, it cancels the changes.
    if (!CurrentContest) throw ProgramExit(kExitOk, fmt::format("{}\n<esc> pressed", BannerText()));
    MsgWin.Show("<esc> Pressed, changes cancelled");
    return;
  }
  MsgWin.Clear();
  work_sheet_done_ = true;
  // At start-up there is no device yet and StartUp makes it after the sheet. Later, a unit of
  // unchanged kind keeps running. The reset is also needed because CreateDevice returns at once
  // while a device exists.
  if (TncDevice && TncKindOf(Settings.GetString("Type", "TNC1", "NONE")) != device_kind_) {
    // The old unit is unkeyed and shut down before the new one starts on the same port. Everything that
    // sends asks for TncDevice at each use, so nothing reaches the old one after this.
    TncDevice.reset();
    CreateDevice();
  }
}

// Built in order of need: the queue takes the contest link, the catcher takes the queue, and the
// automatic CQ and the QTC screens take the sender. RecentQsos and CurrentContest must exist by
// now. What can change during the session, such as the device or the last contact, is passed as a
// function and read at the moment of use.
void Logger::CreateOperatingAids() {
  TQsoRecord& row0 = RecentQsos->Row0();
  contest_link_ = std::make_unique<TContestLink>(*CurrentContest);
  sender_ = std::make_unique<TMessageSender>(
      MacroEnvironment{.settings = Settings,
                       .clock = UtcClock,
                       .serials = SerialNumbers,
                       .tnc = [this]() -> TTnc& { return *TncDevice; },
                       .ui = ui_,
                       .notices = notices_,
                       .dupes = &CurrentContest->Dupes(),
                       .friends = CurrentContest->FriendFile(),
                       .last_qso = [this] { return LastQso; },
                       .qso_count = [this] { return CurrentContest->QsoCount(); },
                       .serial_taken = [this](Band band, int serial) { SerialTaken(band, serial); }});
  CallQueue = std::make_unique<TCallQueue>(
      ui_, *contest_link_, row0, [this](Command command) { SendBuffer(static_cast<int>(command)); });
  catcher_ = std::make_unique<TCallCatcher>(
      Settings, ui_, RxWin, *contest_link_, *CallQueue, row0,
      CatchHooks{.show_worked_before = [this](std::string_view call) { CurrentContest->TopWin().Show(call); },
                 // A caught call with the exchange of the entry line, whose year the SCC counts.
                 .show_multiplier =
                     [this](std::string_view call, std::string_view qth) {
                       // A copy, so that showing the caught call leaves the operator's own entry
                       // as it was typed.
                       TQsoRecord entry = RecentQsos->Row0();
                       entry.Call = std::string(call);
                       entry.RecdQth = Cut(qth, kQthLength);
                       CurrentContest->BotWin().Show(entry);
                     },
                 .in_master_list =
                     [this](std::string_view call) { return CurrentContest->MasterList().Contains(call); }});
  AutoCq = std::make_unique<TAutoCq>(ui_, MsgWin, *sender_);
  // The screens wait through QtcPoll instead of IdlePoll, so the band poll, the automatic CQ and
  // the call catcher rest while a QTC is handled.
  qtc_screens_ = std::make_unique<ConsoleQtcScreens>(
      QtcScreenEnvironment{.ui = ui_,
                           .keys = key_map_,
                           .rebuild_keys = [this] { BuildKeyMap(); },
                           .wait = [this] { return QtcPoll(); },
                           .settings = Settings,
                           .tnc = [this]() -> TTnc& { return *TncDevice; },
                           .sender = *sender_,
                           .row0 = row0,
                           .notices = notices_,
                           .receive_area = [this] { return RxWin.Win().Bounds(); },
                           .add_note = [this] { AddNote(); }});
}

// Does nothing when a device exists. device_kind_ records what was built, for ShowWorkSheet to
// compare with the setting later.
void Logger::CreateDevice() {
  if (TncDevice) return;
  device_kind_ = TncKindOf(Settings.GetString("Type", "TNC1", "NONE"));
  TncDevice = CreateTnc({.settings = Settings,
                         .files = runtime_.files,
                         .clock = UtcClock,
                         .trace = runtime_.trace,
                         .notices = notices_,
                         .ui = ui_,
                         .timer = runtime_.host.timer,
                         .com_ports = com_ports_,
                         .io_ports = runtime_.host.io_ports,
                         .no_setup = command_line_.no_work_sheet,
                         .stop_auto_cq = [this] {
                           // The first device is made before AutoCq exists, so the pointer has to
                           // be tested.
                           if (AutoCq) AutoCq->Stop();
                         }});
  main_screen_.MakeDeviceArea(TncDevice->HasTuningDisplay());
  TncDevice->DrawDisplayLabels(main_screen_.DeviceArea());
}

// Works out the operator's own continent, prefix and call area from the call in the settings. With
// no call nothing is touched, and an unknown country or district leaves the values held before.
void Logger::SetOwnCall() {
  const std::string own_call = Trim(Settings.GetString("Call", "Profile"));
  if (own_call.empty()) return;
  TQsoRecord scratch;
  scratch.Call = Cut(own_call, kCallLength);
  CCountry& countries = CurrentContest->Countries();
  // Lookup sets the country that Current() returns, so the two assignments must follow it.
  // ClearCurrent at the end keeps the own country from standing as the one last looked up.
  if (countries.Lookup(scratch) != kUnknownCountry) {
    OwnContinent = countries.Current().Continent;
    OwnPrefix = Trim(countries.Current().MainPrefix);
  }
  countries.SetOwnContinent(OwnContinent);
  const int area = DistrictOf(Settings.GetString("Call", "Profile"), CCountry::ReduceCall);
  if (area != kNoDistrict) OwnCallArea = area;
  countries.ClearCurrent();
}

// Starts again from the editing table, so calling it twice piles nothing up and temporary bindings
// disappear. The table is assigned in place: whoever holds a reference to key_map_ sees the new
// keys.
void Logger::BuildKeyMap() {
  key_map_ = KeyTable::Editing();
  for (const auto& [command, key] : DefaultCommandKeys()) key_map_.Bind(command, ui_.Remapped(key));
  if (ContestNumber == Contest::Wae) {
    for (const auto& [command, key] : WaeCommandKeys()) key_map_.Bind(command, ui_.Remapped(key));
  }
}

void Logger::Run() {
  Form& form = RecentQsos->EntryForm();
  while (!ExitRequested) {
    // The menu can switch it.
    const bool space_tab = Settings.GetBool("SpaceTab", "PROFILE", false);
    Editing = true;
    // Space moves to the next field in the entry form alone. It is unbound before the command
    // runs, since other screens share key_map_, and the setting is read once a round so that the
    // two calls match.
    if (space_tab) key_map_.Bind(EditCommand::NextField, keys::Space);
    const int command = form.Run();
    if (space_tab) key_map_.Unbind(keys::Space);
    RecentQsos->EditCheck();
    // From here ClockTick leaves row 0 alone, so its time stands still while a command works on
    // it.
    Editing = false;
    // Whatever key ended the form also ends an automatic CQ.
    AutoCq->Stop();
    const bool on_air = TncDevice->Talk() || TncDevice->Transmitting();
    // Results outside 33 to 132 are not commands for DoCommand; they simply start another round of
    // the form.
    if (command >= 33 && command <= 132 && (!on_air || ServedOnAir(static_cast<Command>(command))))
      DoCommand(static_cast<Command>(command));
    DrawKeyBar();
  }
}

// The band is not polled while the transmitter is keyed, so its time does not wake the wait then.
Instant Logger::NextDeadline() const {
  // With the clock due in 5 ticks, the band in 9 and the device in 2, the wait ends after 2.
  const Instant band_due = TncDevice->Transmitting() ? kNever : band_due_;
  return std::min({clock_due_, band_due, TncDevice->NextPoll()});
}

// Gives the form its next key and does the background work while there is none. A key is looked
// for first in each pass, so it waits for one round of that work at most.
KeyEvent Logger::IdlePoll() {
  for (;;) {
    if (const std::optional<KeyWord> key = ui_.PollKey()) {
      // Typing to the modem: a key with a character goes on the air, not into the entry. The key of Esc
      // (command 82) is the way off the air, so it goes to the dispatcher and never to the unit.
      const bool stops = key_map_.CommandOf(*key) == static_cast<EditCommand>(Command::Escape);
      // Keys without a character, such as the function keys, pass on to the form even on the air.
      // A sent character goes straight back to look for the next key, ahead of the background
      // work.
      if ((TncDevice->Talk() || TncDevice->Transmitting()) && CharOf(*key) != 0 && !stops) {
        TncDevice->SendKey(CharOf(*key));
        continue;
      }
      return {*key, IsClick(*key) ? ui_.ClickedAt() : Point{}};
    }
    ClockTick();
    const bool more = PollStation();
    // Band, backup, automatic CQ, tuning display and message ageing wait until the transmitter is
    // off. Talk without transmission does not hold them up, and receiving goes on in either case.
    if (!TncDevice->Transmitting()) {
      BandPoll();
      backups_->AutoSaveCheck(TncDevice->Transmitting(), UtcClock.Local());
      AutoCq->Tick(RecentQsos->Row0());
      if (TncDevice->HasTuningDisplay()) TncDevice->DrawTuningDisplay(main_screen_.DeviceArea());
      MsgWin.Age();
    }
    ReceiveOne();
    // When PollStation reports more to do, the loop turns again at once instead of sleeping.
    if (!more) ui_.Idle(NextDeadline());
  }
}

// The wait for the QTC screens. Unlike IdlePoll it hands over each key, even on the air, and
// leaves it to the screen what is sent.
KeyEvent Logger::QtcPoll() {
  for (;;) {
    if (const std::optional<KeyWord> key = ui_.PollKey())
      return {*key, IsClick(*key) ? ui_.ClickedAt() : Point{}};
    ClockTick();
    // Only into the window: a call in a QTC line is no call to catch, queue or announce.
    if (!RxWin.ViewOpen()) {
      while (!ui_.KeyWaiting()) {
        const std::optional<char> ch = TncDevice->GetChar();
        if (!ch) break;
        RxWin.PutChar(*ch);
      }
    }
    if (!ui_.KeyWaiting()) ui_.Idle(NextDeadline());
  }
}

void Logger::ClockTick() {
  if (ui_.Now() < clock_due_) return;
  // Counted from now and not from the missed deadline, so a late tick is not made up by a burst of
  // others.
  clock_due_ = ui_.Now() + kClockPeriod;
  main_screen_.DrawClock(UtcClock.UtcTimeText());
  // The clock on the screen runs on during commands; the entry row and the rate window are updated
  // only while the form is active.
  if (!Editing) return;
  RecentQsos->Row0().Time = UtcClock.UtcSeconds();
  RecentQsos->EditCheck();
  RecentQsos->Redraw();
  CurrentContest->RateWin().Tick();
}

void Logger::BandPoll() {
  if (ui_.Now() < band_due_) return;
  // A radio sets its own polling interval. Without one the band comes from the settings, and a
  // change there shows within a clock period.
  band_due_ = ui_.Now() + (RadioDevice ? Duration(RadioDevice->PollTicks()) : Duration(kClockPeriod));
  const Band band = RadioDevice ? RadioDevice->GetBand() : CurrentBandIndex(Settings);
  if (RecentQsos->Row0().Band != band) {
    RecentQsos->Row0().Band = band;
    RecentQsos->Redraw();
  }
  DrawKeyBar();
}

// Everything that has arrived, as long as no key waits: a key must never queue behind received text.
void Logger::ReceiveOne() {
  // While the operator looks back through old text nothing is fetched from the device, so no new
  // text disturbs the view and no call is caught.
  if (RxWin.ViewOpen()) return;
  while (!ui_.KeyWaiting()) {
    const std::optional<char> ch = TncDevice->GetChar();
    if (!ch) return;
    RxWin.PutChar(*ch);
    catcher_->CatchCall(*ch);
  }
}

void Logger::DoCommand(Command command) {
  if (IsMessageBuffer(command)) return SendBuffer(static_cast<int>(command));
  // Has to come before the switch, whose cases for the same two commands go through LogBusy.
  if (TncDevice->Talk() || TncDevice->Transmitting()) {
    // The station network is not asked to wait: the operator is on the air.
    if (command == Command::LogQso) return LogRow0();
    // Buffer 48 goes first, so that its text is made from row 0 before logging touches the row.
    if (command == Command::ConfirmAndLog) return SendBuffer(48), LogRow0();
  }
  switch (command) {
    case Command::Exit:
    case Command::ExitToo: ExitRequested = MsgWin.Confirm("Exit to DOS (Y/N) ?"); break;
    case Command::WorkSheet: ShowWorkSheet(); break;
    case Command::SetMyInformation: SetMyInformation(ui_, Settings); break;
    case Command::LogQso: LogBusy(false); break;
    case Command::ConfirmAndLog: LogBusy(true); break;
    case Command::CallAndExchange: CallAndExchange(); break;
    case Command::TakeCaughtCall: catcher_->TakeCaughtCall(catcher_->LastCaughtCall()); break;
    case Command::QueueUp: CallQueue->Step(true); break;
    case Command::QueueDown: CallQueue->Step(false); break;
    case Command::ShowQueue: CallQueue->Show(); break;
    case Command::BandUp:
    case Command::BandDown:
      BandStep(command == Command::BandUp, RecentQsos->Row0(), Settings, [this](Band band) {
        if (RadioDevice) RadioDevice->SetFrequency(RadioDevice->BandHz(band));
      });
      // Makes the band poll due at once, so row 0 and the key bar follow the step without waiting
      // out the interval.
      band_due_ = ui_.Now();
      break;
    case Command::SimilarCalls:
    case Command::CtrlF3:
      TakeCall(SimilarCalls(ui_, WaitForKeys(ui_), CurrentContest->Dupes(), RecentQsos->Row0()));
      break;
    case Command::SuperCheckPartial:
      TakeCall(SuperCheckPartial(ui_, WaitForKeys(ui_), CurrentContest->Dupes(),
                                 &CurrentContest->MasterList(), RecentQsos->Row0()));
      break;
    case Command::CallsignCheck: CallsignCheck(ui_, *CurrentContest, RecentQsos->Row0()); break;
    case Command::WipeQso: WipeQso(); break;
    case Command::Escape:
      TncDevice->StopTransmit();
      RxWin.CloseScrollBack();
      RecentQsos->EntryForm().SetCurrentField(kCallField);
      break;
    case Command::ScrollBack: RxWin.ScrollBack(true); break;
    case Command::ScrollForward: RxWin.ScrollBack(false); break;
    case Command::ToggleTransmit: TncDevice->ToggleTransmit(); break;
    case Command::ForceLetters: TncDevice->ForceLetters(); break;
    case Command::ForceFigures: TncDevice->ForceFigures(); break;
    case Command::TogglePolarity: TncDevice->ToggleNormal(); break;
    case Command::TncSetup: TncDevice->Configure(); break;
    case Command::ScoreSummary: CurrentContest->ShowScoreSummary(); break;
    case Command::MultSheet: CurrentContest->ShowMultSheet(); break;
    case Command::ZoneMap:
      // A contest without zones has no list, and the command then does nothing.
      if (const TZoneList* zones = CurrentContest->ZoneList())
        ShowZoneMap(ui_, *zones, RecentQsos->Row0().Band);
      break;
    case Command::DistrictSheet:
      if (CurrentContest->Districts().w != nullptr)
        ShowDistrictSheet(ui_, CurrentContest->Number(), CurrentContest->Districts());
      break;
    case Command::CountryCheckSheet: ShowCheckSheet(ui_, CurrentContest->Countries()); break;
    case Command::DxccStatus: ShowDxccStatus(ui_, CurrentContest->Countries()); break;
    case Command::AllCodes: ShowAllCodes(ui_, CurrentContest->Countries()); break;
    case Command::CountryCheck:
      CountryCheck(ui_, notices_, CurrentContest->Countries(), RecentQsos->Row0());
      break;
    case Command::KeyHelp: KeyHelp(ui_, PlainKeys(), *CurrentContest); break;
    case Command::AddNote: AddNote(); break;
    case Command::EditQso: EditQso(); break;
    case Command::LeftClick:
    case Command::RightClick:
      // The click ended the form, so its position is asked from the form, which got it from
      // IdlePoll together with the key.
      MouseCommand(command == Command::LeftClick ? keys::LeftClick : keys::RightClick,
                   RecentQsos->EntryForm().ClickedAt());
      break;
    case Command::Menu: MenuCommand(); break;
    case Command::ShowAvailableQtcs: CurrentContest->ShowAvailableQtcs(Trim(RecentQsos->Row0().Call)); break;
    case Command::SendQtc:
      CurrentContest->SendQtc(Trim(RecentQsos->Row0().Call), RecentQsos->Row0().Band, *qtc_screens_);
      RecentQsos->Redraw();
      break;
    case Command::ReceiveQtc:
      CurrentContest->ReceiveQtc(Trim(RecentQsos->Row0().Call), RecentQsos->Row0().Band, *qtc_screens_);
      RecentQsos->Redraw();
      break;
    case Command::EditFunctionKeys: {
      FunctionKeyTexts texts = LoadFunctionKeys(Settings);
      EditFunctionKeys(ui_, key_map_, Settings, texts);
      break;
    }
    default: StationCommand(command); break;
  }
}

void Logger::LogRow0() {
  TQsoRecord& row0 = RecentQsos->Row0();
  CurrentContest->LogQso(row0);
  RecentQsos->Redraw();
}

void Logger::WipeQso() {
  TQsoRecord& row0 = RecentQsos->Row0();
  // The serial is kept across the wipe because it may already have been given out: if row 0 held
  // 57, the next contact uses 57 and leaves no gap. row0 is a reference, so the number is written
  // back into the cleared row.
  const uint16_t serial = row0.SentSerial;
  RecentQsos->ClearRow0();
  row0.SentSerial = serial;
  sender_->ClearTimeStamp();
  RecentQsos->EntryForm().SetCurrentField(kCallField);
  RecentQsos->Redraw();
}

void Logger::SendBuffer(int code) {
  sender_->SendBuffer(code, RecentQsos->Row0());
  RecentQsos->Redraw();
}

void Logger::CallAndExchange() {
  TQsoRecord& row0 = RecentQsos->Row0();
  // A typed call wins over a caught one. This must come before the buffer is sent, since the
  // sender reads row 0.
  if (Trim(row0.Call).empty()) row0.Call = catcher_->LastCaughtCall();
  SendBuffer(47);
  CurrentContest->TopWin().Show(row0.Call);
  CurrentContest->BotWin().Show(row0);
}

void Logger::TakeCall(std::optional<std::string> call) {
  // No value means that nothing was picked, and row 0 stays as it is.
  if (!call) return;
  TQsoRecord& row0 = RecentQsos->Row0();
  CurrentContest->CallEntered(*call, row0);
  RecentQsos->Redraw();
}

// Handles the text when the cursor leaves the call field. Rows other than 0 are earlier contacts
// and pass untouched. In row 0 the text is tried as a keyword first and then taken as a call; the
// result is false only after a keyword.
bool Logger::CallFieldExit(Field& field) {
  if (RecentQsos->CurrentRow() != 0) return true;
  // Stopped before the keywords are tried; the other way round, an RPT just typed would be
  // cancelled at once.
  AutoCq->Stop();
  std::string text = field.Text();
  TQsoRecord& row0 = RecentQsos->Row0();
  if (DoCallCommand(text, Settings, Keywords())) {
    // A keyword is no contact: row 0 starts afresh, but a serial already given out stays with it.
    const uint16_t serial = row0.SentSerial;
    RecentQsos->ClearRow0();
    row0.SentSerial = serial;
    sender_->ClearTimeStamp();
    field.SetText("");
    RecentQsos->Redraw();
    return false;
  }
  text = Cut(Trim(text), kCallLength);
  // A clicked call left as it was has been looked up and checked for a dupe already; it is only entered.
  const bool clicked = !ClickedCall.empty() && text == ClickedCall;
  // Cleared even for an empty field, so one click spares one check and a later entry of the same
  // call is tested again.
  ClickedCall.clear();
  if (text.empty()) return true;
  row0.Call = text;
  // The check gives a warning and no more: the call is entered in any case. PutMsgs switches off
  // both texts.
  if (!clicked && Settings.GetBool("PutMsgs", "Profile", true)) {
    // The Sprint allows a call again after three others; every other contest refuses a dupe on the band.
    if (CurrentContest->ContestId() == "SPRI") {
      if (!CurrentContest->CallAllowed(row0)) RxWin.PutString("\x07\x19-Not yet\x1A");
    } else if (CurrentContest->Dupes().WorkedOnBand(text, row0.Band)) {
      RxWin.PutString("\x07\x19-DUPE \x1A");
    }
  }
  CurrentContest->CallEntered(text, row0);
  // The field is filled from row 0, so a change that CallEntered makes to the call reaches the
  // screen.
  field.SetText(row0.Call);
  RecentQsos->Redraw();
  CurrentContest->TopWin().Show(row0.Call);
  CurrentContest->BotWin().Show(row0);
  return true;
}

void Logger::EditQso() {
  // The rows are loaded again after the editor closes, so the band being worked is saved here and
  // put back afterwards.
  const Band band = RecentQsos->Row0().Band;
  EditQsoScreen(ui_, key_map_, PlainKeys(), *CurrentContest).Run();
  RecentQsos->LoadLast();
  RecentQsos->Row0().Band = band;
  RecentQsos->Redraw();
}

void Logger::AddNote() {
  zebu::AddNote(MsgWin, runtime_.files, UtcClock, runtime_.trace, command_line_.log_base_name + ".NOT",
                RecentQsos->Row0().Band);
}

void Logger::ExchangeFieldExit(Field& field) {
  if (RecentQsos->CurrentRow() != 0) return;
  TQsoRecord& row0 = RecentQsos->Row0();
  // Stored before the test for empty, so erasing the field also erases the exchange in row 0.
  row0.RecdQth = Cut(Trim(field.Text()), kQthLength);
  if (row0.RecdQth.empty()) return;
  CurrentContest->ExchangeEntered(row0);
  field.SetText(row0.RecdQth);
  RecentQsos->Redraw();
  CurrentContest->BotWin().Show(row0);
}

void Logger::DrawKeyBar() {
  // Without entry rows the band comes from the settings. The device must exist already.
  main_screen_.DrawKeyBar({.talk = TncDevice->Talk(),
                           .transmitting = TncDevice->Transmitting(),
                           .band = RecentQsos ? RecentQsos->Row0().Band : CurrentBandIndex(Settings),
                           .polarity = TncDevice->PolarityText()});
  main_screen_.DrawClock(UtcClock.UtcTimeText());
}

void Logger::Stored(const StoredQso& stored, bool from_network) {
  StationStored(stored, from_network);
  // A contact from another station only adds a row. The operator's own entry, last contact, queue
  // and caught call must not change because someone else logged.
  if (from_network) {
    RecentQsos->PushFromNetwork(stored);
    return;
  }
  RecentQsos->PushLogged(stored);
  // The message sender reads this through its last_qso function, so later messages can refer to
  // the contact just logged.
  LastQso = stored.qso;
  CallQueue->Remove(stored.qso.Call);
  catcher_->ClearLastCaughtCall();
  sender_->ClearTimeStamp();
  RecentQsos->EntryForm().SetCurrentField(kCallField);
}

}  // namespace zebu
