// The whole logger in the test's own process, on fakes: a disk that can fail, a terminal, a HAL modem and a
// Kenwood radio on serial cables, the cluster's spot file, and a second station on the network ring.
//
// Nothing sleeps. The world outside the program is a list of happenings at times on the fake clock; each
// time the logger waits, the clock moves on to the next happening or the logger's own deadline, whichever
// comes first. A test fills the list, starts the logger and reads the screen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "station/comports.h"
#include "station/network/network.h"
#include "support/fakefilesystem.h"
#include "support/fakeserial.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"
#include "support/recordingnotices.h"
#include "support/simhal.h"
#include "support/toolhost.h"

namespace zebu {

// A fake clock that lets the world happen while the program waits.
class WorldTimer : public FakeTimer {
 public:
  using FakeTimer::FakeTimer;
  // Called with the deadline of each wait that has no news yet.
  void SetWorld(std::function<void(Instant)> world) { world_ = std::move(world); }
  // Throws std::logic_error when the program waits this often without the clock moving on: it spins.
  void WaitForNews(Instant deadline) override;

 private:
  static constexpr int kMostWaitsAtOneTime = 100'000;
  std::function<void(Instant)> world_;
  Instant last_wait_{};
  int waits_at_last_ = 0;
};

// A Kenwood radio on the end of its cable: it reports its frequency and takes a new one.
struct KenwoodRadio {
  int64_t hz = 14'080'000;
  std::string operator()(std::string_view command);
};

// The second station's log, as its logger would keep it.
class SecondStationLog : public NetworkEvents {
 public:
  std::vector<TQsoRecord> qsos;
  void QsoArrived(const TQsoRecord& qso) override { qsos.push_back(qso); }
  void QsoEdited(const QsoIdentity&, const TQsoRecord&) override {}
  void QsoDeleted(const QsoIdentity&) override {}
  void SerialsArrived(Band, uint16_t, uint16_t) override {}
  void SerialsRequested() override {}
  Band EntryBand() const override { return Band::M40; }
};

// Another station of the same contest, two on a ring: its own settings and files, the same clock and cables.
struct SecondStation {
  SecondStation(WorldTimer& timer, FakeSerialPorts& ports);

  FakeFileSystem disk;
  Files files;
  TSettingsFile settings;
  TUtcClock clock;
  Trace trace;
  RecordingNotices notices{BoxAnswer::Esc};  // an operator who is not there leaves every box
  ComPorts com_ports;
  SecondStationLog log;
  TNetWork network;
};

class WholeStation {
 public:
  using Happening = std::function<void()>;

  // A station folder with ZEBU.INI for the Roundup on every device, the shipped files, and the fake host UTC
  // at `start`.
  explicit WholeStation(std::chrono::sys_seconds start);

  Host& WholeHost() { return whole_host_; }
  FakeFileSystem& Disk() { return host_.disk; }
  FakeTerminal& Terminal() { return host_.terminal; }
  const FakeTerminal& Terminal() const { return host_.terminal; }
  WorldTimer& Timer() { return timer_; }
  FakeSerialPorts& Cables() { return cables_; }
  KenwoodRadio& Radio() { return radio_; }
  SecondStation& Second() { return *second_; }
  // The fake clock as the host's UTC.
  std::chrono::sys_seconds Utc() const;

  // Something to happen once the fake clock reaches `at`, counted from the start.
  void At(Duration at, Happening happening);
  // Keys typed by the operator at `at`: bytes as a terminal sends them.
  void TypeAt(Duration at, std::string bytes);
  // Keys typed at `at` on an empty entry line. First the operator goes back to it from whatever is up, a key
  // at a time, looking at the screen after each: "y" when an editor asks whether to quit, Esc and F4 in turn
  // on the Edit QSO screen, Esc on any other window or prompt, and Alt-K too when the keyboard is on the air;
  // then Alt-W wipes the line.
  void TypeFromEntry(Duration at, std::string keys);
  // The main screen with no window over it and the keyboard off the air.
  bool AtEntry() const;
  bool WindowUp() const;
  bool KeyboardOnAir() const;
  // Happenings not yet come.
  size_t Pending() const { return happenings_.size(); }

  // Runs the logger on RR.BIN as the program runs it, until it ends: by Alt-Q, by an error, or when nothing
  // is left to happen and it waits for ever or an hour past the last happening, which HungUp() then tells.
  // Gives the exit code; what the program said on its way out is in Terminal().PrintedErrors().
  int Run();
  bool HungUp() const { return hung_up_; }

  // The screen as last shown, and whether some row holds the text.
  std::vector<std::string> Screen() const { return host_.terminal.Rows(); }
  bool Shows(std::string_view text) const;
  std::string ScreenText() const;

 private:
  void World(Instant deadline);
  void StepToEntry(std::string keys, int tries);

  ToolHost host_;
  WorldTimer timer_;
  FakeSerialPorts cables_;
  Host whole_host_;
  SimulatedHalUnit modem_;
  SerialHalUnit modem_wire_{modem_};
  KenwoodRadio radio_;
  std::unique_ptr<SecondStation> second_;
  static constexpr Duration kPatience = std::chrono::hours(1);
  std::multimap<Instant, Happening> happenings_;
  Instant last_happening_{};
  bool hung_up_ = false;
};

// The keys that a terminal sends.
namespace typed {
inline std::string Alt(char letter) { return std::string("\x1b") + letter; }
inline const std::string kEnter = "\r", kTab = "\t", kEsc = "\x1b", kEnd = "\x1b[F", kUp = "\x1b[A",
                         kDown = "\x1b[B", kDel = "\x1b[3~", kPgUp = "\x1b[5~", kPgDn = "\x1b[6~";
// Function keys 1 to 10.
std::string F(int number);
inline std::string Ctrl(char letter) { return std::string(1, static_cast<char>(letter & 0x1F)); }
// A left (or right) click at a place on the screen.
std::string Click(int row, int column, bool right = false);
}  // namespace typed

}  // namespace zebu
