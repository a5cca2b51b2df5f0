/*
 * Shows the country table in full-screen windows and the entered call's country in a small one.
 * The check sheet redraws one window per continent until a key ends it, while the code lists share
 * one routine that lays texts down columns and waits for a key. Only the country check changes the
 * country object, through its lookup.
 */
#include "contest/windows/countryscreens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "contest/mults/lists.h"
#include "host/text.h"
#include "tui/keys.h"
#include "tui/window.h"

namespace zebu {
namespace {

constexpr Rect kFullScreen{1, 1, 80, 25};
constexpr int kContinents = 7;

// The check sheet: 18 rows of 5 columns, 15 apart.
constexpr int kSheetRows = 18;
constexpr int kSheetColumns = 5;
constexpr int kSheetTop = 4;
constexpr int kSheetLeft = 3;
constexpr int kSheetStep = 15;

// The lists of codes: 23 rows to a column, 5 apart.
constexpr int kCodeRows = 23;
constexpr int kCodeStep = 5;

// Walks the whole table but advances the place only for countries of this continent, so the sheet
// has no gaps. Place 20 falls in the second column: row 4 + 2 = 6, column 3 + 15 = 18. It stops
// after 90 countries, when the sheet is full.
void DrawContinent(Window& window, const CCountry& countries, int continent) {
  window.Clear();
  window.Write(2, 3, TContinentList::NameOf(continent));
  const std::string_view code = TContinentList::CodeOf(continent);
  int place = 0;
  for (int index = 0; index < countries.CountryTotal() && place < kSheetRows * kSheetColumns; ++index) {
    const TCountryRec& country = countries.CountryAt(index);
    if (country.Continent != code) continue;
    window.Write(kSheetTop + place % kSheetRows, kSheetLeft + kSheetStep * (place / kSheetRows),
                 PadRight(country.MainPrefix, 5) + " |" + countries.BandMarks(index) + "|");
    ++place;
  }
  // Placed by screen position, row 24 of the window, below the last sheet row at 21.
  window.WriteAt(window.ToScreen(24, 21), "Press M or <space> for next Continent");
}

// Texts down the columns of a full-screen window, then `after` in the next place in the highlight colour.
void ShowCodes(Ui& ui, std::string_view title, const std::vector<std::string>& codes,
               std::string_view after = {}) {
  Window window(ui, kFullScreen, {.title = std::string(title)});
  // Fills a column downwards before starting the next: text 25, counted from 0, goes to row 1 + 2
  // = 3 and column 1 + 5 = 6.
  auto place = [](size_t n) {
    const int i = static_cast<int>(n);
    return std::pair{1 + i % kCodeRows, 1 + kCodeStep * (i / kCodeRows)};
  };
  for (size_t n = 0; n < codes.size(); ++n) {
    const auto [row, column] = place(n);
    window.Write(row, column, codes[n]);
  }
  if (!after.empty()) {
    const auto [row, column] = place(codes.size());
    window.Write(row, column, after, ui.Colours().highlight);
  }
  window.WriteAt({25, 2}, "Press Any Key to continue");
  ui.WaitKey();
}

}  // namespace

void ShowCheckSheet(Ui& ui, const CCountry& countries) {
  Window window(ui, kFullScreen, {.title = "Multiplier Check Sheet"});
  // The remainder brings the last continent, 6, back to 0, so the loop ends only through the
  // return below.
  for (int continent = 0;; continent = (continent + 1) % kContinents) {
    DrawContinent(window, countries, continent);
    const char ch = CharOf(ui.WaitKey());
    if (ch != ' ' && ch != 'M' && ch != 'm') return;
  }
}

void ShowAllCodes(Ui& ui, const CCountry& countries) {
  std::vector<std::string> codes;
  for (int index = 0; index < countries.CountryTotal(); ++index) {
    codes.push_back(countries.CountryAt(index).MainPrefix);
  }
  ShowCodes(ui, "All Country Codes", codes);
}

void ShowDxccStatus(Ui& ui, const CCountry& countries) {
  std::vector<std::string> codes;
  for (int index = 0; index < countries.CountryTotal(); ++index) {
    if (countries.WorkedAnyBand(index)) codes.push_back(countries.CountryAt(index).MainPrefix);
  }
  ShowCodes(ui, "DXCC Status", codes, "(" + std::to_string(codes.size()) + ")");
}

void CountryCheck(Ui& ui, Notices& notices, CCountry& countries, const TQsoRecord& qso) {
  const std::string call = Trim(qso.Call);
  if (call.empty()) return;
  // The lookup has to come first: CountryCheckText takes no call and tells of the country found
  // here.
  if (countries.Lookup(qso) == kUnknownCountry) {
    notices.ShowMessage("Country is unknown");
    return;
  }
  const std::string text = countries.CountryCheckText();
  const std::string title = "Country Check: " + call;
  // Never narrower than its title, which stands whole between the frame's corners.
  const int width = std::max({static_cast<int>(text.size()) + 3, 20, static_cast<int>(title.size()) + 2});
  // The right edge is fixed at column 80 and the box grows to the left. A text of 30 characters
  // under a title of 20 gives a width of 33, so the left edge is at 48.
  Window window(ui, Rect{81 - width, 3, 80, 7}, {.title = title});
  window.Write(2, 2, text);
  ui.WaitKey();
}

}  // namespace zebu
