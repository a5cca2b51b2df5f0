/*
 * Defines the bands and the tables indexed by them, with checked conversions from an index or a
 * wavelength.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zebu {

// The order matters: the values index PerBand and set the row of each band in the windows, so
// kBands and the tables below must follow it.
enum class Band : uint8_t { M80, M40, M20, M15, M10 };

constexpr std::array kBands = {Band::M80, Band::M40, Band::M20, Band::M15, Band::M10};

// One value for each band.
template <class Value>
struct PerBand {
  std::array<Value, kBands.size()> values{};

  constexpr Value& operator[](Band band) { return values[static_cast<size_t>(band)]; }
  constexpr const Value& operator[](Band band) const { return values[static_cast<size_t>(band)]; }
  bool operator==(const PerBand&) const = default;
};

constexpr PerBand<std::string_view> kBandNames = {"80", "40", "20", "15", "10"};
constexpr PerBand<int> kBandMeters = {80, 40, 20, 15, 10};

// Tests the range before the cast: 4 gives M10, while -1 and 5 give nothing.
constexpr std::optional<Band> BandOfIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kBands.size())) return std::nullopt;
  return static_cast<Band>(index);
}

constexpr std::optional<Band> BandOfMeters(int meters) {
  for (Band band : kBands) {
    if (kBandMeters[band] == meters) return band;
  }
  return std::nullopt;
}

enum class Hertz : int32_t {};

}  // namespace zebu
