// A Roundup from the first start to the next: the work sheet, a CQ, contacts, a dupe, a correction, and all
// of it found again.
#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

bool ScreenHas(const TmuxSession& session, const std::string& text) { return session.WaitFor(text, 2s); }

TEST(RoundupStory, FromTheWorkSheetToTheNextStart) {
  const StationFolder folder("story");
  const std::string zebu = BinFolder() + "/zebu RR2026";
  {
    TmuxSession station(folder.Path(), zebu);
    ASSERT_TRUE(station.WaitFor("Work Sheet"));
    station.Send({"Tab"});
    station.Type("W9XYZ");
    station.Send({"C-j"});  // Ctrl-J stands for Ctrl-Enter on every terminal
    ASSERT_TRUE(station.WaitFor("Set My Information"));
    station.Send({"Tab"});
    station.Type("44");
    station.Send({"Tab"});
    station.Type("IL");
    station.Send({"C-j"});
    ASSERT_TRUE(station.WaitFor("Ready"));

    station.Send({"F1"});
    EXPECT_TRUE(ScreenHas(station, "CQ ARRL RU DE W9XYZ"));
    station.Type("W1AW");
    station.Send({"Tab"});
    station.Type("CT");
    station.Send({"F2"});
    EXPECT_TRUE(ScreenHas(station, "W1AW 599 IL"));
    station.Send({"End"});
    EXPECT_TRUE(ScreenHas(station, "W1AW         CT  0000 59 0001  Q    1   N"));

    station.Type("DL1ABC");
    station.Send({"Tab", "Tab"});
    station.Type("5");
    station.Send({"End"});
    EXPECT_TRUE(ScreenHas(station, "DL1ABC           0005 59 0002 C     1   N"));
    EXPECT_TRUE(ScreenHas(station, "           4"));  // (CT + DL) x 2 points, in the score window

    station.Type("W1AW");
    station.Send({"Tab"});
    EXPECT_TRUE(ScreenHas(station, "-DUPE"));
    EXPECT_TRUE(ScreenHas(station, "CT 294"));  // the multiplier window, with the beam heading
    EXPECT_TRUE(ScreenHas(station, "20 - WORKED"));
    station.Send({"M-w"});

    // Correct the state of the first contact, two rows down, and move on so that it is committed.
    station.Send({"Down", "Down", "Tab", "C-y"});  // Ctrl-Y empties the field
    station.Type("MA");
    station.Send({"Escape"});
    EXPECT_TRUE(ScreenHas(station, "W1AW         MA  0000 59 0001  Q    1   N"));

    station.Send({"M-q"});
    ASSERT_TRUE(station.WaitFor("Exit to DOS (Y/N) ?"));
    station.Send({"y"});
    ASSERT_EQ(station.WaitForExit(), 0);
  }
  TmuxSession again(folder.Path(), zebu);
  ASSERT_TRUE(again.WaitFor("Work Sheet"));
  again.Send({"C-j"});
  ASSERT_TRUE(again.WaitFor("2 QSOs loaded."));
  EXPECT_TRUE(ScreenHas(again, "DL1ABC           0005 59 0002 C     1   N"));
  EXPECT_TRUE(ScreenHas(again, "W1AW         MA  0000 59 0001  Q    1   N"));
  EXPECT_FALSE(again.WaitFor("Error", 200ms));
}

}  // namespace
}  // namespace zebu
