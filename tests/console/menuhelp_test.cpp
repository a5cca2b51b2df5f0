#include <gtest/gtest.h>

#include "console/keyhelp.h"
#include "console/mainmenu.h"
#include "support/fakefilesystem.h"

namespace zebu {
namespace {

TEST(KeyHelp, ListsOneHundredAndTwelveLinesWithTwoByContest) {
  int count = 0;
  while (KeyHelpLine(count + 1, Contest::ArrlRoundup) != "*END*") ++count;
  EXPECT_EQ(count, 112);
  EXPECT_EQ(KeyHelpLine(1, Contest::ArrlRoundup), "B U F F E R S");
  EXPECT_EQ(KeyHelpLine(86, Contest::ArrlRoundup), "\x18/\x19     Scroll Call Queue");
  EXPECT_EQ(KeyHelpLine(112, Contest::ArrlRoundup), "#####        QSY to this frequency");
  EXPECT_EQ(KeyHelpLine(114, Contest::ArrlRoundup), "-");
  EXPECT_EQ(KeyHelpLine(68, Contest::Wpx), "Alt-M   Display Prefixes");
  EXPECT_EQ(KeyHelpLine(71, Contest::Wpx), "Alt-U   Display Prefixes");
  EXPECT_EQ(KeyHelpLine(68, Contest::Cqww), "Alt-M   Display Multipliers");
  EXPECT_EQ(KeyHelpLine(71, Contest::Cqww), "Alt-U   Display US/VE Multipliers");
  EXPECT_EQ(KeyHelpLine(71, Contest::RussianWw), "Alt-U   Display Oblasts");
  EXPECT_EQ(KeyHelpLine(71, Contest::Sartg), "Alt-U   Display Districts");
  EXPECT_EQ(KeyHelpLine(71, Contest::Scc), "");
}

struct MenuFixture {
  const MenuItem& Column(std::string_view bar_text) {
    for (const MenuItem& item : menu.items) {
      if (item.text == bar_text) return item;
    }
    throw std::logic_error("no such column");
  }
  const MenuItem& Item(std::string_view bar_text, int number) {
    for (const MenuItem& item : Column(bar_text).items) {
      if (item.number == number) return item;
    }
    throw std::logic_error("no such item");
  }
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
  f.menu = BuildMainMenu(f.settings, {.packet_monitor = true});
  EXPECT_TRUE(f.Item("Network", menu::kPacket).enabled);
  EXPECT_FALSE(f.Item("Network", menu::kSyncTime).enabled);
}

TEST(MainMenu, TheMarkedSwitchesFlipAndShowTheirNewValue) {
  MenuFixture f;
  EXPECT_EQ(f.Item("Options", menu::kPrintEachContact).text, "Print Each Contact       ");
  EXPECT_EQ(f.Item("Options", menu::kAutoReindex).text, "Auto Reindex            \xFB");

  // A missing setting flips from its default.
  EXPECT_TRUE(FlipMenuSetting(f.settings, menu::kPrintEachContact));
  EXPECT_EQ(f.settings.GetString("PrintEachContact", "PROFILE"), "Yes");
  FlipMenuSetting(f.settings, menu::kSpaceTab);
  FlipMenuSetting(f.settings, menu::kSpaceTab);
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
    size_t longest = 0;
    for (const MenuItem& item : column.items) longest = std::max(longest, item.text.size());
    const int width = std::max(column.items_width, static_cast<int>(longest) + 4);
    EXPECT_LE(column.items_at.column + width - 1, 80) << column.text;
    EXPECT_LT(column.hot, static_cast<int>(column.text.size()));
    for (const MenuItem& item : column.items)
      EXPECT_LT(item.hot, static_cast<int>(item.text.size())) << item.text;
  }
}

}  // namespace
}  // namespace zebu
