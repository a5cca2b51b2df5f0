// The main menu: a pull-down bar over the main screen, built afresh at each opening so that its marks and
// its disabled items follow the settings and the objects of the moment.
#pragma once

#include "core/settingsfile.h"
#include "tui/keyhook.h"
#include "tui/menu.h"

namespace zebu {

// The objects whose items are disabled when they are missing.
struct MenuObjects {
  bool zone_list = false;
  bool us_state_list = false;
  bool w_districts = false;
  bool oblasts = false;
  bool sp_provinces = false;
  bool ea_provinces = false;
  bool wpx_prefixes = false;
  bool i_provinces = false;
  bool sections = false;
  bool station_net = false;
  bool packet_monitor = false;
};

// The numbers of the items that the menu gives.
namespace menu {
constexpr int kAdjustTime = 2, kClearScreen = 3, kSetFunctionKeys = 4, kSerialPorts = 5, kSerialNumbers = 6,
              kShell = 7, kResetFunctionKeys = 8;
constexpr int kCountries = 26, kZones = 27, kUsStates = 28, kDistricts = 29, kOblasts = 30, kSpProvinces = 31,
              kEaProvinces = 32, kPrefixes = 33, kIProvinces = 34, kCheckPartial = 35, kSections = 37;
constexpr int kSummary = 51, kMultipliers = 52, kDuplicates = 53, kAllReports = 54;
constexpr int kSyncTime = 101, kFirstPing = 103, kLastPing = 110, kSendMessage = 111, kAnnouncement = 112,
              kPacket = 113, kNeededSpots = 114, kViewMessages = 115, kSpotsThisBand = 116,
              kSpotsOtherBands = 117;
constexpr int kAutoReindex = 131, kPrintEachContact = 132, kSpaceTab = 133;
constexpr int kAbout = 76, kHelpTopics = 77, kUserHelp = 78, kIniSpecs = 79, kColorList = 80;
}  // namespace menu

MenuBar BuildMainMenu(const TSettingsFile& settings, const MenuObjects& objects);

// Runs the menu in the colours of the colour set and writes the settings file back; gives the number
// chosen, 0 for none.
int RunMainMenu(Ui& ui, const KeyHook& keys, TSettingsFile& settings, const MenuObjects& objects);

// The switches behind the marked items: 116, 117, 131, 132 and 133. False for any other number.
bool FlipMenuSetting(TSettingsFile& settings, int number);

}  // namespace zebu
