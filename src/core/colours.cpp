/*
 * Translates between colour attributes and the [COLORS] entries of the settings file. The low four
 * bits of an attribute choose the text colour and the bits above them the background. AttrByName
 * tries the names that AttrName builds, so reading and writing agree.
 */
#include "core/colours.h"

#include "host/text.h"

namespace zebu {
namespace {

constexpr std::string_view kColourWords[] = {"Black", "Blue",      "Green",  "Cyan",   "Red",     "Magenta",
                                             "Brown", "LtGray",    "DkGray", "LtBlue", "LtGreen", "LtCyan",
                                             "LtRed", "LtMagenta", "Yellow", "White"};

// As a number, this one counts as no colour at all.
constexpr int kNoColour = 193;

}  // namespace

std::string AttrName(Attr attr) {
  if (attr >= kBlink) return "ERROR";
  // 30 is 14 + 1 * 16, which gives "YellowOnBlue".
  return std::string(kColourWords[attr % 16]).append("On").append(kColourWords[attr / 16]);
}

std::optional<Attr> AttrByName(std::string_view name) {
  for (Attr attr = 0; attr < kBlink; ++attr) {
    if (EqualsIgnoringCase(AttrName(attr), name)) return attr;
  }
  return std::nullopt;
}

Palette ReadPalette(const TSettingsFile& settings) {
  Palette palette;
  for (const auto& [key, attr] : kColourKeys) {
    // A name is tried before a number. When GetByte answers kNoColour, the field keeps the value
    // that Palette gave it.
    if (const std::optional<Attr> named = AttrByName(settings.GetString(key, "COLORS"))) {
      palette.*attr = *named;
    } else if (const int number = settings.GetByte(key, "COLORS", kNoColour); number != kNoColour) {
      palette.*attr = static_cast<Attr>(number);
    }
  }
  return palette;
}

void TAttrSet::Save() {
  std::vector<TSettingsFile::Entry> entries;
  entries.reserve(kColourKeys.size());
  for (const auto& [key, attr] : kColourKeys) entries.push_back({std::string(key), AttrName(colours_.*attr)});
  settings_.SetStrings("COLORS", entries);
}

}  // namespace zebu
