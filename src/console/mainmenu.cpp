/*
 * Builds the main menu, runs it once and gives back the number of the chosen item, on which the
 * caller acts. The settings decide the marks at the ends of five items and the object flags decide
 * which items are enabled; both are read anew at each build. Marks and flips go through one table
 * of switches, so they agree about key, section and fallback.
 */
#include "console/mainmenu.h"

#include <array>

#include <fmt/core.h>

namespace zebu {
namespace {

struct Switch {
  int number;
  std::string_view key, section;
  bool fallback;
};

// The fallback stands in for a key that is not set. Without a SpaceTab key, its item shows a blank
// and the first flip stores yes.
constexpr std::array<Switch, 5> kSwitches = {{
    {menu::kSpotsThisBand, "CurrentBand", "CLUSTER", true},
    {menu::kSpotsOtherBands, "OtherBands", "CLUSTER", true},
    {menu::kAutoReindex, "AutoReindex", "PROFILE", true},
    {menu::kPrintEachContact, "PrintEachContact", "PROFILE", false},
    {menu::kSpaceTab, "SpaceTab", "PROFILE", false},
}};

// Gives null for a number without a switch, which is how FlipMenuSetting turns the other items
// away.
const Switch* SwitchOf(int number) {
  for (const Switch& item : kSwitches) {
    if (item.number == number) return &item;
  }
  return nullptr;
}

// The number must be in kSwitches, as the search result is used without a test. Both marks are one
// character long, so an item keeps its width when its setting changes.
std::string Mark(const TSettingsFile& settings, int number) {
  const Switch& item = *SwitchOf(number);
  return settings.GetBool(item.key, item.section, item.fallback) ? "\xFB" : " ";
}

// `hot` counts from 0: 11 in "Set Serial Ports" falls on the P of Ports, and 0 is the first
// letter.
MenuItem Item(std::string text, int number, int hot, std::string help, bool enabled = true) {
  return {.text = std::move(text), .number = number, .hot = hot, .help = std::move(help), .enabled = enabled};
}

// `column` places the title and `items_at` the list below it. They differ widely for HELP, whose
// title stands at 72 and whose list starts at 55.
MenuItem Bar(std::string text, int number, int column, std::string help, Point items_at, int items_width,
             std::vector<MenuItem> items) {
  return {.text = std::move(text),
          .number = number,
          .hot = 0,
          .help = std::move(help),
          .column = column,
          .items = std::move(items),
          .items_at = items_at,
          .items_width = items_width};
}

// The columns are as wide as their longest item with a blank on each side; the help column, at the bar's
// right edge, is as wide as its longest item.
constexpr int kHelpColumn = 55;

}  // namespace

MenuBar BuildMainMenu(const TSettingsFile& settings, const MenuObjects& has) {
  using namespace menu;
  MenuBar bar;
  bar.at = {2, 1};
  bar.width = 80;
  bar.help_row = 1;

  bar.items.push_back(
      Bar("System", 1, 2, "ZEBU System-wide settings", {4, 3}, 0,
          {Item("Adjust Time", kAdjustTime, 0, "Set the system time"),
           Item("Clear Screen", kClearScreen, 0, "Clear contents of receive screen"),
           Item("Set Function Keys  CTL-F7", kSetFunctionKeys, 4, "Program the function keys"),
           Item("Set Serial Ports", kSerialPorts, 11, "Change the serial port settings"),
           Item("Set Serial Numbers", kSerialNumbers, 11, "Change the serial numbers"),
           Item("Shell to DOS", kShell, 11, "Shell to DOS (type EXIT to return)"),
           Item("Reset FKeys to default", kResetFunctionKeys, 0,
                "Read function key definitions from default.ini")}));

  // The key names are only part of the texts; no key is bound here. Seven items name ALT-U, each
  // enabled by its own flag, while Countries and Check Partial have no flag and stay enabled.
  bar.items.push_back(Bar(
      "Windows", 25, 9, "Display Various Informational Windows", {4, 9}, 0,
      {Item("Countries           ALT-M", kCountries, 0, "Display Countries worked"),
       Item("Zones               ALT-Z", kZones, 0, "Display CQ zones worked", has.zone_list),
       Item("US States           ALT-U", kUsStates, 0, "Display US States worked", has.us_state_list),
       Item("Districts           ALT-D", kDistricts, 0, "Display Districts worked", has.w_districts),
       Item("Oblasts             ALT-U", kOblasts, 0, "Display Russian Oblasts worked", has.oblasts),
       Item("SP Provinces        ALT-U", kSpProvinces, 0, "Display Polish Provinces worked",
            has.sp_provinces),
       Item("EA Provinces        ALT-U", kEaProvinces, 0, "Display Spanish Provinces worked",
            has.ea_provinces),
       Item("Prefixes            ALT-U", kPrefixes, 0, "Display Prefixes worked", has.wpx_prefixes),
       Item("I Provinces         ALT-U", kIProvinces, 0, "Display Italian Provinces worked", has.i_provinces),
       Item("ARRL Sections       ALT-U", kSections, 0, "Display ARRL sections worked", has.sections),
       Item("Check Partial       CTL-F4", kCheckPartial, 3, "Check for partial call matches")}));

  // All Reports comes first although its number, 54, is the highest of the group: the caller gets
  // the number and not the position.
  bar.items.push_back(Bar("Reports", 50, 17, "Generate report files of various information", {4, 17}, 0,
                          {Item("All Reports", kAllReports, 0, "Create all reports (WRITELOG)"),
                           Item("Summary", kSummary, 0, "Create Summary report (.sum)"),
                           Item("Multipliers", kMultipliers, 0, "Create various multplier reports "),
                           Item("Duplicates", kDuplicates, 0, "Create \"dupe\" report (.dup)")}));

  const bool net = has.station_net;
  const bool packet = has.packet_monitor;
  std::vector<MenuItem> pings;
  // The numbers run from 103 for station 1 to 110 for station 8, which is kLastPing. A ninth
  // station would get 111, the number of Send Message.
  for (int station = 1; station <= 8; ++station) {
    pings.push_back(Item(fmt::format("Ping {}", station), kFirstPing + station - 1, 0,
                         fmt::format("Test network connection to station {}", station)));
  }
  // The eight stations form a second level under this item, which must be complete before it is
  // moved into the Network list.
  MenuItem ping = Item("Ping...", 102, 0, "Test network connection to another station", net);
  ping.items = std::move(pings);
  ping.items_at = {8, 26};
  bar.items.push_back(Bar(
      "Network", 100, 25, "Network related menu options", {4, 25}, 0,
      {Item("Synchronize Time", kSyncTime, 13, "", net),
       Item("Send Message", kSendMessage, 5, "Send a message to other station", net),
       Item("Send Announcement   ALT-G", kAnnouncement, 5, "Send a gab message", net), std::move(ping),
       Item("Packet              ALT-O", kPacket, 1, "Communicate via packet controller", packet),
       Item("Needed Spots        ALT-A", kNeededSpots, 0, "Display needed multipliers from packet", packet),
       Item("View Messages       ALT-V", kViewMessages, 0, "Display network messages received", net),
       Item("Spots for this band " + Mark(settings, kSpotsThisBand), kSpotsThisBand, 10,
            "Display packet spots for the current band", packet),
       Item("Spots for other bands " + Mark(settings, kSpotsOtherBands), kSpotsOtherBands, 10,
            "Display packet spots for all other bands", packet)}));

  bar.items.push_back(Bar("Options", 130, 33, "Set ZEBU options", {4, 33}, 0,
                          {Item("Auto Reindex            " + Mark(settings, kAutoReindex), kAutoReindex, 0,
                                "Automatically repair/reindex the .BIN file"),
                           Item("Print Each Contact      " + Mark(settings, kPrintEachContact),
                                kPrintEachContact, 0, "Print each QSO as it is initially logged"),
                           Item("Spacebar Advances Field " + Mark(settings, kSpaceTab), kSpaceTab, 0,
                                "The spacebar will act as a tab for current QSO")}));

  // The longest item, "Help Topics        ALT-H", has 24 characters, 26 with its two blanks, so
  // from column 55 it reaches column 80, where the bar ends.
  bar.items.push_back(
      Bar("HELP", 75, 72, "Display online help", {4, kHelpColumn}, 0,
          {Item("About...", kAbout, 0, "Display version and copyright information"),
           Item("Help Topics        ALT-H", kHelpTopics, 0, "Predefined Help topics"),
           Item("Ini Specs", kIniSpecs, 0, "Show documentation of INI file settings(INI.TXT)"),
           Item("Color List", kColorList, 0, "Show list of available colors(COLORS.TXT)"),
           Item("User Help", kUserHelp, 0, "User defined text file (USERHELP.TXT)")}));
  return bar;
}

int RunMainMenu(Ui& ui, const KeyHook& keys, TSettingsFile& settings, const MenuObjects& objects) {
  const int chosen = RunMenu(ui, keys, BuildMainMenu(settings, objects), DefaultMenuColours(ui.Colours()));
  // This happens whatever was chosen, 0 included. A setting that the caller changes because of the
  // returned number comes after this flush.
  settings.Flush();
  return chosen;
}

bool FlipMenuSetting(TSettingsFile& settings, int number) {
  const Switch* item = SwitchOf(number);
  if (!item) return false;
  // Reverses the value that the mark showed, fallback included: an unset CurrentBand counts as yes
  // and is stored as no. Nothing is flushed here.
  settings.SetString(item->key, item->section,
                     YesNoText(!settings.GetBool(item->key, item->section, item->fallback)));
  return true;
}

}  // namespace zebu
