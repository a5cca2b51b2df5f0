// Each contest started in the built logger, a contact logged and looked at in the Edit QSO screen, the
// logger left and started again.
#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

// One contest and the screen texts that tell it from others. The pointers refer to string
// literals, which last for the whole run, so copies of a story stay valid.
struct ContestStory {
  const char* name;      // as [CURRENT] Contest names it
  const char* header;    // above the entry rows
  const char* edit_row;  // the contest's first own row of the Edit QSO screen
};

// Carries nothing but the parameter; each case builds its own folder, so no contest sees another's
// log.
class ContestsInTheLogger : public ::testing::TestWithParam<ContestStory> {};

// Two runs share one folder: the first logs a contact and quits, the second has to find it in what
// was left on disk. Steps that later ones depend on are asserted, while the header and edit row
// are only expected, so a wrong text is reported and the rest of the story still runs.
TEST_P(ContestsInTheLogger, LogAContactAndFindItAgain) {
  const ContestStory& story = GetParam();
  // The name is made a std::string first because a literal and a char pointer cannot be added.
  const StationFolder folder("contest", {"[CURRENT]", "Contest=" + std::string(story.name), "[PROFILE]",
                                         "Call=W9XYZ", "Qth=IL", "CQZone=4", "Advice=False"});
  // Both runs use the same command, so the second opens the log the first one wrote.
  const std::string zebu = BinFolder() + "/zebu -NOW LOG";
  {
    // The inner block destroys this session before the second logger is started on the same
    // folder.
    TmuxSession station(folder.Path(), zebu);
    // The form is optional here: if it does not appear within two seconds the story goes on
    // without a failure.
    if (station.WaitFor("Set My Information", 2s)) station.Send({"Escape"});
    ASSERT_TRUE(station.WaitFor("Ready"));
    EXPECT_TRUE(station.WaitFor(story.header, 1s)) << story.name;
    station.Type("DL1ABC");
    // End logs the contact with no exchange typed, which lets the same keys serve every contest
    // whatever its columns are.
    station.Send({"End"});
    ASSERT_TRUE(station.WaitFor("DL1ABC", 2s));
    // The log holds a single contact, so the screen has only that one to show.
    station.Send({"M-e"});
    ASSERT_TRUE(station.WaitFor("Edit QSO Information"));
    EXPECT_TRUE(station.WaitFor(story.edit_row, 1s)) << story.name;
    station.Send({"F4"});  // leaves without saving
    station.Send({"M-q"});
    ASSERT_TRUE(station.WaitFor("Exit to DOS (Y/N) ?"));
    station.Send({"y"});
    // Waiting for the exit, with status 0, makes sure the first logger has finished before its
    // files are opened again.
    ASSERT_EQ(station.WaitForExit(), 0);
  }
  TmuxSession again(folder.Path(), zebu);
  if (again.WaitFor("Set My Information", 2s)) again.Send({"Escape"});
  // The count shows that exactly one contact was stored, and that looking at it in the edit screen
  // added no second one.
  ASSERT_TRUE(again.WaitFor("1 QSOs loaded.")) << story.name;
  EXPECT_TRUE(again.WaitFor("DL1ABC", 2s));
  EXPECT_TRUE(again.WaitFor(story.header, 1s));
  // Here the text must stay away, so a passing case waits out the time given; the short limit
  // keeps that cost low across all the contests.
  EXPECT_FALSE(again.WaitFor("Error", 200ms));
}

// The header names the columns of each contest's entry rows; the entry window ends before the last word of
// the widest.
INSTANTIATE_TEST_SUITE_P(
    EveryContest, ContestsInTheLogger,
    ::testing::Values(
        ContestStory{"ARRL RTTY Roundup", "Mt Time Callsign     Qth Ser# RS Ser# Mults Pts Dupe",
                     "State/Prov  "},
        ContestStory{"CQ WW RTTY Contest", "Mt Time Callsign     Qth Zn RS Mults Pts Dupe", "State/Prov  "},
        ContestStory{"BARTG RTTY Contest", "Mt Time Callsign     Ser# Time RS Ser# Time Mults Pts",
                     "Rec'd Ser#  "},
        ContestStory{"DX-Pedition Mode", "Mt Time Callsign     Qth RS Comment         Mults Dupe",
                     "QTH Abbrev  "},
        ContestStory{"SARTG Worldwide", "Mt Time Callsign     Ser# RS Ser# Mults Pts Dupe", "Rec'd Ser#  "},
        ContestStory{"JARTS WW RTTY", "Mt Time Callsign     Age RS Mults Pts Dupe", "Op Age      "},
        ContestStory{"CQ/RJ WW RTTY WPX", "Mt Time Callsign     Ser# RS  Ser#  Mults Pts Dupe",
                     "Rec'd Ser#  "},
        ContestStory{"VOLTA RTTY DX", "Mt Time Callsign     Zn Ser# RS Ser# Mults Pts Dupe", "CQ Zone     "},
        ContestStory{"WAEDC RTTY Contest", "Mt Time Callsign     Ser# RS Ser# Mults Pts Dupe",
                     "Rec'd Ser#  "},
        ContestStory{"NA QSO Party", "Mt Time Callsign     Name       Qth Cntry Mults Pts Dupe",
                     "State/Prov  "},
        ContestStory{"ANARTS WW Digital", "Mt Time Callsign     Zn Time RS Time Mults Pts Dupe",
                     "CQ Zone     "},
        ContestStory{"EAWW RTTY Contest", "Mt Time Callsign     Qth Ser# RS Mults Ser# Pts Dupe",
                     "EA Province "},
        ContestStory{"SP-DX RTTY Contest", "Mt Time Callsign     Qth Ser# RS Ser# Mults Pts Dupe",
                     "SP Province "},
        ContestStory{"ARI International", "Mt Time Callsign     Qth Ser# RS Ser# Mults Pts Dupe",
                     "I Province  "},
        ContestStory{"Russian RTTY WW", "Mt Time Callsign     Qth Zn RS Mults Pts Dupe", "Oblast      "},
        ContestStory{"TARA Sprint", "Mt Time Callsign     Qth Ser# RS Ser# Mults Pts Dupe", "State/Prov  "},
        ContestStory{"Internet Sprint", "Mt Time Callsign     Ser# Name       Qth Ser# Pts", "State/Prov  "},
        ContestStory{"ARRL Field Day", "Mt Time Callsign     Prc Sec Mults Dupe", "Precident   "},
        ContestStory{"High Speed Sprint", "Mt Time Callsign     Ser# RS Ser# Mults Pts Dupe", "Rec'd Ser#  "},
        ContestStory{"SCC RTTY Champions", "Mt Time Callsign     Year RS Mults Pts Dupe", "Rec'd Year  "},
        ContestStory{"BARTG RTTY Sprint", "Mt Time Callsign     Ser# Ser# Mults Pts Dupe", "Rec'd Ser#  "}));

}  // namespace
}  // namespace zebu
