// The built logger on a terminal, as an operator meets it.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

// Runs the built logger as a process of its own, mostly in a tmux session, and checks its screen
// text and colours, the exit question, the lock on a log, the usage text and the ending on
// SIGTERM. Keys go in through Send, and a step that depends on a screen first waits for its text
// with WaitFor. What the terminal would not keep goes to files in the test's own StationFolder and
// is read back from there.
std::string Zebu(const std::string& arguments) { return BinFolder() + "/zebu " + arguments; }

// Looks at the screen once, without waiting, and row by row, so a text broken over two rows is not
// found.
bool HasRowWith(const TmuxSession& session, const std::string& text) {
  for (const std::string& row : session.Screen()) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(Logger, ShowsTheMainScreenAndLeavesOnAltQ) {
  const StationFolder folder("main");
  TmuxSession zebu(folder.Path(), Zebu("-NOW RR"));
  ASSERT_TRUE(zebu.WaitFor("Set My Information"));
  zebu.Send({"Escape"});
  ASSERT_TRUE(zebu.WaitFor("Ready"));
  EXPECT_TRUE(zebu.Row(1).starts_with("╒══")) << zebu.Row(1);
  EXPECT_NE(zebu.Row(18).find("╡1╞╡2╞╡3╞"), std::string::npos) << zebu.Row(18);
  EXPECT_NE(zebu.Row(18).find("╡Que╞╡20╞╡TU╞╡Log╞╡NOR╞"), std::string::npos);
  EXPECT_TRUE(zebu.Row(19).starts_with("Mt Time Callsign     Qth Ser# RS Ser# Mults Pts Dupe"));
  // The frame in red, the title in light green and the text in green: FrameAttr 4, HeaderAttr 10,
  // WindowAttr 2.
  const std::string top = zebu.ScreenWithColours().at(0);
  // The attributes have red as 4 and blue as 1, the escape codes the reverse: attribute 4 comes
  // out as 31. Attribute 10 is 8 (bright) + 2 (green), hence 92.
  EXPECT_TRUE(top.starts_with("\x1b[31m")) << top.substr(0, 20);
  EXPECT_NE(top.find("\x1b[92mZEBU by QZ9Y"), std::string::npos);
  EXPECT_NE(zebu.ScreenWithColours().at(3).find("\x1b[32m"), std::string::npos);

  zebu.Send({"M-q"});
  ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?"));
  zebu.Send({"n"});
  // The result is an optional, so this asks only whether the logger has ended; even an exit code
  // of 0 would count as true here.
  EXPECT_FALSE(zebu.WaitForExit(300ms));
  zebu.Send({"M-q"});
  ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?"));
  zebu.Send({"y"});
  EXPECT_EQ(zebu.WaitForExit(), 0);
  EXPECT_TRUE(zebu.WaitFor("ZEBU by QZ9Y v5.02"));  // the closing banner on the restored terminal
  EXPECT_FALSE(HasRowWith(zebu, "Ready"));
}

TEST(Logger, RefusesASecondStartOnTheSameLog) {
  const StationFolder folder("twice");
  TmuxSession first(folder.Path(), Zebu("-NOW RR"));
  ASSERT_TRUE(first.WaitFor("Set My Information"));
  TmuxSession second(folder.Path(), Zebu("-NOW RR") + " 2> .errors");
  EXPECT_EQ(second.WaitForExit(), 1);
  EXPECT_NE(folder.Read(".errors").find("The log RR.BIN is in use by zebu"), std::string::npos);
}

// A question mark, a switch that is not taken (-MONO too) or a second file name: the usage text, and no log.
TEST(Logger, PrintsItsUsageForAQuestionAnUnknownSwitchOrTwoNames) {
  for (const char* arguments : {"?", "-MONO RR", "/X RR", "RR SS"}) {
    SCOPED_TRACE(arguments);
    const StationFolder folder("usage");
    // The echo comes last, so std::system reports its status, and the logger's own exit code has
    // to be read from .code.
    const std::string command =
        "cd '" + folder.Path() + "' && " + Zebu(arguments) + " </dev/null >.output 2>&1; echo $? >.code";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = folder.Read(".output");
    EXPECT_TRUE(text.starts_with("Usage:\n ZEBU [-MONO] [-nK] [-NOADVICE] filename\n")) << text;
    EXPECT_EQ(folder.Read(".code"), "0\n");
    EXPECT_FALSE(folder.Exists("RR.BIN"));
  }
}

// Ticks of processor time that a process has used, from /proc.
long CpuTicks(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  long ticks = 0;
  // Fields 14 and 15, counted from 1, are user and system time. Splitting at blanks holds only
  // while the program name in field 2 has none. If the process is gone, the sum stays 0.
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i >= 14) ticks += std::stol(field);
  }
  return ticks;
}

TEST(Logger, EndsInOrderOnSigtermAndSleepsWhileIdle) {
  const StationFolder folder("term");
  TmuxSession zebu(folder.Path(), "stty -a > .before; " + Zebu("-NOW RR") + "; stty -a > .after");
  ASSERT_TRUE(zebu.WaitFor("Set My Information"));
  zebu.Send({"Escape"});
  ASSERT_TRUE(zebu.WaitFor("Ready"));
  const std::optional<int> pid = zebu.ProgramPid("zebu");
  ASSERT_TRUE(pid);

  const long before = CpuTicks(*pid);
  std::this_thread::sleep_for(3s);
  EXPECT_LE(CpuTicks(*pid) - before, 3) << "ticks of 10 ms used in 3 s of idling";

  // Only the logger gets the signal; the shell around it lives on to write .after.
  kill(*pid, SIGTERM);
  EXPECT_EQ(zebu.WaitForExit(), 0);
  EXPECT_EQ(folder.Read(".after"), folder.Read(".before"));
  EXPECT_NE(folder.Read("ZEBU.DBG").find("---------- Session Ends ----------"), std::string::npos);
}

}  // namespace
}  // namespace zebu
