// Day numbers, times of day, and the pictures in which they are shown and typed.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zebu {

// Days from 1 January 1900, for the years 1900 to 2078.
enum class DayNumber : uint16_t {};
constexpr DayNumber kNoDate{65535};

// Seconds from midnight.
using TimeOfDay = std::chrono::duration<int32_t>;

// kNoDate for a date that does not exist or is out of range.
DayNumber DayNumberOf(std::chrono::year_month_day date);
std::chrono::year_month_day DateOf(DayNumber day);

struct DateTime {
  DayNumber date{};
  TimeOfDay time{};
  auto operator<=>(const DateTime&) const = default;
};

DateTime DateTimeOf(std::chrono::sys_seconds moment);
std::chrono::sys_seconds MomentOf(DateTime stamp);
// With a time outside 0..86399 carried into the date; kNoDate stays.
DateTime Normalised(DateTime stamp);

// In a date picture "yyyy", "yy", "mm" and "dd" are the numbers, blank for kNoDate; all else stands as it is.
std::string FormatDate(std::string_view picture, DayNumber day);
// In a time picture they are "hh", "mm" and "ss". The hours run modulo 24.
std::string FormatTime(std::string_view picture, TimeOfDay time);

// The reverse. A two-digit year is taken in the century of `century_of`, and a missing part of a time as 0.
std::optional<DayNumber> ParseDate(std::string_view picture, std::string_view text, DayNumber century_of);
std::optional<TimeOfDay> ParseTime(std::string_view picture, std::string_view text);

}  // namespace zebu
