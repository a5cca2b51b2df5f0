// How the program names itself.
#pragma once

#include <string_view>

namespace zebu {

constexpr std::string_view kProductName = "ZEBU by QZ9Y";
constexpr std::string_view kVersionText = " v5.02 ";
constexpr std::string_view kProductLine = "ZEBU by QZ9Y v5.02 RTTY contest logger";
constexpr std::string_view kCreditsLine = "Country list by Jim Reisert, AD1C.";

}  // namespace zebu
