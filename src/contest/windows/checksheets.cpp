/*
 * Each function opens a window, fills it from the worked marks and waits for one key before
 * returning. The list sheets are laid out from the data in the list's kind, while the zone map and
 * the district table have fixed layouts. The district rows come ready made as text and are only
 * cut and placed here.
 */
#include "contest/windows/checksheets.h"

#include <vector>

#include "host/text.h"
#include "tui/window.h"

namespace zebu {
namespace {

constexpr std::string_view kPressAnyKey = "Press Any Key to continue";
constexpr int kColumnStep = 13;

// The prompt stands on the bottom line of the frame, one column in.
void WaitOnPrompt(Ui& ui, Window& window) {
  window.WriteAt({window.Bounds().bottom, window.Bounds().left + 1}, kPressAnyKey);
  ui.WaitKey();
}

// Blocks given by the kind win. Without them the list runs down equal columns: with 18 rows, the
// third column starts at offset 36 and stands at screen column 13 * 2 + 2 = 28.
std::vector<SheetBlock> BlocksOf(const SheetWindowKind& sheet) {
  if (!sheet.blocks.empty()) return {sheet.blocks.begin(), sheet.blocks.end()};
  std::vector<SheetBlock> blocks;
  for (int column = 0; column < sheet.columns; ++column) {
    blocks.push_back(
        {.offset = column * sheet.rows, .count = sheet.rows, .row = 2, .column = kColumnStep * column + 2});
  }
  return blocks;
}

}  // namespace

void ShowListSheet(Ui& ui, const TMultList& list, const TMultList* beside) {
  const SheetWindowKind& sheet = list.Kind().sheet;
  if (sheet.title.empty()) return;
  Window window(ui, sheet.bounds, {.title = std::string(sheet.title)});
  for (const SheetBlock& block : BlocksOf(sheet)) {
    const TMultList* source = block.beside ? beside : &list;
    // A block meant for the second list stays blank when the caller gave none.
    if (source == nullptr) continue;
    for (int k = 0; k < block.count; ++k) {
      const int item = source->First() + block.offset + k;
      // Items count up from First(), so the first one the list does not hold ends the block, and a
      // short list leaves its last column part filled.
      if (!source->Holds(item)) break;
      window.Write(block.row + k, block.column,
                   PadRight(source->Code(item), 3) + " |" + source->BandMarks(item) + "|");
    }
  }
  WaitOnPrompt(ui, window);
}

void ShowUsVeSheet(Ui& ui, Contest contest, const TUsStateList& states, const TVeProvList* provinces) {
  if (CountsUsAndVe(contest)) ShowListSheet(ui, states, provinces);
}

void ShowZoneMap(Ui& ui, const TZoneList& zones, Band band) {
  Window window(ui, Rect{3, 3, 49, 11}, {.title = "Zone Map"});
  // The tens digits start at column 14 because zone z stands at column 4 + z, and zone 10 is the
  // first to have one. The units start at column 5 for zone 1.
  window.Write(1, 14, "1111111111222222222233333333334");
  window.Write(2, 5, "1234567890123456789012345678901234567890");
  for (Band each : kBands) {
    const int row = 3 + static_cast<int>(each);
    window.Write(row, 2, kBandNames[each]);
    for (int zone = 1; zone <= 40; ++zone) {
      window.Write(row, 4 + zone, zones.IsWorked(zone, BandSlot(each)) ? "*" : ".");
    }
  }
  // Done after all rows are written, since it colours text already there. Column 44 is that of
  // zone 40, the last mark.
  window.Recolour(3 + static_cast<int>(band), 1, 44, ui.Colours().highlight);
  WaitOnPrompt(ui, window);
}

void ShowDistrictSheet(Ui& ui, Contest contest, const DistrictSheets& sheets) {
  const DistrictTable table = DistrictTableOf(contest);
  if (table == DistrictTable::None) return;
  const bool with_zl = table == DistrictTable::WithZl;
  Window window(ui, Rect{3, 3, with_zl ? 55 : 45, 17}, {.title = "Districts"});
  window.Write(2, 5, "USA");
  window.Write(2, 15, "CAN");
  window.Write(2, 25, "AUS");
  window.Write(2, 35, "JAP");
  if (with_zl) window.Write(2, 45, "ZL ");
  const std::vector<std::string> rows = DistrictRows(contest, sheets);
  // Each row is the area's digit and "|", then from the fourth column the marks, kept to 35 (or 55)
  // characters.
  for (size_t district = 0; district < rows.size(); ++district) {
    const int row = static_cast<int>(district) + 3;
    window.Write(row, 2, rows[district].substr(0, 2));
    window.Write(row, 4, Cut(rows[district].substr(2), with_zl ? 55 : 35));
  }
  WaitOnPrompt(ui, window);
}

}  // namespace zebu
