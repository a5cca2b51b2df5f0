// The real terminal, driven in tmux: this test program runs itself again inside a tmux pane as a small
// full-screen program, and looks at the pane from outside.
#include "host/linux/linuxterminal.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "host/linux/linuxhost.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"
#include "tui/keydecoder.h"

namespace zebu {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Tells the two roles of this program apart. If the variable is set, the process is the child and
// the value is the folder where it leaves its notes; if not, the child test skips itself.
constexpr char kChildVariable[] = "ZEBU_TERMINAL_CHILD";
// Holds an escape byte followed by a colour sequence. The parent looks for the arrow glyph and a
// literal "[31m", so a terminal that passed the byte through would fail the test.
constexpr std::string_view kTitle = "ZEBU TERMINAL \x01\x1b[31m";

std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// The child: shows a frame, and notes each key until Alt-Q.
TEST(TerminalChild, ShowsAFrameAndNotesKeys) {
  const char* folder = std::getenv(kChildVariable);
  if (folder == nullptr) GTEST_SKIP() << "runs only inside the tmux test";
  {
    // The first field of this file is the process's own number. The parent needs it for reading
    // the CPU time and for sending signals, since a shell starts the child and not the parent.
    std::ifstream stat("/proc/self/stat");
    std::string pid;
    stat >> pid;
    std::ofstream(fs::path(folder) / "pid") << pid;
  }
  LinuxHost linux_host;
  Host& host = linux_host.Get();
  host.terminal.SetMode(TerminalMode::FullScreen);
  const Size size = host.terminal.GetSize();
  Frame frame{size, std::vector<Cell>(static_cast<size_t>(size.columns * size.rows)), Point{3, 5}};
  // In the attribute 0x1E the high digit 1 is the blue background and the low digit E is yellow.
  for (size_t i = 0; i < kTitle.size(); ++i) frame.cells[i] = {kTitle[i], 0x1E};
  frame.cells[static_cast<size_t>(size.columns)] = {'B', 0x8C};  // blinking light red
  host.terminal.Show(frame);
  std::ofstream keys(fs::path(folder) / "keys");
  // The endl flushes as well as ending the line. The parent reads this file while the child is
  // running, and after a fatal signal nothing would flush it.
  keys << "shown" << std::endl;
  std::string pending;
  while (!host.terminal.EndRequested()) {
    host.timer.WaitForNews(kNever);
    pending += host.terminal.TakeInput();
    // One read can bring several keys, so the input is decoded key by key, each time moving on by
    // the length that the decoder reports.
    std::string_view rest = pending;
    while (!rest.empty()) {
      const DecodedKey decoded = DecodeKey(rest, true);
      if (decoded.event)
        keys << fmt::format("{:04X}", static_cast<uint16_t>(decoded.event->key)) << std::endl;
      // Returning destroys the host, which is the ordinary way of giving the terminal back.
      if (decoded.event && decoded.event->key == keys::Alt('q')) return;
      rest.remove_prefix(decoded.length);
    }
    pending = std::string(rest);
  }
}

// Adds up fields 14 and 15 of the process's stat file, its user and system time in clock ticks.
// Fields are split at blanks, so the program's name in field 2 must not contain one. If the file
// can't be read the sum is 0.
int64_t CpuTicks(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string field;
  int64_t ticks = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stoll(field);
  }
  return ticks;
}

class TerminalInTmux : public testing::TestWithParam<std::string> {};

// Each way out must leave the terminal's settings and screen as they were.
TEST_P(TerminalInTmux, ShowsTheFrameAndLeavesTheTerminalAsItFoundIt) {
  if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "no tmux";
  const StationFolder folder("tmux");
  // The link leads to the running test program itself, so the child is the same build as the
  // parent.
  const fs::path program = fs::read_symlink("/proc/self/exe");
  const std::string& f = folder.Path();
  // The commands run one after another in one shell, so the settings are noted again even when the
  // child was killed by a signal. The core limit of 0 keeps the SEGV case from leaving a dump.
  TmuxSession tmux(
      f, fmt::format("ulimit -c 0; stty -a > {0}/before; {1}={0} {2} --gtest_filter=TerminalChild.* "
                     "2>/dev/null; stty -a > {0}/after",
                     f, kChildVariable, program.string()));
  ASSERT_TRUE(tmux.WaitFor("ZEBU TERMINAL")) << Joined(tmux.Screen());

  const std::string screen = Joined(tmux.Screen());
  EXPECT_NE(screen.find("ZEBU TERMINAL ☺←[31m"), std::string::npos) << screen;
  const std::string coloured = Joined(tmux.ScreenWithColours());
  EXPECT_NE(coloured.find("44m"), std::string::npos) << coloured;  // the blue background
  EXPECT_NE(coloured.find("5m"), std::string::npos) << coloured;   // blink

  const std::string pid = folder.Read("pid");
  // Idle, it sleeps.
  const int64_t ticks = CpuTicks(pid);
  std::this_thread::sleep_for(500ms);
  // At the common rate of 100 ticks a second, two ticks are 20 ms of the 500; a loop that polled
  // without sleeping would use about 50.
  EXPECT_LE(CpuTicks(pid) - ticks, 2);

  tmux.Send({"a"});
  tmux.Send({"C-c"});
  // Waits up to 2 s, 100 times 20 ms, until Ctrl-C has been noted. The child must have handled
  // both keys before it is ended, or a signal could overtake them.
  for (int i = 0; i < 100 && folder.Read("keys").find("2E03") == std::string::npos; ++i) {
    std::this_thread::sleep_for(20ms);
  }
  const std::string way_out = GetParam();
  if (way_out == "key") {
    tmux.Send({"M-q"});
  } else {
    std::system(fmt::format("kill -{} {}", way_out, pid).c_str());
  }
  ASSERT_TRUE(tmux.WaitForExit()) << Joined(tmux.Screen());
  EXPECT_EQ(folder.Read("after"), folder.Read("before"));
  EXPECT_EQ(Joined(tmux.Screen()).find("ZEBU TERMINAL"), std::string::npos);
  const std::string keys = folder.Read("keys");
  EXPECT_NE(keys.find("1E61"), std::string::npos) << keys;
  EXPECT_NE(keys.find("2E03"), std::string::npos) << keys;  // Ctrl-C is a key
  if (way_out == "key") {
    // Alt-Q has scan code 10 and no character, hence 1000. The child notes it before it returns;
    // the signals leave no such line.
    EXPECT_NE(keys.find("1000"), std::string::npos) << keys;
  }
}

// The values other than "key" are signal names that go straight into the kill command. SEGV stands
// for a crash, where no destructor runs.
INSTANTIATE_TEST_SUITE_P(WaysOut, TerminalInTmux, testing::Values("key", "TERM", "HUP", "SEGV"));

}  // namespace
}  // namespace zebu
