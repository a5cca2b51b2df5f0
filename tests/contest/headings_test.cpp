/*
 * Checks the beam headings worked out from a table of keys, latitudes and longitudes, seen from
 * the station's own position. The fixture chains an in-memory disk, the file layer and the
 * settings, so a test can change the position or the switch before it builds the headings. The
 * last test reads the real bearings file instead and looks for the keys that the program asks for.
 */
#include "contest/base/headings.h"

#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/fakefilesystem.h"
#include "support/recordingnotices.h"

namespace zebu {
namespace {

class HeadingsTest : public ::testing::Test {
 protected:
  // The order of these members matters: files_ refers to system_ and settings_ to files_, and
  // members are built in the order of declaration.
  FakeFileSystem system_;
  Files files_{system_};
  RecordingNotices notices_;
  TSettingsFile settings_{files_, "ZEBU.INI"};
};

TEST_F(HeadingsTest, FromTheDefaultPositionNorthEastAndWest) {
  // Longitudes west are positive. NORTH shares the station's longitude, so its bearing is 0, while
  // EAST on about the same latitude comes out a little under 90, as a great circle first bends
  // north.
  const TBeamHeadings headings(settings_,
                               "NORTH    60.00    71.34\r\n"
                               "EAST     41.15    50.00\r\n"
                               "WEST     41.15    90.00\r\n"
                               "NORTH    10.00    71.34\r\n"  // a key's first line wins
                               "BAD      4x.0     71.34\n"
                               "SHORT\n");
  EXPECT_NEAR(headings.BearingOf("NORTH"), 0, 0.01);
  EXPECT_GT(headings.BearingOf("EAST"), 75);
  EXPECT_LT(headings.BearingOf("EAST"), 90);
  EXPECT_GT(headings.BearingOf("WEST"), 270);
  EXPECT_LT(headings.BearingOf("WEST"), 285);
  // An unreadable latitude is 0: the equator, south of the station.
  EXPECT_NEAR(headings.BearingOf("BAD"), 180, 0.01);
  // An unknown key gives 0, the same as due north.
  EXPECT_EQ(headings.BearingOf("NOT-THERE"), 0);
  EXPECT_EQ(headings.Count(), 5u);
}

TEST_F(HeadingsTest, FromTheOwnPositionInTheProfile) {
  // The position has to be in the settings before the headings are built from them. Tokyo's
  // -139.70 is an east longitude.
  settings_.SetString("Latitude", "PROFILE", "51.50");
  settings_.SetString("Longitude", "PROFILE", "0.12");
  const TBeamHeadings headings(settings_, "W        41.15    71.34\r\nJA       35.70  -139.70\r\n");
  EXPECT_NEAR(headings.BearingOf("W"), 288, 2);  // London to New England
  EXPECT_NEAR(headings.BearingOf("JA"), 32, 2);  // London to Tokyo
}

TEST_F(HeadingsTest, NeedTheFileAndTheSwitch) {
  // Without the file the result is null and no notice appears: the text checked below holds one
  // announcement after two calls.
  EXPECT_EQ(CreateBeamHeadings(files_, settings_, notices_), nullptr);
  system_.SetFile("/shipped/BEARINGS.DAT", "K        37.60    91.87\r\n");
  const auto headings = CreateBeamHeadings(files_, settings_, notices_);
  ASSERT_NE(headings, nullptr);
  EXPECT_GT(headings->BearingOf("K"), 240);
  EXPECT_EQ(notices_.received, "\rCalculating all beam headings...done");
  settings_.SetString("UseBearingsFile", "PERFORMANCE", "FALSE");
  EXPECT_EQ(CreateBeamHeadings(files_, settings_, notices_), nullptr);
}

TEST(GeneratedHeadings, CoverEveryCountryStateProvinceAndCallArea) {
  FakeFileSystem system;
  Files files(system);
  TSettingsFile settings(files, "ZEBU.INI");
  const TBeamHeadings headings(settings, ShippedFile("BEARINGS.DAT"));
  EXPECT_GT(headings.Count(), 440u);
  for (std::string_view key : {"W", "VE", "G", "IS0", "W-CT", "W-CA", "VE-ON", "VE-VE3", "VE-VY1", "JA-JA1",
                               "W-W6", "VK-VK2", "ZL-ZL1", "KH6", "UA9"}) {
    // Unknown keys give 0, so a bearing above 0.5 shows that the key is in the file.
    EXPECT_GT(headings.BearingOf(key), 0.5) << key;
  }
  EXPECT_NEAR(headings.BearingOf("W-W6"), 280, 10);
}

}  // namespace
}  // namespace zebu
