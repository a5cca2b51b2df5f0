/*
 * Feeds received text to the call catcher one character at a time and checks which calls it picks
 * out in each Detector mode. A caught call leaves traces in objects that share one station: the
 * recorded worked-before calls, the queue, the colour in the receive window and the contest's own
 * records. The later tests cover taking a call into the entry row and the text that the catcher
 * keeps. The order of Set, Work and Receive within a test is part of what it checks.
 */
#include "console/callcatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stationfixture.h"

namespace zebu {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

struct CatcherFixture : StationFixture {
  std::vector<std::string> shown;  // the worked-before window's calls
  // Known without having been worked; the lookup compares the whole text, capitals included.
  std::vector<std::string> master = {"DL1ABC"};
  TCallQueue queue{ui, contest, row0, [](Command) {}};
  // Declared after queue, shown and master: members are built in order, and the catcher is handed
  // the queue and callbacks that use the two lists.
  TCallCatcher catcher{
      settings,
      ui,
      rx_win,
      contest,
      queue,
      row0,
      {.show_worked_before = [this](std::string_view call) { shown.emplace_back(call); },
       .in_master_list =
           [this](std::string_view call) { return std::ranges::find(master, call) != master.end(); }}};

  // As the idle poll does: into the receive window, then to the catcher.
  void Receive(std::string_view text) {
    for (char ch : text) {
      // The character is in the window before the catcher sees it, so a call is already there when
      // the blank after it leads to its colouring.
      rx_win.PutChar(ch);
      catcher.CatchCall(ch);
    }
  }
  // The colour of the first place where the receive window shows the text.
  Attr ColourOf(std::string_view text) {
    ui.GetScreen().Present();
    for (int row = 1; row <= 25; ++row) {
      // find counts from 0 and cells from 1: a call at the start of a row gives 0 here and column
      // 1.
      const size_t at = terminal.Row(row).find(text);
      if (at != std::string::npos) return terminal.CellAt({row, static_cast<int>(at) + 1}).attr;
    }
    ADD_FAILURE() << text << " is not shown";
    return 0;
  }
};

TEST(LooksLikeCall, NeedsALetterAndADigit) {
  EXPECT_TRUE(LooksLikeCall("K1ABC"));
  EXPECT_TRUE(LooksLikeCall("4X4"));
  EXPECT_FALSE(LooksLikeCall("599"));
  EXPECT_FALSE(LooksLikeCall("TEST"));
  // Small letters fail here, yet the catcher yields N2XYZ from a received n2xyz in a test below.
  EXPECT_FALSE(LooksLikeCall("k1abc"));
}

TEST(CallCatcher, AfterDeCatchesTheCallOnceAtTheBlankAfterIt) {
  CatcherFixture station;
  station.Set("PROFILE", "Detector", "1");
  // No blank has followed yet, so K1ABC might still grow into a longer call.
  station.Receive("CQ CQ DE K1ABC");
  EXPECT_THAT(station.shown, IsEmpty());
  station.Receive(" K1ABC K");
  // The second K1ABC is also closed by a blank but adds nothing to the list.
  EXPECT_THAT(station.shown, ElementsAre("K1ABC"));
  EXPECT_EQ(station.catcher.LastCaughtCall(), "K1ABC");
  EXPECT_EQ(station.queue.Entry(1), "K1ABC");
  EXPECT_EQ(station.queue.Entry(2), "");
  EXPECT_EQ(station.ColourOf("K1ABC"), station.ui.Colours().catch_good);
  EXPECT_EQ(station.contest.countries_cleared, 1);
}

TEST(CallCatcher, NeverCatchesTheOwnCall) {
  for (const char* detector : {"1", "2", "3"}) {
    CatcherFixture station;
    station.Set("PROFILE", "Detector", detector);
    // DL1ABC is also in the master list, so only the comparison with the own call, which ignores
    // case, keeps it out.
    station.Set("PROFILE", "Call", "dl1abc");
    station.Receive("CQ DE DL1ABC DL1ABC DL1ABC ");
    EXPECT_EQ(station.catcher.LastCaughtCall(), "") << detector;
    EXPECT_THAT(station.shown, IsEmpty()) << detector;
  }
}

TEST(CallCatcher, WithoutDeTheSecondModeCatchesOnlyKnownCalls) {
  CatcherFixture station;
  station.contest.Work("W1AW", Band::M40);
  // W1AW is known from the contest and DL1ABC from the master list; N2XYZ is in neither and has no
  // DE before it.
  station.Receive("W1AW 599 001 N2XYZ 599 DL1ABC ");
  EXPECT_THAT(station.shown, ElementsAre("W1AW", "DL1ABC"));
  EXPECT_EQ(station.catcher.LastCaughtCall(), "DL1ABC");
  EXPECT_EQ(station.queue.Entry(1), "DL1ABC");
  EXPECT_EQ(station.queue.Entry(2), "W1AW");  // worked, but on another band
}

TEST(CallCatcher, TheSecondModeTakesAnyCallAfterDe) {
  CatcherFixture station;
  station.Receive("QRZ? de n2xyz n2xyz k ");
  EXPECT_THAT(station.shown, ElementsAre("N2XYZ"));
  EXPECT_EQ(station.queue.Entry(1), "N2XYZ");
}

TEST(CallCatcher, TheThirdModeCatchesAKnownCallWhenTheBlankAfterItArrives) {
  CatcherFixture station;
  station.Set("PROFILE", "Detector", "3");
  station.contest.Work("K1ABC");
  station.Receive("5N K1ABC");
  EXPECT_THAT(station.shown, IsEmpty());
  station.Receive(" 599 ");
  EXPECT_THAT(station.shown, ElementsAre("K1ABC"));
  // The tail holds up to eight characters. Had it not been emptied at the catch, the end of K1ABC
  // would still stand before the 599.
  EXPECT_EQ(station.catcher.CatchTail(), "599 ");
}

TEST(CallCatcher, ADupeIsColouredAndNotedButNotQueued) {
  CatcherFixture station;
  station.Set("PROFILE", "PutMsgs", "Yes");
  station.contest.Work("K1ABC");
  station.Receive("DE K1ABC ");
  EXPECT_EQ(station.queue.Entry(1), "");
  EXPECT_THAT(station.RxText(), HasSubstr("-DUPE "));
  EXPECT_EQ(station.catcher.CatchAttr(), station.ui.Colours().catch_dupe);
  EXPECT_EQ(station.ColourOf("K1ABC"), station.ui.Colours().catch_dupe);
  EXPECT_THAT(station.contest.announced, ElementsAre("K1ABC"));
}

TEST(CallCatcher, InTheSprintACallThatMayNotBeWorkedYetIsNotYet) {
  CatcherFixture station;
  station.contest.id = "SPRI";
  station.Set("PROFILE", "PutMsgs", "Yes");
  station.Set("PROFILE", "QuoteCall", "Yes");
  station.contest.Work("K1ABC");
  station.Receive("DE K1ABC ");
  const std::string text = station.RxText();
  // The same earlier contact that gives -DUPE elsewhere gives this note under the SPRI id.
  EXPECT_THAT(text, HasSubstr("-Not yet "));
  EXPECT_THAT(text, HasSubstr("\"K1ABC\""));
  EXPECT_EQ(station.queue.Entry(1), "");
}

TEST(CallCatcher, DetectorZeroCatchesNothingButHomeStillTakesTheLastCall) {
  CatcherFixture station;
  station.Receive("DE K1ABC ");
  station.Set("PROFILE", "Detector", "0");
  station.Receive("DE N2XYZ ");
  EXPECT_EQ(station.catcher.LastCaughtCall(), "K1ABC");
  station.catcher.TakeCaughtCall(station.catcher.LastCaughtCall());
  EXPECT_EQ(station.row0.Call, "K1ABC");
  EXPECT_EQ(station.row0.Country, "W");
  EXPECT_THAT(station.contest.entered, ElementsAre("K1ABC"));
}

TEST(CallCatcher, TakingADupeNotesItInsteadOfFillingTheExchange) {
  CatcherFixture station;
  station.contest.Work("K1ABC");
  // The blanks round the call are dropped before it goes into the row.
  station.catcher.TakeCaughtCall("  K1ABC ");
  EXPECT_EQ(station.row0.Call, "K1ABC");
  EXPECT_THAT(station.RxText(), HasSubstr("-DUPE "));
  EXPECT_THAT(station.contest.entered, IsEmpty());

  station.catcher.TakeCaughtCall("   ");
  EXPECT_EQ(station.row0.Call, "K1ABC");
}

TEST(CallCatcher, TheCollectorsKeepTheirLastCharactersWithSingleBlanks) {
  CatcherFixture station;
  station.Set("PROFILE", "Detector", "1");
  station.Receive("  RYRY,,K1ABC!!  TEST ");
  EXPECT_THAT(station.catcher.CatchText(), Not(HasSubstr("  ")));
  EXPECT_LE(station.catcher.CatchText().size(), 15u);
  station.Set("PROFILE", "Detector", "3");
  station.Receive("ABCDEFGHIJKL");
  // Twelve letters arrive and the last eight stay.
  EXPECT_EQ(station.catcher.CatchTail(), "EFGHIJKL");
}

}  // namespace
}  // namespace zebu
