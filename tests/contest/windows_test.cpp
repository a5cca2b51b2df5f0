/*
 * Drives the contest windows and the function key texts against a fake terminal, timer and disk,
 * then reads back screen cells and settings. Each Panel test starts one minute before midnight
 * UTC, and time passes only when the test advances the timer. The windows share the Panel's
 * screen, and a window's text is read by row after Update or Show has drawn it. The last two key
 * tests build their own file system: one runs the whole form, the other reads the real DEFAULT.INI
 * from the source tree.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "contest/base/contestinfo.h"
#include "contest/base/fkeys.h"
#include "contest/windows/panel.h"
#include "contest/windows/ratewin.h"
#include "contest/windows/scorewin.h"
#include "contest/windows/topwin.h"
#include "host/text.h"
#include "support/buildpaths.h"
#include "support/fakefilesystem.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"
#include "support/recordingnotices.h"
#include "support/testbench.h"

namespace zebu {
namespace {

using std::chrono::seconds;

// A station with a screen, a settings file and a UTC clock at 2026-01-01 23:59:00.
struct Panel : TestBench {
  explicit Panel(const std::string& ini = "")
      : TestBench({{"ZEBU.INI", ini}}, RecordingNotices(BoxAnswer::Other, RecordingNotices::Failures::Kept)) {
    // 23 * 3600 + 59 * 60 is 86340 seconds, so 60 more reach midnight and change the UTC date.
    timer.Advance(seconds(23 * 3600 + 59 * 60));
  }

  // The twelve columns of the right-hand panel on a row of the 80 by 25 screen.
  std::string PanelRow(int row) { return ui.GetScreen().TextAt({row, 69}, 12); }
};

TEST(RateWin, CountsTheTimeSinceTheLastContactAcrossMidnight) {
  Panel panel;
  TRateWin rate(panel.ui, panel.settings, panel.clock, panel.trace);
  EXPECT_EQ(rate.Rate(10), 0);
  // The date is taken here, before the clock moves, so this contact belongs to the day before the
  // second one.
  rate.AddEvent({panel.clock.UtcDate(), TimeOfDay{23 * 3600 + 59 * 60 + 30 - 60}});  // 23:58:30
  panel.timer.Advance(seconds(60));                                                  // to 00:00:00
  rate.AddEvent(panel.clock.GetUtc());
  panel.timer.Advance(seconds(30));
  // At 00:00:30 the older contact lies 120 seconds back, and Elapsed gives one more, 121. The rate
  // divides by it in whole numbers: 7200 / 121 = 59, the figure in the panel.
  EXPECT_EQ(rate.Elapsed(2), 121);
  EXPECT_EQ(rate.SinceNewest(), 30);
  EXPECT_EQ(rate.Rate(10), 2 * 3600 / 121);
  rate.Update();
  EXPECT_EQ(panel.PanelRow(17), "0:00:30   59");
}

TEST(RateWin, HoldsItsDeltasWithinFiveToAHundredAndWritesThemBack) {
  Panel panel("[RATE]\nDELTA=3\nDELTA2=250\n");
  TRateWin rate(panel.ui, panel.settings, panel.clock, panel.trace);
  // Only the constructor has run by now, so it is what raises 3 to 5, lowers 250 to 100 and stores
  // both.
  EXPECT_EQ(panel.settings.GetRaw("DELTA", "RATE"), "5");
  EXPECT_EQ(panel.settings.GetRaw("DELTA2", "RATE"), "100");
}

TEST(ScoreWin, ShowsA64BitScoreAndFiresEachMessageOnce) {
  Panel panel(
      "[SCORE MESSAGES]\nM1=FIRST\nM2=NOUSED\n[FIRST]\nUSED=No\nScore=1000\nMSG=Past a thousand\n"
      "[NOUSED]\nScore=1\n");
  // NOUSED has neither USED nor MSG. It must add no notice, although its score of 1 is passed at
  // the first update.
  TScoreWin score(panel.ui, panel.settings, panel.notices);
  score.Update(1000);
  EXPECT_TRUE(panel.notices.messages.empty());
  // Five thousand million does not fit in 32 bits. Its ten digits stand right-aligned in the
  // twelve columns.
  score.Update(5'000'000'000);
  EXPECT_EQ(panel.PanelRow(15), "  5000000000");
  score.Update(5'000'000'001);
  // Two updates lay above 1000, yet the list holds one message. USED=Yes then records in the
  // settings that it was shown.
  EXPECT_EQ(panel.notices.messages, std::vector<std::string>{"Past a thousand"});
  EXPECT_EQ(panel.settings.GetRaw("USED", "FIRST"), "Yes");
}

TEST(PanelWindows, StandInTheTwelveColumnsRightOfTheReceiveWindow) {
  EXPECT_EQ(TopWinBounds({80, 25}), (Rect{69, 1, 80, 6}));
  EXPECT_EQ(BotWinBounds({80, 25}), (Rect{69, 8, 80, 13}));
  EXPECT_EQ(ScoreWinBounds({80, 25}), (Rect{69, 15, 80, 15}));
  // The rate row is counted from the bottom, 50 - 8 = 42, which on 25 rows gives the row 17 read
  // above. The left column is the width less 11.
  EXPECT_EQ(RateWinBounds({132, 50}), (Rect{121, 42, 132, 42}));
}

TEST(TopWin, ShowsTheBandTimesOfAnEarlierContact) {
  Panel panel;
  TDupeTable dupes(100);
  TTopWin top(panel.ui, dupes);
  TQsoRecord qso;
  qso.Call = "W1AW";
  qso.Band = Band::M40;
  qso.Time = TimeOfDay{14 * 3600 + 5 * 60 + 9};
  dupes.AddQso(qso, "CT", 1);
  // The contact was added after the window was built, so Show has to look into the table at each
  // call. The blanks around the call must not hide the match.
  top.Show(" W1AW ");
  EXPECT_EQ(panel.PanelRow(1), " W1AW       ");
  EXPECT_EQ(panel.PanelRow(2), "80 -        ");
  EXPECT_EQ(panel.PanelRow(3), "40 - 1405   ");
  // An empty call leaves the last call standing, while an unknown one, as below, clears the old
  // time.
  top.Show("");
  EXPECT_EQ(panel.PanelRow(1), " W1AW       ");
  top.Show("K1ZZ");
  EXPECT_EQ(panel.PanelRow(3), "40 -        ");
}

TEST(FunctionKeys, ComeFromTheContestsSectionThenElseThenTheProgram) {
  Panel panel;
  panel.disk.SetFile("/shipped/DEFAULT.INI", "[ARRL]\nF2=<1> 599 <12> <12>\n[ELSE]\nF3=ELSE F3\n");
  FunctionKeyTexts keys;
  // F1 stands in neither section and comes from the program, F2 from ARRL, and F3 from ELSE
  // because ARRL lacks it.
  ASSERT_TRUE(ResetFunctionKeys(panel.files, panel.settings, panel.notices, "ARRL", keys));
  EXPECT_EQ(keys[0], "CQ CQ CONTEST DE <11> <11> K");
  EXPECT_EQ(keys[1], "<1> 599 <12> <12>");
  EXPECT_EQ(keys[2], "ELSE F3");
  EXPECT_EQ(keys[20], "<1> WRKD B4 ON <22A>M CUL QRZ DE <11> K");
  EXPECT_EQ(keys[10], "");
  // The reset also stores the texts, so loading them from the settings must give the same set.
  EXPECT_EQ(LoadFunctionKeys(panel.settings), keys);
  EXPECT_EQ(panel.settings.GetRaw("SF10", "FKEYS"), "");
}

TEST(FunctionKeys, StayAsTheyWereWithoutDefaultIni) {
  Panel panel("[FKEYS]\nF1=MY CQ\n");
  FunctionKeyTexts keys = LoadFunctionKeys(panel.settings);
  // The failed reset must leave the caller's texts alone, so F1 still holds the user's own.
  EXPECT_FALSE(ResetFunctionKeys(panel.files, panel.settings, panel.notices, "ARRL", keys));
  EXPECT_EQ(panel.notices.boxes,
            std::vector<std::string>{
                "File not found!|In attempting to read the DEFAULT.INI|file, it was unable to be located."});
  EXPECT_EQ(keys[0], "MY CQ");
}

TEST(FunctionKeys, TheFormStandsOnTheWholeScreen) {
  FakeFileSystem system;
  system.SetFile("ZEBU.INI", "[FKEYS]\nF1=CQ CQ DE <11> <11> K\nB4=<1> WRKD B4 DE <11> K\nSF10=" +
                                 std::string(90, 'X') + "\n");
  Files files(system);
  TSettingsFile settings(files, "ZEBU.INI");
  FakeTerminal terminal;
  // Ctrl-J once the form is on the screen and waits.
  bool accepted = false;
  FakeTimer timer([&] {
    // std::exchange sets the flag and returns its old value, so only the first call types. Later
    // calls just report whether input is waiting.
    if (!std::exchange(accepted, true)) terminal.Type("\n");
    return terminal.InputWaiting();
  });
  Ui ui(terminal, timer);
  FunctionKeyTexts keys;
  ASSERT_TRUE(EditFunctionKeys(ui, KeyTable::Editing(), settings, keys));
  EXPECT_EQ(terminal.TextAt({2, 2}, 27), "F1 \x1D   CQ CQ DE <11> <11> K");
  // The shifted keys start on row 13, which puts SF10 nine rows lower, on row 22.
  EXPECT_EQ(terminal.TextAt({13, 2}, 5), "SF1 \x1D");
  // A long text shows its first 70 characters and leaves the frame whole.
  EXPECT_EQ(terminal.Row(22), "\xB3SF10\x1D  " + std::string(70, 'X') + " \xB3");
  EXPECT_EQ(terminal.TextAt({24, 2}, 8), "B4 \x1D   <");
  EXPECT_TRUE(Contains(terminal.Row(25), "Ctrl-Enter to continue"));
  // Only the display is cut at 70 characters; accepting the form must keep all 90.
  EXPECT_EQ(keys[19], std::string(90, 'X'));
}

TEST(FunctionKeys, TheShippedFileHasAnExchangeForEveryContest) {
  // Binary mode hands the file's bytes over unchanged, line ends included.
  std::ifstream in(SourceFolder() + "/data/DEFAULT.INI", std::ios::binary);
  ASSERT_TRUE(in);
  FakeFileSystem system;
  system.SetFile("DEFAULT.INI", std::string(std::istreambuf_iterator<char>(in), {}));
  Files files(system);
  const TSettingsFile defaults(files, "DEFAULT.INI", TSettingsFile::Access::Compact);
  for (const ContestInfo& contest : AllContests()) {
    // The lookup names the contest's own section, so an exchange under ELSE does not count here.
    const std::string exchange = defaults.GetString("F2", contest.id);
    EXPECT_TRUE(Contains(exchange, "<1>")) << contest.id;
    EXPECT_LE(exchange.size(), kFunctionKeyLength) << contest.id;
  }
}

}  // namespace
}  // namespace zebu
