// The [COLORS] section of ZEBU.INI.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/settingsfile.h"
#include "tui/palette.h"

namespace zebu {

struct ColourKey {
  std::string_view key;
  Attr Palette::*attr;
};

constexpr std::array<ColourKey, 11> kColourKeys = {{
    {"WindowAttr", &Palette::window},
    {"FrameAttr", &Palette::frame},
    {"HeaderAttr", &Palette::header},
    {"PromptAttr", &Palette::prompt},
    {"StringAttr", &Palette::field},
    {"CtrlAttr", &Palette::control},
    {"HiLiteAttr", &Palette::highlight},
    {"Message", &Palette::message},
    {"CatchGood", &Palette::catch_good},
    {"CatchDupe", &Palette::catch_dupe},
    {"RI", &Palette::third},
}};

// "YellowOnBlue"; a blinking colour has no name and gives "ERROR".
std::string AttrName(Attr attr);
std::optional<Attr> AttrByName(std::string_view name);

// Each key holds a colour name or a number.
Palette ReadPalette(const TSettingsFile& settings);

// The colour set of a program that keeps the section tidy: reading it writes every key back as a name.
class TAttrSet {
 public:
  explicit TAttrSet(TSettingsFile& settings) : settings_(settings), colours_(ReadPalette(settings)) {
    Save();
  }

  Palette& Colours() { return colours_; }
  void Save();

 private:
  TSettingsFile& settings_;
  Palette colours_;
};

}  // namespace zebu
