// The check sheets of the built logger, opened from their keys on a small and on a large terminal.
#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

bool RowHas(const TmuxSession& session, int row, const std::string& text) {
  return session.Row(row).find(text) != std::string::npos;
}

class Sheets : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Sheets, OpenFromTheirKeysAndCloseOnAKey) {
  const auto [columns, rows] = GetParam();
  const StationFolder folder("sheets");
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW RR", columns, rows);
  ASSERT_TRUE(zebu.WaitFor("Set My Information"));
  zebu.Send({"Escape"});
  ASSERT_TRUE(zebu.WaitFor("Ready"));
  zebu.Type("W1AW");
  zebu.Send({"Tab"});
  zebu.Type("CT");
  zebu.Send({"End"});
  ASSERT_TRUE(zebu.WaitFor("W1AW         CT"));

  // Alt-U: the Roundup's own sheet, the states and provinces.
  zebu.Send({"M-u"});
  ASSERT_TRUE(zebu.WaitFor("US/VE Multiplier Check Sheet"));
  EXPECT_TRUE(RowHas(zebu, 3, "│ CT  |..*..|  AL  |.....|  CA  |.....|  IL  |.....|     NF  |.....| │"))
      << zebu.Row(3);
  EXPECT_TRUE(zebu.Row(20).starts_with("╘Press Any Key to continue═")) << zebu.Row(20);
  zebu.Send({"x"});
  ASSERT_TRUE(zebu.WaitFor("Ready"));

  // Alt-M: the countries by continent, Space for the next.
  zebu.Send({"M-m"});
  ASSERT_TRUE(zebu.WaitFor("N. America"));
  EXPECT_TRUE(RowHas(zebu, 25, "Press M or <space> for next Continent")) << zebu.Row(25);
  zebu.Send({"Space"});
  EXPECT_TRUE(zebu.WaitFor("S. America"));
  zebu.Send({"Escape"});
  ASSERT_TRUE(zebu.WaitFor("Ready"));

  // Ctrl-F10: the country of the call being entered, at the right of the first 80 columns.
  zebu.Type("DL1ABC");
  zebu.Send({"C-F10"});
  ASSERT_TRUE(zebu.WaitFor("Country Check: DL1ABC"));
  EXPECT_TRUE(RowHas(zebu, 5, "│ DL: Fed. Rep. of Germany")) << zebu.Row(5);
  zebu.Send({"x"});
  // Ctrl-F9: the call's bands. A call of no country gives the narrowest window, still as wide as its title.
  zebu.Send({"C-y"});
  zebu.Type("QQ1ABC");
  zebu.Send({"C-F9"});
  ASSERT_TRUE(zebu.WaitFor("Callsign Check: QQ1AB"));
  EXPECT_TRUE(RowHas(zebu, 3, "╒Callsign Check: QQ1ABC╕")) << zebu.Row(3);
  zebu.Send({"x"});
  zebu.Send({"C-y"});
  zebu.Type("DL1ABC");

  // Ctrl-F6 and Ctrl-F5: every code, and those worked (none: W counts as a state here).
  zebu.Send({"C-F6"});
  ASSERT_TRUE(zebu.WaitFor("All Country Codes"));
  EXPECT_TRUE(zebu.Row(2).starts_with("│1A ")) << zebu.Row(2);
  zebu.Send({"x"});
  zebu.Send({"C-F5"});
  ASSERT_TRUE(zebu.WaitFor("DXCC Status"));
  EXPECT_TRUE(zebu.Row(2).starts_with("│(0)")) << zebu.Row(2);
  zebu.Send({"x"});

  // The Roundup keeps no zones, and shows no districts.
  zebu.Send({"M-z", "M-d"});
  EXPECT_FALSE(zebu.WaitFor("Zone Map", 300ms));
  EXPECT_FALSE(zebu.WaitFor("Districts", 100ms));
}

INSTANTIATE_TEST_SUITE_P(Terminal, Sheets, ::testing::Values(std::pair{80, 25}, std::pair{132, 43}));

TEST(EaWwSheets, ShowTheProvincesZonesAndDistricts) {
  const StationFolder folder("eaww", {"[CURRENT]", "Contest=EAWW RTTY Contest"});
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW EA");
  ASSERT_TRUE(zebu.WaitFor("Set My Information"));
  zebu.Send({"Escape"});
  ASSERT_TRUE(zebu.WaitFor("Ready"));
  zebu.Send({"M-u"});
  ASSERT_TRUE(zebu.WaitFor("EA Provinces Multiplier Check Sheet"));
  EXPECT_TRUE(RowHas(zebu, 4, "│ A   |.....|  CA  |.....|  GR  |.....|")) << zebu.Row(4);
  zebu.Send({"x"});
  zebu.Send({"M-z"});
  ASSERT_TRUE(zebu.WaitFor("Zone Map"));
  EXPECT_TRUE(RowHas(zebu, 5, "1234567890123456789012345678901234567890")) << zebu.Row(5);
  zebu.Send({"x"});
  zebu.Send({"M-d"});
  ASSERT_TRUE(zebu.WaitFor("Districts"));
  EXPECT_TRUE(RowHas(zebu, 5, "USA       CAN       AUS       JAP")) << zebu.Row(5);
  zebu.Send({"x"});
}

}  // namespace
}  // namespace zebu
