// The logger as the operator meets it, in a real terminal.
#include <filesystem>
#include <regex>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "e2e/operator.h"
#include "support/teststation.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

StationFolder RoundupStation() {
  return StationFolder("console",
                       {"[PROFILE]", "Call=W9XYZ", "Qth=IL", "Advice=No", "[EDITOR]", "MakeBackup=No"});
}

// The logger started on a log, past the own-information form.
struct Logger {
  explicit Logger(const StationFolder& station, std::string log = "TEST", int columns = 80, int rows = 25)
      : terminal(station, "-NOW " + log, columns, rows) {
    EXPECT_TRUE(terminal.WaitFor("Set My Information"));
    terminal.Keys({"C-j"});
    EXPECT_TRUE(terminal.WaitFor("Ready"));
  }

  void Log(const std::string& call, const std::string& qth) {
    terminal.Type(call);
    terminal.Keys({"Enter"});
    terminal.Type(qth);
    terminal.Keys({"End"});
    EXPECT_TRUE(terminal.WaitFor(" " + call + " "));
  }

  // The call field takes a keyword.
  void Keyword(const std::string& text) {
    terminal.Type(text);
    terminal.Keys({"Enter"});
  }

  OperatorTerminal terminal;
};

TEST(ConsoleEndToEnd, EditQsoSearchesChangesAndDeletes) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  Logger logger(station);
  OperatorTerminal& s = logger.terminal;
  logger.Log("W1AW", "CT");
  logger.Log("K1ZZ", "ME");

  s.Keys({"M-e"});
  ASSERT_TRUE(s.WaitFor("Edit QSO Information"));
  EXPECT_TRUE(s.WaitFor("Callsign    K1ZZ"));  // it opens on the last contact
  s.Keys({"F1"});
  ASSERT_TRUE(s.WaitFor("Search"));
  s.Type("w1a");
  s.Keys({"Enter"});
  EXPECT_TRUE(s.WaitFor("Callsign    W1AW"));
  EXPECT_TRUE(s.WaitFor("State/Prov  CT"));

  // Down to the call, and a new one; F3 keeps it and leaves.
  s.Keys({"Down", "Down", "Down", "Down", "C-y"});
  s.Type("K2AA");
  s.Keys({"F3"});
  ASSERT_TRUE(s.WaitGone("Edit QSO Information"));
  EXPECT_TRUE(s.WaitFor(" K2AA "));
  EXPECT_EQ(s.Screen().find(" W1AW "), std::string::npos);

  // A search that finds nothing says so.
  s.Keys({"M-e", "F1"});
  s.Type("ZZZ");
  s.Keys({"Enter"});
  EXPECT_TRUE(s.WaitFor("ZZZ - record not found!"));
  s.Keys({"Enter"});

  // F10 deletes the contact shown; the one left is shown next.
  s.Keys({"F10"});
  ASSERT_TRUE(s.WaitFor("Press Enter to delete this record"));
  s.Keys({"Enter"});
  EXPECT_TRUE(s.WaitFor("Callsign    K2AA"));
  // Deleting the only contact leaves the screen, with the entry rows empty.
  s.Keys({"F10", "Enter"});
  ASSERT_TRUE(s.WaitGone("Edit QSO Information"));
  EXPECT_EQ(s.Screen().find(" K2AA "), std::string::npos);
  EXPECT_EQ(s.Screen().find(" K1ZZ "), std::string::npos);
  // Alt-E on an empty log opens nothing.
  s.Keys({"M-e"});
  EXPECT_FALSE(s.WaitFor("Edit QSO Information", 500ms));
}

TEST(ConsoleEndToEnd, AContactIsMadeByClicksAlone) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  // The start-up notes give the words to click: "Loading DL1ABC.BIN" and "Memory allocated for 1500 QSOs."
  Logger logger(station, "DL1ABC");
  OperatorTerminal& s = logger.terminal;
  const std::vector<std::string> rows = s.Rows();
  int call_row = 0, serial_row = 0;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    if (rows[row].find("Loading DL1ABC") != std::string::npos) call_row = row + 1;
    if (rows[row].find("allocated for 1500") != std::string::npos) serial_row = row + 1;
  }
  ASSERT_GT(call_row, 0);
  ASSERT_GT(serial_row, 0);
  s.Click(call_row, static_cast<int>(std::string("\xE2\x94\x82Loading ").size()) - 1);
  s.Click(serial_row, 23);
  // "Log" on the key bar.
  s.Click(18, 59);
  EXPECT_TRUE(s.WaitFor(" DL1ABC       "));
  EXPECT_TRUE(s.WaitFor("1500"));
  EXPECT_TRUE(station.Exists("DL1ABC.BIN"));
  // A click on the title opens the menu, Esc closes it.
  s.Click(1, 20);
  EXPECT_TRUE(s.WaitFor("ZEBU System-wide settings"));
  s.Keys({"Escape"});
  EXPECT_TRUE(s.WaitGone("ZEBU System-wide settings"));
}

TEST(ConsoleEndToEnd, AClickedCallLeftInTheCallFieldIsEnteredWhenTheFieldIsLeft) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  Logger logger(station, "W1AW");
  OperatorTerminal& s = logger.terminal;
  logger.Log("W1AW", "CT");
  int call_row = 0;
  const std::vector<std::string> rows = s.Rows();
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    if (rows[row].find("Loading W1AW") != std::string::npos) call_row = row + 1;
  }
  ASSERT_GT(call_row, 0);
  // A dupe clicked is only noted; leaving the call field enters it, which brings back his state.
  s.Click(call_row, 10);
  ASSERT_TRUE(s.WaitFor("-DUPE"));
  s.Keys({"Enter"});
  EXPECT_TRUE(s.WaitFor("W1AW         CT  0000 59 0000"));
  // The click's look-up is not made again.
  const std::string screen = s.Screen();
  EXPECT_EQ(screen.find("-DUPE"), screen.rfind("-DUPE")) << screen;
}

TEST(ConsoleEndToEnd, EachMenuOpensAndRunsAnItem) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  Logger logger(station);
  OperatorTerminal& s = logger.terminal;
  logger.Log("W1AW", "CT");

  // System: Clear Screen empties the receive window.
  s.Keys({"`"});
  ASSERT_TRUE(s.WaitFor("ZEBU System-wide settings"));
  s.Keys({"Enter"});
  ASSERT_TRUE(s.WaitFor("Adjust Time"));
  s.Keys({"c"});
  EXPECT_TRUE(s.WaitGone("Ready"));

  // Windows: Check Partial lists the worked calls that hold the text of the call field.
  s.Type("W1");
  s.Keys({"`", "Right", "Enter"});
  ASSERT_TRUE(s.WaitFor("Check Partial"));
  s.Keys({"Up", "Enter"});
  EXPECT_TRUE(s.WaitFor("Super Partial Check"));
  EXPECT_TRUE(s.WaitFor("*W1AW"));
  s.Keys({"Escape"});
  EXPECT_TRUE(s.WaitGone("Super Partial Check"));
  s.Keys({"M-w"});

  // Reports: Duplicates writes the dupe sheet.
  s.Keys({"`", "Right", "Right", "Enter"});
  ASSERT_TRUE(s.WaitFor("All Reports"));
  s.Keys({"d"});
  EXPECT_TRUE(s.WaitGone("All Reports"));
  for (int i = 0; i < 50 && !station.Exists("TEST.DUP"); ++i) std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(station.Exists("TEST.DUP"));

  // Network: without a station network every item stands disabled, and choosing one does nothing.
  s.Keys({"`", "Right", "Right", "Right", "Enter"});
  ASSERT_TRUE(s.WaitFor("Synchronize Time"));
  s.Keys({"s", "Escape", "Escape"});
  EXPECT_TRUE(s.WaitGone("Synchronize Time"));

  // Options: the space bar switch is flipped and written, and marked at the next opening.
  s.Keys({"`", "Left", "Left", "Enter"});
  ASSERT_TRUE(s.WaitFor("Spacebar Advances Field"));
  s.Keys({"s"});
  EXPECT_TRUE(s.WaitGone("Spacebar Advances Field"));
  EXPECT_NE(station.Read("ZEBU.INI").find("SpaceTab=Yes"), std::string::npos);
  s.Keys({"`", "Left", "Left", "Enter"});
  EXPECT_TRUE(s.WaitFor("Spacebar Advances Field \xE2\x88\x9A"));
  s.Keys({"Escape", "Escape"});

  // HELP: the colour list opens in the editor, and Esc leaves the unchanged text at once.
  s.Keys({"`", "Left", "Enter"});
  ASSERT_TRUE(s.WaitFor("Color List"));
  s.Keys({"c"});
  EXPECT_TRUE(s.WaitFor("ZEBU colours"));
  s.Keys({"Escape"});
  EXPECT_TRUE(s.WaitGone("ZEBU colours"));
  // And the key help lists the keys.
  s.Keys({"`", "Left", "Enter", "h"});
  EXPECT_TRUE(s.WaitFor("HELP!"));
  EXPECT_TRUE(s.WaitFor("B U F F E R S"));
  s.Keys({"Escape"});
  EXPECT_TRUE(s.WaitGone("HELP!"));
}

TEST(ConsoleEndToEnd, TheShellIsEnteredAndLeftWithTheScreenRestored) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  Logger logger(station);
  OperatorTerminal& s = logger.terminal;
  logger.Log("W1AW", "CT");
  const std::vector<std::string> before = SteadyRows(s.Rows(), 80);

  s.Keys({"`", "Enter", "s"});
  ASSERT_TRUE(s.WaitFor("Type EXIT to return to ZEBU"));
  s.Type("echo inside-the-shell");
  s.Keys({"Enter"});
  EXPECT_TRUE(s.WaitFor("inside-the-shell"));
  s.Type("exit");
  s.Keys({"Enter"});
  ASSERT_TRUE(s.WaitFor("Press any key to continue..."));
  s.Keys({"Space"});
  ASSERT_TRUE(s.WaitFor("RTTY contest logger"));
  const std::vector<std::string> after = SteadyRows(s.Rows(), 80);
  ASSERT_EQ(after.size(), before.size());
  for (size_t row = 0; row < before.size(); ++row) EXPECT_EQ(after[row], before[row]) << "row " << row + 1;
  EXPECT_FALSE(s.Ended());
}

TEST(ConsoleEndToEnd, WritelogWritesItsFiles) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  Logger logger(station);
  logger.Log("W1AW", "CT");
  logger.Keyword("writelog");
  EXPECT_TRUE(logger.terminal.WaitFor("Report Preparation Complete"));
  EXPECT_TRUE(station.Exists("TEST.DUP"));
  EXPECT_TRUE(station.Exists("TEST.MUL"));
  EXPECT_NE(station.Read("TEST.DUP").find("W1AW"), std::string::npos);
  // The keyword is no call: the call field is empty again.
  EXPECT_EQ(logger.terminal.Screen().find("WRITELOG"), std::string::npos);
}

// While the keyboard transmits, a key that would open a screen over the contact does nothing; key help and
// the message buffers still act, and the same key works again once the transmitter is off.
TEST(ConsoleEndToEnd, OnTheAirOnlyTheOperatingKeysAct) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  Logger logger(station);
  logger.Log("W1AW", "CT");
  OperatorTerminal& s = logger.terminal;
  s.Keys({"M-k"});
  ASSERT_TRUE(s.WaitFor("Kbd"));
  s.Keys({"M-e", "M-s", "M-h"});
  ASSERT_TRUE(s.WaitFor("HELP!"));
  EXPECT_EQ(s.Screen().find("Edit QSO Information"), std::string::npos);
  EXPECT_EQ(s.Screen().find("Score Summary"), std::string::npos);
  s.Keys({"Escape"});
  ASSERT_TRUE(s.WaitGone("HELP!"));
  s.Keys({"M-k"});
  ASSERT_TRUE(s.WaitGone("Kbd"));
  s.Keys({"M-e"});
  EXPECT_TRUE(s.WaitFor("Edit QSO Information"));
}

// The line of a listing that holds the call, empty when none does.
std::string ListingLine(const std::string& listing, const std::string& call) {
  const size_t at = listing.find(" " + call + " ");
  if (at == std::string::npos) return {};
  const size_t start = listing.rfind('\n', at);
  return listing.substr(start == std::string::npos ? 0 : start + 1, listing.find('\r', at) - start - 1);
}

// Contacts stored on their day at 86,400 s or more are on the next day in every view, and a correction of
// the time, in the Edit QSO screen or in the entry rows, keeps them there.
TEST(ConsoleEndToEnd, AContactStoredPastMidnightIsOnTheNextDay) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  PutPastMidnightLog(station);
  Logger logger(station);
  OperatorTerminal& s = logger.terminal;
  const auto write_listings = [&] {
    std::filesystem::remove(station.Path() + "/TEST.ALL");
    logger.Keyword("writelog");
    for (int i = 0; i < 100 && !station.Exists("TEST.ALL"); ++i) std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(s.WaitFor("Report Preparation Complete"));
  };
  write_listings();
  for (const std::string listing : {"TEST.ALL", "TEST.20"}) {
    EXPECT_EQ(ListingLine(station.Read(listing), "W1AW").substr(0, 15), "20 260103 0000 ") << listing;
    EXPECT_EQ(ListingLine(station.Read(listing), "K1ZZ").substr(0, 15), "20 260103 0000 ") << listing;
  }

  // The newest contact is the first row below the entry line.
  s.Keys({"Down", "BTab"});
  s.Type("0002");
  s.Keys({"Up", "Tab"});
  EXPECT_TRUE(s.WaitFor("0002 K1ZZ "));

  s.Keys({"M-e"});
  ASSERT_TRUE(s.WaitFor("Callsign    K1ZZ"));
  EXPECT_TRUE(s.WaitFor("Date        26/01/03"));
  EXPECT_TRUE(s.WaitFor("Time        00:02"));
  s.Keys({"F7"});
  ASSERT_TRUE(s.WaitFor("Callsign    W1AW"));
  EXPECT_TRUE(s.WaitFor("Date        26/01/03"));
  EXPECT_TRUE(s.WaitFor("Time        00:00"));
  s.Keys({"Down"});
  s.Type("0001");
  s.Keys({"F3"});
  ASSERT_TRUE(s.WaitGone("Edit QSO Information"));
  EXPECT_TRUE(s.WaitFor("0001 W1AW "));

  write_listings();
  EXPECT_EQ(ListingLine(station.Read("TEST.ALL"), "W1AW").substr(0, 15), "20 260103 0001 ");
  EXPECT_EQ(ListingLine(station.Read("TEST.ALL"), "K1ZZ").substr(0, 15), "20 260103 0002 ");
}

// The time since the last contact, as the rate window shows it; empty when it shows none.
std::string SinceShown(const OperatorTerminal& s) {
  std::smatch found;
  const std::string screen = s.Screen();
  return std::regex_search(screen, found, std::regex(R"(\d:\d\d:\d\d)")) ? found.str() : "";
}

// The last figure of a screen row, counted from 1, such as the score at the row's end.
std::string LastWordOf(const OperatorTerminal& s, int row) {
  const std::string text = s.Rows().at(static_cast<size_t>(row - 1));
  const size_t end = text.find_last_not_of(' ');
  if (end == std::string::npos) return {};
  const size_t start = text.find_last_of(' ', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// A deletion is shown at once: the score, and the multiplier and the worked-before time of the call shown.
TEST(ConsoleEndToEnd, TheWindowsBesideTheReceiveWindowFollowADeletion) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  Logger logger(station);
  OperatorTerminal& s = logger.terminal;
  logger.Log("W1AW", "CT");
  logger.Log("K1ZZ", "ME");
  EXPECT_EQ(LastWordOf(s, 15), "4");
  EXPECT_EQ(LastWordOf(s, 11), "WORKED");  // ME on 20 m
  EXPECT_NE(s.Rows().at(3).find("20 - "), std::string::npos);
  s.Keys({"M-e", "F10"});
  ASSERT_TRUE(s.WaitFor("Press Enter to delete this record"));
  s.Keys({"Enter"});
  ASSERT_TRUE(s.WaitFor("Callsign    W1AW"));
  s.Keys({"F4"});
  ASSERT_TRUE(s.WaitGone("Edit QSO Information"));
  EXPECT_EQ(LastWordOf(s, 15), "1");
  EXPECT_EQ(LastWordOf(s, 11), "NEEDED");
  EXPECT_EQ(LastWordOf(s, 4), "-") << "K1ZZ is no longer worked on 20 m";
}

// The clock is set to the middle of a minute: a time since the contact that counted from the stored time,
// cut to the minute, would show half a minute at once.
TEST(ConsoleEndToEnd, TheRateWindowCountsFromTheStartAndFromTheMomentOfLogging) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const auto host_second =
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count() %
      60;
  const StationFolder station("rate", {"[PROFILE]", "Call=W9XYZ", "Qth=IL", "Advice=No", "[CLOCK]",
                                       fmt::format("Adjust={}", (90 - host_second) % 60)});
  Logger logger(station);
  OperatorTerminal& s = logger.terminal;
  // An empty log counts from the start.
  for (int i = 0; i < 50 && SinceShown(s) < "0:00:02"; ++i) std::this_thread::sleep_for(100ms);
  EXPECT_GE(SinceShown(s), "0:00:02");
  EXPECT_LT(SinceShown(s), "0:00:20");
  logger.Log("W1AW", "CT");
  EXPECT_LE(SinceShown(s), "0:00:05");
}

TEST(ConsoleEndToEnd, ABackupOpensAsALog) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder station = RoundupStation();
  {
    Logger logger(station);
    logger.Log("W1AW", "CT");
    logger.Log("K1ZZ", "ME");
    logger.Keyword("savelog");
    EXPECT_TRUE(logger.terminal.WaitFor("SAVELOG complete to A:\\"));
  }
  ASSERT_TRUE(station.Exists("BACKUP/TEST.BIN"));
  ASSERT_TRUE(station.Exists("BACKUP/TEST.NDX"));

  const StationFolder elsewhere = RoundupStation();
  std::filesystem::copy(station.Path() + "/BACKUP/TEST.BIN", elsewhere.Path() + "/TEST.BIN");
  std::filesystem::copy(station.Path() + "/BACKUP/TEST.NDX", elsewhere.Path() + "/TEST.NDX");
  Logger restored(elsewhere);
  EXPECT_TRUE(restored.terminal.WaitFor("2 QSOs loaded."));
  EXPECT_TRUE(restored.terminal.WaitFor(" K1ZZ "));
  EXPECT_TRUE(restored.terminal.WaitFor(" W1AW "));
}

}  // namespace
}  // namespace zebu
