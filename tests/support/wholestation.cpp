/*
 * Runs the logger against a scripted world that moves only while the logger waits. Each wait goes
 * through WorldTimer to World(), which lets the second station work, runs the happenings that are
 * due and moves the clock on to them. Keys and other events are queued with At() before or during
 * the run. TypeFromEntry() queues a step that reads the screen, sends a key and queues itself
 * again until the entry line is free. When nothing is left to come, World() ends the run with an
 * EndRequest.
 */
#include "support/wholestation.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/logger.h"
#include "core/failures.h"
#include "host/text.h"
#include "support/buildpaths.h"
#include "tui/ui.h"

namespace zebu {
namespace {

// The Device names here and in the second station's settings must match the names under which the
// WholeStation constructor attaches its cables.
constexpr const char* kIni =
    "[Profile]\r\nCall=W9XYZ\r\nQth=IL\r\nAge=44\r\nAdvice=False\r\nMaxQsos=10000\r\n"
    "[TNC1]\r\nType=DXP38\r\nComPort=3\r\n[COM3]\r\nDevice=modem\r\nBaudRate=9600\r\n"
    "[RADIO]\r\nType=KENWOOD\r\nComPort=4\r\nPoll=200\r\n[COM4]\r\nDevice=radio\r\nBaudRate=4800\r\n"
    "[NETWORK]\r\nStationNum=1\r\nLoop=1\r\nComportA=1\r\n[COM1]\r\nDevice=s1a\r\nBaudRate=9600\r\n"
    "[CLUSTER]\r\nComPort=FILE\r\nBeep-OK=0\r\n[Autosave]\r\nPath=BACKUP\r\n";

constexpr const char* kSecondIni =
    "[Profile]\r\nCall=W9XYZ\r\nQth=IL\r\n"
    "[NETWORK]\r\nStationNum=2\r\nLoop=1\r\nComportA=1\r\n[COM1]\r\nDevice=s2a\r\nBaudRate=9600\r\n";

// Lets the settings file be on the disk before the initializer list goes on to the members that
// read it.
FakeFileSystem& WithSecondIni(FakeFileSystem& disk) {
  disk.SetFile("ZEBU.INI", kSecondIni);
  return disk;
}

}  // namespace

// The world goes first, so that a key it types is already there when the base class looks for
// news. A wait at a new time sets the count back to 0; after that, the 100,001st further wait at
// the same time throws.
void WorldTimer::WaitForNews(Instant deadline) {
  if (world_) world_(deadline);
  FakeTimer::WaitForNews(deadline);
  if (Now() != last_wait_) {
    last_wait_ = Now();
    waits_at_last_ = 0;
  } else if (++waits_at_last_ > kMostWaitsAtOneTime) {
    throw std::logic_error("the program waits again and again without the clock moving on");
  }
}

std::string KenwoodRadio::operator()(std::string_view command) {
  if (command == "ID;") return "ID019;";
  if (command == "IF;") {
    // For 14,080,000 Hz the reply starts IF00014080000 and is 38 characters long. Index 30 lies
    // among the 24 spaces, at 13 to 36, so setting it leaves the length alone.
    std::string reply = "IF" + PadLeft(std::to_string(hz), 11, '0') + std::string(24, ' ') + ";";
    reply[30] = '0';
    return reply;
  }
  // "FA00014085000;" tunes to 14,085,000 Hz. A command too short to hold 11 digits changes
  // nothing.
  if (command.starts_with("FA") && command.size() >= 13) hz = std::stoll(std::string(command.substr(2, 11)));
  return {};
}

// Members are made in the order the class declares them: the disk before the files and settings on
// it, and the log before the network that reports to it.
SecondStation::SecondStation(WorldTimer& timer, FakeSerialPorts& ports)
    : files(WithSecondIni(disk)),
      settings(files, "ZEBU.INI"),
      clock(timer, settings),
      trace(files, clock, settings),
      com_ports(ports, settings),
      network({settings, files, clock, trace, notices, timer, com_ports}, log, 2, "SECOND.MSG") {}

// The host handed to the logger borrows the disk, terminal and other devices of host_, but has
// timer_ and cables_ in place of that host's own timer and serial ports.
WholeStation::WholeStation(std::chrono::sys_seconds start)
    : whole_host_{host_.disk, timer_, host_.terminal, cables_, host_.io_ports, host_.printer, host_.machine} {
  for (const auto& entry : std::filesystem::directory_iterator(ShareFolder())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    host_.disk.SetFile("/shipped/" + entry.path().filename().string(), bytes.str());
  }
  host_.disk.SetFile("ZEBU.INI", kIni);
  timer_.SetHostUtc(start);
  timer_.SetNews([this] { return host_.terminal.InputWaiting(); });
  timer_.SetWorld([this](Instant deadline) { World(deadline); });
  cables_.Attach("modem", std::ref(modem_wire_));
  // Passed by reference, so that a frequency set over the cable is the one a test sees in Radio().
  cables_.Attach("radio", std::ref(radio_));
  // Two one-way links close the ring: one joins the first station to the second, the other leads
  // back.
  cables_.ConnectOneWay("s1a", "s2a");
  cables_.ConnectOneWay("s2a", "s1a");
  second_ = std::make_unique<SecondStation>(timer_, cables_);
}

std::chrono::sys_seconds WholeStation::Utc() const {
  return std::chrono::floor<std::chrono::seconds>(timer_.HostUtc());
}

void WholeStation::At(Duration at, Happening happening) {
  // Happenings at the same time keep the order in which they were added, as a multimap puts equal
  // keys after those already there.
  happenings_.emplace(Instant{} + at, std::move(happening));
  last_happening_ = std::max(last_happening_, Instant{} + at);
}

void WholeStation::TypeAt(Duration at, std::string bytes) {
  At(at, [this, bytes = std::move(bytes)] { host_.terminal.Type(bytes); });
}

void WholeStation::World(Instant deadline) {
  second_->network.Idle();
  // Stops as soon as keys are waiting, so the logger reads them before the next happening comes.
  // Two strings typed for the same moment thus arrive in separate waits.
  while (!happenings_.empty() && !host_.terminal.InputWaiting()) {
    const auto first = happenings_.begin();
    if (first->first > deadline) return;
    // A happening whose time has already passed runs at once; the clock is never turned back.
    if (first->first > timer_.Now()) timer_.Advance(first->first - timer_.Now());
    // Taken off the list before it runs, because a happening may itself call At(), as
    // StepToEntry() does.
    const Happening happening = std::move(first->second);
    happenings_.erase(first);
    happening();
  }
  // Nothing more will come, and the program waits on for ever or an hour longer: the terminal hangs up.
  if (happenings_.empty() && !host_.terminal.InputWaiting() &&
      (deadline == kNever || timer_.Now() > last_happening_ + kPatience)) {
    hung_up_ = true;
    throw EndRequest();
  }
}

int WholeStation::Run() {
  hung_up_ = false;
  Terminal().SetInteractive(true);
  return RunProgram(whole_host_, [](Runtime& runtime) {
    BeginLoggerSession(runtime);
    Logger logger(runtime, {"-NOW", "RR"});
    logger.Run();
    return kExitOk;
  });
}

// The key bar is seven rows above the bottom one: row 18 of 25.
bool WholeStation::KeyboardOnAir() const {
  return host_.terminal.Row(host_.terminal.GetSize().rows - 7).find("Kbd") != std::string::npos;
}

// A title or key bar that cannot be read counts as covered by a window. Otherwise only the rows
// between them are searched, in the first 66 columns.
bool WholeStation::WindowUp() const {
  const FakeTerminal& terminal = host_.terminal;
  const int key_bar = terminal.GetSize().rows - 7;
  if (terminal.Row(1).find("ZEBU by QZ9Y") == std::string::npos ||
      terminal.Row(key_bar).find("Que") == std::string::npos)
    return true;
  // A window's top corner over the receive window.
  for (int row = 2; row < key_bar; ++row) {
    if (terminal.Row(row).substr(0, 66).find_first_of("\xD5\xDA\xC9") != std::string::npos) return true;
  }
  return false;
}

bool WholeStation::AtEntry() const { return !WindowUp() && !KeyboardOnAir(); }

void WholeStation::TypeFromEntry(Duration at, std::string keys) {
  At(at, [this, keys = std::move(keys)] { StepToEntry(keys, 0); });
}

// Sends at most one key for each look at the screen. The quit question is tested before the edit
// screen, so it is answered even when that screen still shows behind it. Tries 0 to 39 each send a
// key, and the next one throws, after 8 seconds on the fake clock.
void WholeStation::StepToEntry(std::string keys, int tries) {
  if (AtEntry()) return host_.terminal.Type(typed::Alt('w') + keys);
  if (tries == 40) throw std::logic_error("no way back to the entry line");
  if (Shows("Quit anyway?")) {
    host_.terminal.Type("y");
  } else if (Shows("Edit QSO Information") && tries % 2 == 1) {
    // F4 leaves the Edit QSO screen; the Esc before closes its search box or cancels a change.
    host_.terminal.Type(typed::F(4));
  } else if (!WindowUp() && KeyboardOnAir() && tries % 2 == 1) {
    host_.terminal.Type(typed::Alt('k'));
  } else {
    host_.terminal.Type(typed::kEsc);
  }
  // At() counts from the start of the clock, hence the subtraction. World() runs nothing while
  // input is waiting, so the next look comes only after the logger has taken this key.
  At(timer_.Now() - Instant{} + std::chrono::milliseconds(200),
     [this, keys = std::move(keys), tries] { StepToEntry(keys, tries + 1); });
}

bool WholeStation::Shows(std::string_view text) const { return ScreenText().find(text) != std::string::npos; }

// The line feed after each row keeps Shows() from finding a text that runs from one row into the
// next.
std::string WholeStation::ScreenText() const {
  std::string text;
  for (const std::string& row : Screen()) text += row + "\n";
  return text;
}

namespace typed {

// The number indexes the table directly and must be from 1 to 10; F(4) takes the entry at index 3.
std::string F(int number) {
  static const char* const kKeys[] = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~",
                                      "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"};
  return kKeys[number - 1];
}

// Sends a press, ending in M, and then a release, ending in m. The column goes before the row:
// Click(5, 10) sends 0;10;5 both times.
std::string Click(int row, int column, bool right) {
  const std::string where =
      std::to_string(right ? 2 : 0) + ";" + std::to_string(column) + ";" + std::to_string(row);
  return "\x1b[<" + where + "M\x1b[<" + where + "m";
}

}  // namespace typed

}  // namespace zebu
