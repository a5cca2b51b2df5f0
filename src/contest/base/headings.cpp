/*
 * Works out the great-circle bearing from the own station to each listed place once, and then
 * answers lookups by key. CreateBeamHeadings reads the places and hands their text to the
 * TBeamHeadings constructor, which fixes the own position first and then stores one bearing per
 * key. BearingText only reads that map, and takes the null pointer that CreateBeamHeadings returns
 * when there are no headings.
 */
#include "contest/base/headings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "host/text.h"

namespace zebu {
namespace {

constexpr double kDegreesPerRadian = 57.29577951;
constexpr double kQuarterTurn = 1.57079;
// The default position stands twice: as text in the constructor for a missing entry, and here for
// an entry that is no number.
constexpr double kDefaultLatitude = 41.15;
constexpr double kDefaultLongitude = 71.34;
constexpr size_t kLongestLine = 59;

// A decimal number that fills the whole text, blanks around it allowed.
std::optional<double> ParseReal(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  double value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
  // A number with anything after it, such as "41.15N", is refused as a whole, not read up to the
  // letter.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// `first` counts from 0, so columns 8-16 are first 7, width 9. A line too short or a field that is
// no number gives 0, and the place is still listed.
double Column(std::string_view line, size_t first, size_t width) {
  if (line.size() <= first) return 0;
  return ParseReal(line.substr(first, width)).value_or(0);
}

}  // namespace

double GreatCircleBearing(double own_latitude, double own_longitude, double latitude, double longitude) {
  const double a = own_latitude / kDegreesPerRadian;
  const double b = (latitude + 0.0000005) / kDegreesPerRadian;
  const double d = (own_longitude - longitude + 0.0000005) / kDegreesPerRadian;
  // The cosine of the distance, kept within its range against rounding.
  const double x = std::clamp(std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b) * std::cos(d), -1.0, 1.0);
  // The arc cosine of x by way of the arc tangent: the distance to the place as an angle in
  // radians.
  const double s = kQuarterTurn - std::atan(x / std::sqrt(1 - x * x));
  // The cosine of the bearing, from the spherical triangle of the pole, the own station and the
  // place. Rounding can carry it past 1 or -1, where the root below would fail, so those ends are
  // taken apart: 1 is due north, -1 due south.
  const double y = (std::sin(b) - std::sin(a) * x) / (std::cos(a) * std::sin(s));
  if (std::isnan(y)) return 0;  // the own place itself, or its antipode: every way is as good
  double angle = 0;
  if (y >= 1) {
    angle = 0;
  } else if (y > -1) {
    angle = kQuarterTurn - std::atan(y / std::sqrt(1 - y * y));
  } else {
    angle = 180 / kDegreesPerRadian;
  }
  angle *= kDegreesPerRadian;
  // The arc cosine gives 0 to 180 only, so the side comes from the sine of d. From longitude
  // 71.34, a place at 0 has d = 71.34 and stays east; one at -140 has d = 211.34, a negative sine,
  // and so lies west, across the date line.
  if (std::sin(d) < 0) angle = 360 - angle;
  return angle;
}

TBeamHeadings::TBeamHeadings(const TSettingsFile& settings, std::string_view bearings_text) {
  own_latitude_ =
      ParseReal(Cut(settings.GetString("Latitude", "PROFILE", "41.15"), 7)).value_or(kDefaultLatitude);
  own_longitude_ =
      ParseReal(Cut(settings.GetString("Longitude", "PROFILE", "71.34"), 7)).value_or(kDefaultLongitude);
  for (const std::string& whole_line : Lines(bearings_text)) {
    const std::string line = Cut(whole_line, kLongestLine);
    const std::string key = Trim(Cut(line, 7));
    if (key.empty()) continue;
    const double latitude = Column(line, 7, 9);
    const double longitude = Column(line, 16, 9);
    // The first line of a key wins.
    bearings_.emplace(key, GreatCircleBearing(own_latitude_, own_longitude_, latitude, longitude));
  }
}

double TBeamHeadings::BearingOf(std::string_view key) const {
  const auto found = bearings_.find(key);
  return found != bearings_.end() ? found->second : 0;
}

std::string BearingText(const TBeamHeadings* headings, std::string_view key) {
  if (headings == nullptr) return {};
  // The remainder comes after the rounding: 359.6 rounds to 360 and is shown as 0.
  const int degrees = static_cast<int>(std::lround(headings->BearingOf(key))) % 360;
  return std::to_string(degrees) + '\xF8';
}

std::unique_ptr<TBeamHeadings> CreateBeamHeadings(Files& files, const TSettingsFile& settings,
                                                  Notices& notices) {
  const std::string name = files.Shipped("BEARINGS.DAT");
  if (!settings.GetBool("UseBearingsFile", "PERFORMANCE", true) || !files.Exists(name)) return nullptr;
  notices.PutString("\rCalculating all beam headings...");
  std::string text;
  if (!notices.Attempt([&] { text = files.Read(name); })) return nullptr;
  auto headings = std::make_unique<TBeamHeadings>(settings, text);
  notices.PutString("done");
  return headings;
}

}  // namespace zebu
