// Beam headings: the great-circle bearing from the own station to each country, state, province and call area
// of BEARINGS.DAT, worked out once when the contest starts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/notices.h"
#include "core/settingsfile.h"
#include "host/files.h"

namespace zebu {

// Degrees clockwise from north, 0 up to 360. Longitudes count positive to the west.
double GreatCircleBearing(double own_latitude, double own_longitude, double latitude, double longitude);

class TBeamHeadings {
 public:
  // The own position from [PROFILE] Latitude and Longitude; the places from the text of BEARINGS.DAT, one to
  // a line: the key in columns 1-7, the latitude in 8-16 and the longitude in 17-25.
  TBeamHeadings(const TSettingsFile& settings, std::string_view bearings_text);

  // The bearing of a key such as "K", "W-CT", "VE-ON" or "JA-JA1"; 0 for one that is not listed.
  double BearingOf(std::string_view key) const;
  size_t Count() const { return bearings_.size(); }

 private:
  double own_latitude_;   // degrees
  double own_longitude_;  // degrees, west positive
  std::map<std::string, double, std::less<>> bearings_;
};

// The heading of a key as the multiplier window shows it, "47" and the degree sign; empty without headings.
std::string BearingText(const TBeamHeadings* headings, std::string_view key);

// Nothing when BEARINGS.DAT is missing or [PERFORMANCE] UseBearingsFile is off. Tells the receive window
// while it works out the headings.
std::unique_ptr<TBeamHeadings> CreateBeamHeadings(Files& files, const TSettingsFile& settings,
                                                  Notices& notices);

}  // namespace zebu
