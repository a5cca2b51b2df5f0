// Each contest started in the built logger, a contact logged, left and started again.
#include <fstream>

#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

struct ContestStory {
  const char* name;    // as [CURRENT] Contest names it
  const char* header;  // above the entry rows
};

class ContestsInTheLogger : public ::testing::TestWithParam<ContestStory> {};

TEST_P(ContestsInTheLogger, LogAContactAndFindItAgain) {
  const ContestStory& story = GetParam();
  const std::string folder = NewStationFolder("contest");
  {
    std::ofstream ini(folder + "/ZEBU.INI");
    ini << "[CURRENT]\r\nContest=" << story.name << "\r\n[PROFILE]\r\nCall=W9XYZ\r\nQth=IL\r\nCQZone=4\r\n"
        << "Advice=False\r\n";
  }
  const std::string zebu = BinFolder() + "/zebu -NOW LOG";
  {
    TmuxSession station(folder, zebu);
    if (station.WaitFor("Set My Information", 2s)) station.Send({"Escape"});
    ASSERT_TRUE(station.WaitFor("Ready"));
    EXPECT_TRUE(station.WaitFor(story.header, 1s)) << story.name;
    station.Type("DL1ABC");
    station.Send({"End"});
    ASSERT_TRUE(station.WaitFor("DL1ABC", 2s));
    station.Send({"M-q"});
    ASSERT_TRUE(station.WaitFor("Exit to DOS (Y/N) ?"));
    station.Send({"y"});
    ASSERT_EQ(station.WaitForExit(), 0);
  }
  TmuxSession again(folder, zebu);
  if (again.WaitFor("Set My Information", 2s)) again.Send({"Escape"});
  ASSERT_TRUE(again.WaitFor("1 QSOs loaded.")) << story.name;
  EXPECT_TRUE(again.WaitFor("DL1ABC", 2s));
  EXPECT_TRUE(again.WaitFor(story.header, 1s));
  EXPECT_FALSE(again.WaitFor("Error", 200ms));
}

INSTANTIATE_TEST_SUITE_P(
    NineContests, ContestsInTheLogger,
    ::testing::Values(
        ContestStory{"NA QSO Party", "Mt Time Callsign     Name       Qth Cntry Mults Pts Dupe"},
        ContestStory{"ANARTS WW Digital", "Mt Time Callsign     Zn Time RS Time Mults Pts Dupe"},
        ContestStory{"CQ/RJ WW RTTY WPX", "Mt Time Callsign     Ser# RS  Ser#  Mults Pts Dupe"},
        ContestStory{"VOLTA RTTY DX", "Mt Time Callsign     Zn Ser# RS Ser# Mults Pts Dupe"},
        ContestStory{"JARTS WW RTTY", "Mt Time Callsign     Age RS Mults Pts Dupe"},
        // The entry window ends before the last word of the widest header.
        ContestStory{"BARTG RTTY Contest", "Mt Time Callsign     Ser# Time RS Ser# Time Mults Pts"},
        ContestStory{"BARTG RTTY Sprint", "Mt Time Callsign     Ser# Ser# Mults Pts Dupe"},
        ContestStory{"SARTG Worldwide", "Mt Time Callsign     Ser# RS Ser# Mults Pts Dupe"},
        ContestStory{"High Speed Sprint", "Mt Time Callsign     Ser# RS Ser# Mults Pts Dupe"}));

}  // namespace
}  // namespace zebu
