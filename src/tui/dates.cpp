/*
 * Converts between calendar dates, day numbers counted from the start of 1900 and moments in
 * seconds, and writes and reads dates and times by pictures such as "dd-mm-yyyy". DayNumberOf and
 * DateOf are the base on which the other conversions rest; Normalised goes through a moment and
 * back to carry surplus time into the date. Formatting overwrites the symbols in a copy of the
 * picture, and parsing reads the text at the same positions. Dates out of range come back as
 * kNoDate, and unreadable text as nothing.
 */
#include "tui/dates.h"

#include "host/text.h"

namespace zebu {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year{1900} / 1 / 1;
// The range spans 65379 days, so valid day numbers run from 0 to 65378.
constexpr chrono::sys_days kLastDay = chrono::year{2078} / 12 / 31;

// Replaces `symbol` in a picture by the last digits of the number, or by blanks.
void Fill(std::string& picture, std::string_view symbol, std::optional<unsigned> number) {
  const size_t start = picture.find(symbol);
  if (start == std::string::npos) return;
  // Fills from the right with leading zeros and drops the digits that do not fit: 2024 in "yy"
  // gives 4, then 2, so "24".
  for (size_t i = symbol.size(); i-- > 0;) {
    picture[start + i] = number ? static_cast<char>('0' + *number % 10) : ' ';
    if (number) *number /= 10;
  }
}

// The number that stands in the text where `symbol` stands in the picture; `absent` if the picture has none.
std::optional<int> NumberAt(std::string_view picture, std::string_view text, std::string_view symbol,
                            int absent) {
  const size_t start = picture.find(symbol);
  if (start == std::string_view::npos) return absent;
  // Also guards substr, which throws when the start lies beyond the end. A number cut short is
  // still read: "12:5" under "hh:mm" has 5 minutes.
  if (start >= text.size()) return std::nullopt;
  const std::optional<int64_t> number = ParseDecimal(text.substr(start, symbol.size()));
  if (!number || *number < 0) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace

DayNumber DayNumberOf(chrono::year_month_day date) {
  if (!date.ok()) return kNoDate;
  const chrono::sys_days day = date;
  if (day < kDayZero || day > kLastDay) return kNoDate;
  return static_cast<DayNumber>((day - kDayZero).count());
}

// Does not single out kNoDate; Normalised and FormatDate test for it themselves.
chrono::year_month_day DateOf(DayNumber day) { return kDayZero + chrono::days(static_cast<int>(day)); }

DateTime DateTimeOf(chrono::sys_seconds moment) {
  // floor rounds towards the earlier day even before 1970, so the time left over is never
  // negative.
  const chrono::sys_days day = chrono::floor<chrono::days>(moment);
  return {DayNumberOf(day), TimeOfDay(moment - day)};
}

chrono::sys_seconds MomentOf(DateTime stamp) {
  return chrono::sys_seconds(chrono::sys_days(DateOf(stamp.date))) + stamp.time;
}

DateTime Normalised(DateTime stamp) {
  const DateTime carried = DateTimeOf(MomentOf(stamp));
  // 23:59:58 plus 3 seconds becomes 00:00:01 of the next day. Without a date the time still wraps,
  // but the date stays kNoDate.
  return {stamp.date == kNoDate ? kNoDate : carried.date, carried.time};
}

std::string FormatDate(std::string_view picture, DayNumber day) {
  const chrono::year_month_day date = DateOf(day);
  const auto known = [day](unsigned number) { return day == kNoDate ? std::nullopt : std::optional(number); };
  const auto year = static_cast<unsigned>(static_cast<int>(date.year()));
  std::string text(picture);
  // The long symbol goes first, since "yy" would also match the first half of "yyyy".
  Fill(text, "yyyy", known(year));
  Fill(text, "yy", known(year));
  Fill(text, "mm", known(static_cast<unsigned>(date.month())));
  Fill(text, "dd", known(static_cast<unsigned>(date.day())));
  return text;
}

std::string FormatTime(std::string_view picture, TimeOfDay time) {
  // Brings any count into one day: -60 becomes 86340, shown as 23:59, and 90000 becomes 3600,
  // shown as 01:00.
  const auto seconds = static_cast<unsigned>((time.count() % 86400 + 86400) % 86400);
  std::string text(picture);
  Fill(text, "hh", seconds / 3600);
  Fill(text, "mm", seconds / 60 % 60);
  Fill(text, "ss", seconds % 60);
  return text;
}

std::optional<DayNumber> ParseDate(std::string_view picture, std::string_view text, DayNumber century_of) {
  const bool whole_year = Contains(picture, "yyyy");
  const std::optional<int> year = NumberAt(picture, text, whole_year ? "yyyy" : "yy", 0);
  const std::optional<int> month = NumberAt(picture, text, "mm", 1);
  const std::optional<int> day = NumberAt(picture, text, "dd", 1);
  if (!year || !month || !day) return std::nullopt;
  // A two-digit year falls in the century of the given day: "24" with a day in 2003 gives 2000 +
  // 24.
  const int century = whole_year ? 0 : static_cast<int>(DateOf(century_of).year()) / 100 * 100;
  const DayNumber number = DayNumberOf(chrono::year{century + *year} / *month / *day);
  if (number == kNoDate) return std::nullopt;
  return number;
}

std::optional<TimeOfDay> ParseTime(std::string_view picture, std::string_view text) {
  const std::optional<int> hours = NumberAt(picture, text, "hh", 0);
  const std::optional<int> minutes = NumberAt(picture, text, "mm", 0);
  const std::optional<int> seconds = NumberAt(picture, text, "ss", 0);
  // A symbol that the picture lacks counts as 0, while 24:00 is refused. "07:45" gives 25200 +
  // 2700 = 27900 seconds.
  if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
  return TimeOfDay(*hours * 3600 + *minutes * 60 + *seconds);
}

}  // namespace zebu
