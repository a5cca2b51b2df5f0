/*
 * Checks the key help text by line number and the main menu built from the settings. The help
 * tests ask for lines counted from 1, under the rules of a contest that a TestStation supplies.
 * The menu tests share MenuFixture, which builds a menu bar over a settings file on a fake disk.
 * That menu shows the settings as they were when it was built, so a test that flips a setting has
 * to rebuild the menu before it reads the item texts again.
 */
#include <gtest/gtest.h>

#include "console/keyhelp.h"
#include "console/mainmenu.h"
#include "support/fakefilesystem.h"
#include "support/teststation.h"

namespace zebu {
namespace {

TEST(KeyHelp, ListsOneHundredAndTwelveLines) {
  TestStation station(Contest::ArrlRoundup);
  const TContest& contest = station.Rules();
  int count = 0;
  while (KeyHelpLine(count + 1, contest) != "*END*") ++count;
  EXPECT_EQ(count, 112);
  EXPECT_EQ(KeyHelpLine(1, contest), "B U F F E R S");
  EXPECT_EQ(KeyHelpLine(86, contest), "\x18/\x19     Scroll Call Queue");
  EXPECT_EQ(KeyHelpLine(112, contest), "#####        QSY to this frequency");
  // A number past the end mark still gets an answer, a dash.
  EXPECT_EQ(KeyHelpLine(114, contest), "-");
}

// Lines 68 and 71 name the contest's own sheets; every contest asked.
TEST(KeyHelp, TwoLinesNameTheContestsSheets) {
  constexpr std::string_view kMults = "Alt-M   Display Multipliers";
  constexpr std::string_view kUsVe = "Alt-U   Display US/VE Multipliers";
  constexpr std::string_view kDistricts = "Alt-U   Display Districts";
  const struct {
    Contest contest;
    std::string_view line68, line71;
  } cases[] = {
      {Contest::ArrlRoundup, kMults, kUsVe},
      {Contest::Cqww, kMults, kUsVe},
      {Contest::Bartg, kMults, kDistricts},
      {Contest::DxPedition, kMults, kUsVe},
      {Contest::Sartg, kMults, kDistricts},
      {Contest::Jarts, kMults, kDistricts},
      {Contest::Wpx, "Alt-M   Display Prefixes", "Alt-U   Display Prefixes"},
      {Contest::Volta, kMults, kDistricts},
      {Contest::Wae, kMults, ""},
      {Contest::Naqp, kMults, kUsVe},
      {Contest::Anarts, kMults, kDistricts},
      {Contest::EaWw, kMults, "Alt-U   Display EA Provinces"},
      {Contest::SpDx, kMults, "Alt-U   Display SP Provinces"},
      {Contest::Ari, kMults, "Alt-U   Display I Provinces"},
      {Contest::RussianWw, kMults, "Alt-U   Display Oblasts"},
      {Contest::TaraSprint, kMults, kUsVe},
      {Contest::InternetSprint, kMults, ""},
      {Contest::FieldDay, kMults, ""},
      {Contest::HighSpeedSprint, kMults, kDistricts},
      {Contest::Scc, kMults, ""},
      {Contest::BartgSprint, kMults, ""},
  };
  for (const auto& c : cases) {
    // The same two checks run for each case, so a failure has to carry the contest's number to
    // tell which one it was.
    SCOPED_TRACE(static_cast<int>(c.contest));
    TestStation station(c.contest);
    EXPECT_EQ(KeyHelpLine(68, station.Rules()), c.line68);
    EXPECT_EQ(KeyHelpLine(71, station.Rules()), c.line71);
  }
}

// Members are built in the order of declaration, and each needs the one before it: files the disk,
// settings the files, menu the settings.
struct MenuFixture {
  const MenuItem& Column(std::string_view bar_text) {
    for (const MenuItem& item : menu.items) {
      if (item.text == bar_text) return item;
    }
    // A wrong name ends the test by an exception, so callers can use the returned reference
    // unchecked.
    throw std::logic_error("no such column");
  }
  const MenuItem& Item(std::string_view bar_text, int number) {
    for (const MenuItem& item : Column(bar_text).items) {
      if (item.number == number) return item;
    }
    throw std::logic_error("no such item");
  }
  // Replaces the whole menu: a reference got earlier from Column or Item must not be used after
  // this.
  void Rebuild() { menu = BuildMainMenu(settings, {}); }

  FakeFileSystem disk;
  Files files{disk};
  TSettingsFile settings{files, "ZEBU.INI"};
  MenuBar menu = BuildMainMenu(settings, {});
};

TEST(MainMenu, WithoutAStationNetworkItsItemsAreDisabled) {
  MenuFixture f;
  for (const MenuItem& item : f.Column("Network").items) EXPECT_FALSE(item.enabled) << item.text;
  EXPECT_FALSE(f.Item("Windows", menu::kZones).enabled);
  EXPECT_TRUE(f.Item("Windows", menu::kCheckPartial).enabled);
  // Built here directly, because Rebuild passes no station options. The packet monitor enables its
  // own item and leaves the time sync disabled.
  f.menu = BuildMainMenu(f.settings, {.packet_monitor = true});
  EXPECT_TRUE(f.Item("Network", menu::kPacket).enabled);
  EXPECT_FALSE(f.Item("Network", menu::kSyncTime).enabled);
}

TEST(MainMenu, TheMarkedSwitchesFlipAndShowTheirNewValue) {
  MenuFixture f;
  // A blank holds the mark's place while the switch is off, so the width stays the same: 18
  // characters and 7 blanks, or 18, 6 blanks and the mark, are 25 either way.
  EXPECT_EQ(f.Item("Options", menu::kPrintEachContact).text, "Print Each Contact       ");
  // Nothing is stored yet, so the mark here comes from a default of on.
  EXPECT_EQ(f.Item("Options", menu::kAutoReindex).text, "Auto Reindex            \xFB");

  // A missing setting flips from its default.
  EXPECT_TRUE(FlipMenuSetting(f.settings, menu::kPrintEachContact));
  EXPECT_EQ(f.settings.GetString("PrintEachContact", "PROFILE"), "Yes");
  FlipMenuSetting(f.settings, menu::kSpaceTab);
  FlipMenuSetting(f.settings, menu::kSpaceTab);
  // Two flips from off end at off. The default asked with is true, so the false can come only from
  // a stored value.
  EXPECT_FALSE(f.settings.GetBool("SpaceTab", "PROFILE", true));
  FlipMenuSetting(f.settings, menu::kSpotsThisBand);
  EXPECT_FALSE(f.settings.GetBool("CurrentBand", "CLUSTER", true));
  EXPECT_FALSE(FlipMenuSetting(f.settings, menu::kAbout));

  f.Rebuild();
  EXPECT_EQ(f.Item("Options", menu::kPrintEachContact).text, "Print Each Contact      \xFB");
  EXPECT_EQ(f.Item("Network", menu::kSpotsThisBand).text, "Spots for this band  ");
}

// Every column fits on a screen of 80 columns, with its longest item and a blank on each side.
TEST(MainMenu, EveryColumnFitsTheBar) {
  MenuFixture f;
  for (const MenuItem& column : f.menu.items) {
    // A box that starts at column 60 has room for a longest text of 19, as 60 + 19 + 1 = 80.
    size_t longest = 0;
    for (const MenuItem& item : column.items) longest = std::max(longest, item.text.size());
    // The frame and the longest text at least; the blanks beside the texts give way at the bar's edge.
    EXPECT_LE(column.items_at.column + static_cast<int>(longest) + 1, 80) << column.text;
    // hot is an index from 0 into the text: for the 7 letters of "Network", 6 is the highest that
    // passes.
    EXPECT_LT(column.hot, static_cast<int>(column.text.size()));
    for (const MenuItem& item : column.items)
      EXPECT_LT(item.hot, static_cast<int>(item.text.size())) << item.text;
  }
}

}  // namespace
}  // namespace zebu
