/*
 * Builds the multiplier sheets as text for a printer and writes them beside the log. The country
 * sheet collects the prefixes and band marks, sorts them and cuts them into pages; the
 * intercontinental sheet is a plain list in table order. Both texts are complete before WriteSheet
 * announces the file and replaces it.
 */
#include "contest/mults/countrysheet.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/text.h"

namespace zebu {
namespace {

constexpr size_t kRows = 50;
constexpr size_t kColumns = 5;
constexpr size_t kPerPage = kRows * kColumns;
constexpr size_t kLongestLine = 79;
constexpr std::string_view kLineEnd = "\r\n";

struct SheetEntry {
  std::string Prefix;  // padded to 5
  std::string Marks;
};

std::string Page(const std::vector<SheetEntry>& entries, size_t first, int number,
                 const CountrySheetTitle& title) {
  std::string text;
  text.append(kLineEnd);
  text += PadRight("Country Multiplier sheet for " + title.OwnCall, 70) + fmt::format("Page {}", number);
  text.append(kLineEnd).append(kLineEnd);
  for (size_t row = 0; row < kRows; ++row) {
    std::string line = " ";
    for (size_t column = 0; column < kColumns; ++column) {
      // Entries run down the columns: the first line of the first page shows entries 0, 50, 100,
      // 150 and 200. Places grow from column to column, so the first one past the end finishes the
      // line.
      const size_t place = first + column * kRows + row;
      if (place >= entries.size()) break;
      line += entries[place].Prefix + " |" + entries[place].Marks + "|   ";
    }
    // Each entry ends in three blanks, so a full line loses blanks first when it is cut.
    if (line.size() > kLongestLine) line.resize(kLongestLine);
    text.append(line).append(kLineEnd);
  }
  if (title.IntercontinentalNote) {
    text.append("W,VE,JA,VK,ZL countries shown for intercontinent credit, not country credit")
        .append(kLineEnd);
  }
  text += '\f';
  return text;
}

void WriteSheet(Files& files, Notices& notices, std::string_view log_base, std::string_view extension,
                const std::string& text) {
  const std::string name = WithExtension(log_base, extension);
  notices.ShowMessage("Preparing: " + name);
  // The write runs inside Attempt, so how a failure is handled is left to `notices`.
  notices.Attempt([&] { files.Replace(name, text); });
}

}  // namespace

std::string CountrySheetText(const CCountry& countries, const CountrySheetTitle& title) {
  std::vector<SheetEntry> entries;
  for (int index = 0; index < countries.CountryTotal(); ++index) {
    const std::string& prefix = countries.CountryAt(index).MainPrefix;
    // Countries without a main prefix are left out. The marks are copied now, so the sheet shows
    // the state at this moment.
    if (!prefix.empty()) entries.push_back({PadRight(prefix, 5), countries.BandMarks(index)});
  }
  // Stable, so that countries with the same prefix stay in table order.
  std::ranges::stable_sort(entries, {}, &SheetEntry::Prefix);
  // Full pages, then the last one; a sheet without countries is one empty page.
  std::string text;
  int number = 1;
  // 250 entries give one page and 251 give two. The test for number 1 lets the first page through
  // when there are no entries.
  for (size_t first = 0; first < entries.size() || number == 1; first += kPerPage) {
    text += Page(entries, first, number++, title);
  }
  return text;
}

std::string IntercontinentalSheetText(const CCountry& countries, std::string_view own_call) {
  std::string text =
      fmt::format("Intercontinental DX Multiplier sheet for {}{}{}", own_call, kLineEnd, kLineEnd);
  for (int index = 0; index < countries.CountryTotal(); ++index) {
    // The own continent has to be set in `countries` beforehand, since it decides which rows
    // qualify.
    if (countries.IsIntercontinental(index)) {
      text.append(PadRight(countries.CountryAt(index).MainPrefix, 5)).append(kLineEnd);
    }
  }
  text += '\f';
  return text;
}

void WriteCountrySheet(Files& files, Notices& notices, const CCountry& countries, std::string_view log_base,
                       const CountrySheetTitle& title) {
  WriteSheet(files, notices, log_base, "MUL", CountrySheetText(countries, title));
}

void WriteIntercontinentalSheet(Files& files, Notices& notices, const CCountry& countries,
                                std::string_view log_base, std::string_view own_call) {
  WriteSheet(files, notices, log_base, "ICD", IntercontinentalSheetText(countries, own_call));
}

}  // namespace zebu
