/*
 * Finds the call area 0 to 9 of a call, keeps it as a multiplier mark per band and lays the marks
 * out as a table. A call is brought to its home form before its digit is read. DistrictTableOf
 * decides whether a contest has the table at all, DistrictRows builds the rows from up to five
 * sheets, and DistrictReportText frames the same rows with headings for PrintDistricts to write.
 */
#include "contest/mults/districts.h"

#include <fmt/core.h>

#include "host/text.h"

namespace zebu {
namespace {

// Scans from the end, so the last of several digits wins: 3D2AB gives 2, not 3.
int LastDigit(std::string_view text) {
  for (size_t i = text.size(); i > 0; --i) {
    if (IsDigit(text[i - 1])) return text[i - 1] - '0';
  }
  return kNoDistrict;
}

std::string MarksOf(const TDistrictSheet* sheet, int district) {
  return sheet != nullptr ? sheet->BandMarks(district) : ".....";
}

}  // namespace

int DistrictOf(std::string_view call, const CallReducer& reduce) {
  const std::string trimmed = Trim(call);
  if (trimmed.empty()) return kNoDistrict;
  const std::string home = Cut(Trim(reduce ? reduce(trimmed) : trimmed), kCallLength);
  const int district = LastDigit(home);
  return district != kNoDistrict ? district : LastDigit(call);
}

bool TDistrictSheet::MarkIfNew(std::string_view call, BandSlot band) {
  const int district = DistrictOf(call);
  // A call without a digit comes here as kNoDistrict, 99, which lies outside the areas that marks_
  // holds, so nothing is marked.
  if (!marks_.Holds(district)) return false;
  // Has to be asked before SetMark, or the area would already look worked.
  const bool is_new = !IsMarked(district, band);
  SetMark(district, band);
  return is_new;
}

DistrictTable DistrictTableOf(Contest contest) {
  switch (contest) {
    case Contest::Bartg:
    case Contest::Sartg:
    case Contest::Jarts:
    case Contest::Anarts:
    case Contest::EaWw:
    case Contest::HighSpeedSprint:
    case Contest::BartgSprint: return DistrictTable::FourCountries;
    case Contest::Volta: return DistrictTable::WithZl;
    default: return DistrictTable::None;
  }
}

std::vector<std::string> DistrictRows(Contest contest, const DistrictSheets& sheets) {
  const DistrictTable table = DistrictTableOf(contest);
  if (table == DistrictTable::None) return {};
  std::vector<std::string> rows;
  for (int district = 0; district <= 9; ++district) {
    std::string row = fmt::format("{}|{}", district, MarksOf(sheets.w, district));
    // This order must match the headings CAN, AUS and JAP in DistrictReportText. A null sheet
    // shows five dots and keeps its column.
    for (const TDistrictSheet* sheet : {sheets.ve, sheets.vk, sheets.ja}) {
      row += fmt::format("|  {}|{}", district, MarksOf(sheet, district));
    }
    // New Zealand has the areas 1 to 4 only.
    if (table == DistrictTable::WithZl && district >= 1 && district <= 4) {
      row += fmt::format("|  {}|{}", district, MarksOf(sheets.zl, district));
    }
    rows.push_back(row + "|");
  }
  return rows;
}

std::string DistrictReportText(Contest contest, const DistrictSheets& sheets, std::string_view own_call) {
  // Padding to 70 puts the page number at a fixed column; the cut limits the line to 80 characters
  // when the call is long.
  std::string text =
      Cut(PadRight(fmt::format("Districts Multiplier sheet for {}", own_call), 70) + "Page 1", 80) +
      "\r\n\r\n";
  switch (DistrictTableOf(contest)) {
    case DistrictTable::None: break;
    case DistrictTable::FourCountries:
      text += "    USA       CAN       AUS       JAP\r\n    ---       ---       ---       ---\r\n";
      break;
    case DistrictTable::WithZl:
      text +=
          "    USA       CAN       AUS       JAP       ZL \r\n    ---       ---       ---       ---       "
          "---\r\n";
      break;
  }
  for (const std::string& row : DistrictRows(contest, sheets)) text += " " + row + "\r\n";
  return text + "\f\r\n";
}

bool PrintDistricts(Files& files, Notices& notices, std::string_view file_name, Contest contest,
                    const DistrictSheets& sheets, std::string_view own_call) {
  notices.ShowMessage(fmt::format("Preparing: {}", file_name));
  return notices.Attempt([&] { files.Replace(file_name, DistrictReportText(contest, sheets, own_call)); });
}

}  // namespace zebu
