/*
 * Holds the code tables of the multiplier lists and works out a zone, province or section from a
 * contact's call or received text. Each table is described by a MultListKind that is handed to
 * TMultList, so the lists differ mainly by data. For Canadian calls a table of three-character
 * prefixes is asked first and the call area from the district sheets second. ZoneOf starts with
 * the country's zone and refines it for W and VE. Codes and their zones are matched by position,
 * so an entry added or moved in one array must be added or moved in the other.
 */
#include "contest/mults/lists.h"

#include <array>

#include "host/text.h"

namespace zebu {
namespace {

using Codes = std::string_view;

// Shared by the lists whose report prints every item in a single column, which is why their
// report_rows equals their count.
constexpr ReportColumn kOneColumn[] = {{.before = " "}};

// Oblasts.
constexpr Codes kOblasts[] = {"AB", "AD", "AL", "AM", "AO", "AR", "BA", "BO", "BR", "BU", "CB", "CK", "CN",
                              "CT", "CU", "DA", "EA", "EW", "GA", "HA", "HK", "HM", "IR", "IV", "JA", "JN",
                              "KA", "KB", "KC", "KE", "KG", "KI", "KJ", "KK", "KL", "KM", "KN", "KO", "KP",
                              "KR", "KS", "KT", "KU", "LO", "LP", "MA", "MD", "MG", "MO", "MR", "MU", "NN",
                              "NO", "NS", "NV", "OB", "OM", "OR", "PE", "PK", "PM", "PS", "RA", "RO", "SA",
                              "SL", "SM", "SO", "SP", "SR", "ST", "SV", "TA", "TB", "TL", "TM", "TN", "TO",
                              "TU", "TV", "UD", "UL", "UO", "VG", "VH", "VL", "VO", "YA"};
// The report has 50 rows, so the second column starts at offset 50: the first takes 50 oblasts and
// the second the other 38.
constexpr ReportColumn kOblastColumns[] = {{.before = " ", .after = "  "}, {.offset = 50, .before = " "}};
// The count is written by hand and must equal the length of kOblasts. The check sheet must have
// room for it too: 6 columns of 18 rows make 108 cells for 88 oblasts.
constexpr MultListKind kOblastKind = {.name = "Oblast",
                                      .count = 88,
                                      .codes = kOblasts,
                                      .rule = IndexRule::FirstTwo,
                                      .extension = "OBL",
                                      .title = "Russian Oblast Multiplier sheet for ",
                                      .report_rows = 50,
                                      .columns = kOblastColumns,
                                      .sheet = {.title = "Russian Oblasts Multiplier Check Sheet",
                                                .bounds = {1, 2, 80, 22},
                                                .columns = 6,
                                                .rows = 18}};

constexpr Codes kIProvinces[] = {"AG", "AL", "AN", "AO", "AP", "AQ", "AR", "AT", "AV", "BA", "BG", "BI", "BL",
                                 "BN", "BO", "BR", "BS", "BZ", "CA", "CB", "CE", "CH", "CL", "CN", "CO", "CR",
                                 "CS", "CT", "CZ", "EN", "FE", "FG", "FI", "FO", "FR", "GE", "GO", "GR", "IM",
                                 "IS", "KR", "LC", "LE", "LI", "LO", "LT", "LU", "MC", "ME", "MI", "MN", "MO",
                                 "MS", "MT", "NA", "NO", "NU", "OR", "PA", "PC", "PD", "PE", "PG", "PI", "PN",
                                 "PO", "PR", "PS", "PT", "PV", "PZ", "RA", "RC", "RE", "RG", "RI", "RM", "RN",
                                 "RO", "SA", "SI", "SO", "SP", "SR", "SS", "SV", "TA", "TE", "TN", "TO", "TP",
                                 "TR", "TS", "TV", "UD", "VA", "VB", "VC", "VE", "VI", "VR", "VT", "VV"};
// The 103 provinces fit the 6 by 18 grid of the check sheet with five cells to spare; more than
// that would need another row and taller bounds.
constexpr MultListKind kIProvKind = {
    .name = "I Prov",
    .count = 103,
    .codes = kIProvinces,
    .rule = IndexRule::FirstTwo,
    .extension = "I",
    .title = "I Province Multiplier sheet for ",
    .report_rows = 103,
    .columns = kOneColumn,
    .sheet = {
        .title = "I Provinces Multiplier Check Sheet", .bounds = {1, 2, 80, 22}, .columns = 6, .rows = 18}};

constexpr Codes kSpProvinces[] = {"B", "C", "D", "F", "G", "J", "K", "L",
                                  "M", "O", "P", "R", "S", "U", "W", "Z"};
// The codes are single letters, hence FirstOne. The grid of 2 columns by 8 rows is exactly full
// with 16 provinces.
constexpr MultListKind kSpProvKind = {
    .name = "SP Prov",
    .count = 16,
    .codes = kSpProvinces,
    .rule = IndexRule::FirstOne,
    .extension = "SP",
    .title = "SP Province Multiplier sheet for ",
    .report_rows = 16,
    .columns = kOneColumn,
    .sheet = {.title = "SP Provinces Multipliers", .bounds = {1, 2, 34, 14}, .columns = 2, .rows = 8}};

constexpr Codes kEaProvinces[] = {"A",  "AB", "AL", "AV", "B",  "BA", "BI", "BU", "C",  "CA", "CC",
                                  "CE", "CO", "CR", "CS", "CU", "GC", "GI", "GR", "GU", "H",  "HU",
                                  "IB", "J",  "L",  "LE", "LO", "LU", "M",  "MA", "ML", "MU", "NA",
                                  "O",  "OU", "P",  "PO", "S",  "SA", "SE", "SG", "SO", "SS", "T",
                                  "TE", "TF", "TO", "V",  "VA", "VI", "Z",  "ZA"};
// One-letter and two-letter codes stand side by side, such as A, AB and AV, so one character would
// not tell them apart. The 6 by 9 grid has 54 cells for the 52 provinces.
constexpr MultListKind kEaProvKind = {
    .name = "EaProv",
    .count = 52,
    .codes = kEaProvinces,
    .rule = IndexRule::FirstTwo,
    .extension = "EA",
    .title = "EA Province Multiplier sheet for ",
    .report_rows = 52,
    .columns = kOneColumn,
    .sheet = {
        .title = "EA Provinces Multiplier Check Sheet", .bounds = {1, 2, 80, 14}, .columns = 6, .rows = 9}};

constexpr Codes kContinents[] = {"NA", "SA", "EU", "AS", "AF", "OC", "AN"};
// In the order of kContinents, each padded to ten characters so that what follows the name in the
// report lines up.
constexpr Codes kContinentNames[] = {"N. America", "S. America", "Europe    ", "Asia      ",
                                     "Africa    ", "Oceania   ", "Antarctica"};
constexpr ReportColumn kContinentColumns[] = {{.label = LabelForm::Name}};
// The items are numbered from 0, so an item is also the position in kContinents and 0 is a real
// continent. In the state list 0 means that nothing was found.
constexpr MultListKind kContinentKind = {.name = "Continent",
                                         .first = 0,
                                         .count = 7,
                                         .codes = kContinents,
                                         .names = kContinentNames,
                                         .rule = IndexRule::WholeText,
                                         .unknown_item = 0,  // North America
                                         .new_on_any = true,
                                         .extension = "CON",
                                         .title = "Continent Multiplier sheet for ",
                                         .page_one = true,
                                         .report_rows = 7,
                                         .columns = kContinentColumns};

constexpr ReportColumn kZoneColumns[] = {{.label = LabelForm::TwoDigits, .before = " "}};
// There is no code table, as the zone number itself is the item. ZoneOf below keeps to the same
// upper limit of 40.
constexpr MultListKind kZoneKind = {.name = "zone",
                                    .count = 40,
                                    .rule = IndexRule::Number,
                                    .extension = "ZON",
                                    .title = "Zone Multiplier sheet for ",
                                    .page_one = true,
                                    .report_rows = 40,
                                    .columns = kZoneColumns};

// In call-area order 1, 2, ..., 9, 0.
constexpr Codes kStates[] = {"CT", "MA", "ME", "NH", "RI", "VT", "NJ", "NY", "DE", "MD", "PA", "AL",
                             "FL", "GA", "KY", "NC", "SC", "TN", "VA", "AR", "LA", "MS", "NM", "OK",
                             "TX", "CA", "AZ", "ID", "MT", "NV", "OR", "UT", "WA", "WY", "MI", "OH",
                             "WV", "IL", "IN", "WI", "CO", "IA", "KS", "MN", "MO", "NE", "ND", "SD"};
// The CQ zone of each state, by its position in kStates. Neighbours within one call area can
// differ: in area 4, AL has zone 4 and FL zone 5.
constexpr uint8_t kStateZones[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5, 4, 5, 5, 4, 5, 4, 4, 4, 4, 4,
                                   4, 3, 3, 3, 4, 3, 3, 3, 3, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// The second column prints the list that stands beside this one, the Canadian provinces, so that
// one report covers both.
constexpr ReportColumn kUsVeColumns[] = {{.before = " ", .after = "  "}, {.beside = true, .before = " "}};
// The states by call area, and the provinces beside them.
constexpr SheetBlock kUsVeBlocks[] = {
    {.offset = 0, .count = 6, .row = 2, .column = 2},     {.offset = 6, .count = 2, .row = 9, .column = 2},
    {.offset = 8, .count = 3, .row = 12, .column = 2},    {.offset = 11, .count = 8, .row = 2, .column = 15},
    {.offset = 19, .count = 6, .row = 11, .column = 15},  {.offset = 25, .count = 1, .row = 2, .column = 28},
    {.offset = 26, .count = 8, .row = 4, .column = 28},   {.offset = 34, .count = 3, .row = 13, .column = 28},
    {.offset = 37, .count = 3, .row = 2, .column = 41},   {.offset = 40, .count = 8, .row = 6, .column = 41},
    {.beside = true, .count = 13, .row = 2, .column = 57}};
// The offsets and counts of kUsVeBlocks follow the call areas in kStates: 6 + 2 + 3 + 8 + 6 + 1 +
// 8 + 3 + 3 + 8 = 48. Moving a state to another area means changing the blocks and kStateZones as
// well.
constexpr MultListKind kStateKind = {
    .name = "US States",
    .count = 48,
    .codes = kStates,
    .zones = kStateZones,
    .rule = IndexRule::WholeText,
    .extension = "USA",
    .title = "US/VE Multiplier sheet for ",
    .report_rows = 48,
    .columns = kUsVeColumns,
    .report_end = "\f\r\n",
    .sheet = {.title = "US/VE Multiplier Check Sheet", .bounds = {1, 1, 70, 20}, .blocks = kUsVeBlocks}};

// The same thirteen areas as in kPostalProvinces, but in another order: PE is fourth here and
// twelfth there. An item number is therefore only good for the form of the list that gave it.
constexpr Codes kCqwwProvinces[] = {"VO1", "NB",  "NS",  "PE",  "VE2", "VE3", "VE4",
                                    "VE5", "VE6", "VE7", "VE8", "VY1", "VY0"};
// By position in kCqwwProvinces. An area has the same zone here as in kPostalProvinceZones, and a
// change to one table has to be made in the other.
constexpr uint8_t kCqwwProvinceZones[] = {5, 5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 1, 2};
constexpr Codes kPostalProvinces[] = {"NF", "NB", "NS", "QC", "ON", "MB", "SK",
                                      "AB", "BC", "NT", "YT", "PE", "NU"};
constexpr uint8_t kPostalProvinceZones[] = {5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 1, 5, 2};
// Incomplete on purpose of use: codes, zones and spellings depend on the contest and are put in by
// VeKind. It has no report or check sheet of its own, since the provinces appear beside the
// states.
constexpr MultListKind kVeKind = {.name = "VE Province", .count = 13, .rule = IndexRule::TrimmedThree};

// What Canadian stations send for their province beside its code, and the code that it gives in each form
// of the list: the other form's codes, the older abbreviations and the call-area prefixes. Labrador (LB,
// VO2) is no area of the CQ WW list.
struct ProvinceSpelling {
  std::string_view text;
  std::string_view postal;
  std::string_view cqww;
};
constexpr ProvinceSpelling kProvinceSpellings[] = {
    {"NF", "NF", "VO1"},  {"NL", "NF", "VO1"},  {"NFL", "NF", "VO1"}, {"VO1", "NF", "VO1"},
    {"LB", "NF", ""},     {"LAB", "NF", ""},    {"VO2", "NF", ""},    {"QC", "QC", "VE2"},
    {"PQ", "QC", "VE2"},  {"QUE", "QC", "VE2"}, {"VE2", "QC", "VE2"}, {"ON", "ON", "VE3"},
    {"ONT", "ON", "VE3"}, {"VE3", "ON", "VE3"}, {"MB", "MB", "VE4"},  {"MAN", "MB", "VE4"},
    {"VE4", "MB", "VE4"}, {"SK", "SK", "VE5"},  {"VE5", "SK", "VE5"}, {"AB", "AB", "VE6"},
    {"VE6", "AB", "VE6"}, {"BC", "BC", "VE7"},  {"VE7", "BC", "VE7"}, {"NT", "NT", "VE8"},
    {"NWT", "NT", "VE8"}, {"VE8", "NT", "VE8"}, {"VE9", "NB", "NB"},  {"YT", "YT", "VY1"},
    {"YK", "YT", "VY1"},  {"VY1", "YT", "VY1"}, {"PEI", "PE", "PE"},  {"VY2", "PE", "PE"},
    {"NU", "NU", "VY0"},  {"VY0", "NU", "VY0"}};

// Picks one column of kProvinceSpellings through the member pointer and pairs it with the text
// sent, at compile time. "PQ" is paired with "QC" in the postal form and with "VE2" in the CQ WW
// form.
constexpr auto SpellingsOf(std::string_view ProvinceSpelling::*form) {
  std::array<Spelling, std::size(kProvinceSpellings)> spellings{};
  for (size_t i = 0; i < spellings.size(); ++i)
    spellings[i] = {kProvinceSpellings[i].text, kProvinceSpellings[i].*form};
  return spellings;
}
// These have to be lasting objects, because VeKind returns a kind that only holds spans of them.
constexpr auto kPostalSpellings = SpellingsOf(&ProvinceSpelling::postal);
constexpr auto kCqwwSpellings = SpellingsOf(&ProvinceSpelling::cqww);

constexpr ReportColumn kYearColumns[] = {
    {.offset = 1, .label = LabelForm::Number, .before = " ", .after = "   "},
    {.offset = 61, .label = LabelForm::Number, .before = " ", .after = "   "},
    {.offset = 121, .label = LabelForm::Number, .after = "   "},
    {.offset = 181, .label = LabelForm::Number}};
// The first year is not set here; YearKind puts it in when the list is made. As with the zones,
// the number is the item and no code table is needed.
constexpr MultListKind kYearKind = {
    .name = "Year",
    .count = 256,
    .rule = IndexRule::Number,
    .outside_new = true,
    .extension = "YRS",
    .title = "Year Licensed Multiplier sheet for ",
    .report_rows = 60,
    .columns = kYearColumns,
    .sheet = {
        .title = "Year Licensed Multiplier Check Sheet", .bounds = {1, 2, 80, 25}, .columns = 6, .rows = 20}};

constexpr Codes kSections[] = {
    "AB",  "AK",  "AL",  "AR",  "AZ",  "BC",  "CO",  "CT",  "DE",  "EB",  "EMA", "ENY", "EPA", "EWA",
    "GA",  "IA",  "ID",  "IL",  "IN",  "KS",  "KY",  "LA",  "LAX", "MAR", "MB",  "MDC", "ME",  "MI",
    "MN",  "MO",  "MS",  "MT",  "NC",  "ND",  "NE",  "NFL", "NH",  "NL",  "NLI", "NM",  "NNJ", "NNY",
    "NTX", "NV",  "NWT", "OH",  "OK",  "ON",  "OR",  "ORG", "PAC", "PR",  "QC",  "RI",  "SB",  "SC",
    "SCV", "SD",  "SDG", "SF",  "SFL", "SJV", "SK",  "SNJ", "STX", "SV",  "TN",  "UT",  "VA",  "VI",
    "VT",  "WCF", "WI",  "WMA", "WNY", "WPA", "WTX", "WV",  "WWA", "WY"};
// Some codes are the beginning of others, such as SC and SCV or NL and NLI, so three characters
// are needed to tell them apart. The 6 by 14 grid has 84 cells for the 80 sections.
constexpr MultListKind kSectionKind = {
    .name = "Section",
    .count = 80,
    .codes = kSections,
    .rule = IndexRule::FirstThree,
    .extension = "SEC",
    .title = "Section Multiplier sheet for ",
    .report_rows = 80,
    .columns = kOneColumn,
    .sheet = {
        .title = "Sections Multiplier Check Sheet", .bounds = {1, 2, 80, 18}, .columns = 6, .rows = 14}};

// A table from the first three characters of a call to a text.
struct PrefixRule {
  std::string_view prefix;
  std::string_view result;
};

// Gives the result of the first rule whose prefix equals the first three characters of the call.
// The call is taken as it is: a leading blank or a shorter call matches none of the
// three-character prefixes. Nothing found is kept apart from an empty result, so that callers can
// go on to the call area.
std::optional<std::string_view> ByPrefix(std::string_view call, std::span<const PrefixRule> rules) {
  const std::string_view head = call.substr(0, 3);
  for (const PrefixRule& rule : rules) {
    if (rule.prefix == head) return rule.result;
  }
  return std::nullopt;
}

// The call area from the VE sheet, else from the W sheet; kNoDistrict without either.
int CanadianArea(std::string_view call, const DistrictSheets& sheets, bool ve_first) {
  // With ve_first false the VE sheet is passed over even when it exists, and without a W sheet
  // there is then no area.
  const TDistrictSheet* sheet = ve_first && sheets.ve != nullptr ? sheets.ve : sheets.w;
  return sheet != nullptr ? sheet->DistrictOf(call) : kNoDistrict;
}

// The index is the call area. Areas 0, 1 and 9 are blank because the digit alone names no province
// here; calls from there depend on the prefix tables.
constexpr std::string_view kPostalByArea[] = {"", "", "QC", "ON", "MB", "SK", "AB", "BC", "NT", ""};
constexpr std::string_view kCqwwByArea[] = {"", "", "VE2", "VE3", "VE4", "VE5", "VE6", "VE7", "VE8", ""};

std::string AreaText(int area, std::span<const std::string_view> by_area) {
  // The range test also catches kNoDistrict, 99, which would otherwise index far past the ten
  // entries.
  return area >= 0 && area <= 9 ? std::string(by_area[static_cast<size_t>(area)]) : std::string();
}

}  // namespace

TMultList MakeOblastList() { return TMultList(kOblastKind); }
TMultList MakeIProvList() { return TMultList(kIProvKind); }
TMultList MakeSpProvList() { return TMultList(kSpProvKind); }
TMultList MakeEaProvList() { return TMultList(kEaProvKind); }

TContinentList::TContinentList() : TMultList(kContinentKind) {}

std::string_view TContinentList::CodeOf(int index) {
  // The index counts from 0, as the list does. Anything outside 0 to 6 gives an empty text.
  return index >= 0 && index < 7 ? kContinents[index] : std::string_view();
}

std::string_view TContinentList::NameOf(int index) {
  return index >= 0 && index < 7 ? kContinentNames[index] : std::string_view();
}

TZoneList::TZoneList() : TMultList(kZoneKind) {}

// Refines the zone in steps, each overriding the one before: the country's zone, then for W the
// call area and the received state, and for VE the received province or, without one, the call.
// The result is 0 when the call is blank, no lookup is given or the country is unknown.
int ZoneOf(const TQsoRecord& qso, const CountryLookup& lookup, const DistrictSheets& sheets,
           const TVeProvList* provinces) {
  const std::string call = Trim(qso.Call);
  if (call.empty() || !lookup) return 0;
  const auto country = lookup(call);
  if (!country) return 0;
  int zone = country->cq_zone;
  // Without a W sheet the contest does not split the USA, and both the area and the received state
  // are left out of account.
  if (country->main_prefix == "W" && sheets.w != nullptr) {
    // A call without an area gives kNoDistrict, which falls to the default and keeps the country's
    // zone.
    switch (sheets.w->DistrictOf(qso.Call)) {
      case 1:
      case 2:
      case 3:
      case 4:
      case 8: zone = 5; break;
      case 0:
      case 5:
      case 9: zone = 4; break;
      case 6:
      case 7: zone = 3; break;
      default: break;
    }
    // Comes after the area because the state is more exact: a W7 call has zone 3 by its area, but
    // with MT received it gets zone 4.
    if (!qso.RecdQth.empty()) zone = TUsStateList::ZoneOf(qso.RecdQth);
  }
  if (country->main_prefix == "VE") {
    // Used when the caller has no province list. Both forms give an area the same zone, so the
    // choice only affects which texts are recognised.
    const TVeProvList postal("");
    const TVeProvList& list = provinces != nullptr ? *provinces : postal;
    // A province that the list does not know, or a call without its area, leaves the country's zone.
    const int province_zone =
        qso.RecdQth.empty() ? list.ZoneOfCall(qso.Call, sheets) : list.ZoneOf(qso.RecdQth);
    if (province_zone != 0) zone = province_zone;
  }
  // A number above 40 is no CQ zone and is treated like an unknown one.
  return zone > 40 ? 0 : zone;
}

TUsStateList::TUsStateList() : TMultList(kStateKind) {}

// The rules are compared with the whole text here, not with its first three characters as in
// ByPrefix: "ILL" becomes "IL", while a longer word starting with the same letters is only
// trimmed.
std::string TUsStateList::FixSpelling(std::string_view text) {
  static constexpr PrefixRule kSpellings[] = {
      {"MAS", "MA"}, {"CON", "CT"}, {"CAL", "CA"}, {"ILL", "IL"}, {"ALA", "AL"}};
  for (const PrefixRule& spelling : kSpellings) {
    if (text == spelling.prefix) return std::string(spelling.result);
  }
  return Trim(text);
}

// Counts from 1 so that 0 is free to mean an unknown code: CT gives 1 and SD gives 48. The code
// must match exactly, so spellings are to be fixed before.
int TUsStateList::StateIndex(std::string_view code) {
  for (size_t i = 0; i < std::size(kStates); ++i) {
    if (kStates[i] == code) return static_cast<int>(i) + 1;
  }
  return 0;
}

int TUsStateList::ZoneOf(std::string_view text) {
  const int item = StateIndex(FixSpelling(text));
  // The item counts from 1 and the array from 0. "ILL" is fixed to "IL", item 38, and reads
  // kStateZones[37], which is 4.
  return item == 0 ? 0 : kStateZones[item - 1];
}

namespace {

// Completes a copy of kVeKind for one form of the list. Codes, zones and spellings must be
// switched together: the zones go by the position of the code, and the spellings lead to codes of
// the same form.
MultListKind VeKind(bool cqww) {
  MultListKind kind = kVeKind;
  kind.codes = cqww ? std::span<const Codes>(kCqwwProvinces) : std::span<const Codes>(kPostalProvinces);
  kind.zones =
      cqww ? std::span<const uint8_t>(kCqwwProvinceZones) : std::span<const uint8_t>(kPostalProvinceZones);
  kind.spellings =
      cqww ? std::span<const Spelling>(kCqwwSpellings) : std::span<const Spelling>(kPostalSpellings);
  return kind;
}

}  // namespace

// The base class is built before any member, so the test for CQ WW is made anew for it and cannot
// read cqww_. Only the first four characters of the contest's name count, in either case; any
// other name gives the postal form.
TVeProvList::TVeProvList(std::string_view contest_id)
    : TMultList(VeKind(Upper(Cut(contest_id, 4)) == "CQWW")),
      cqww_(Upper(Cut(contest_id, 4)) == "CQWW"),
      contest_id_(Upper(Cut(contest_id, 4))) {}

// Looks the text up as an item and gives back that item's code, so different spellings of a
// province end up alike. A text that the list does not know is returned unchanged, not emptied, so
// nothing the operator typed is lost.
std::string TVeProvList::FixText(std::string_view text) const {
  const int item = IndexOf(text);
  return item != 0 ? Code(item) : std::string(text);
}

// Meant for contacts without a received province. The result is 0 when neither the prefix nor the
// area settles it, and ZoneOf then keeps the country's zone.
int TVeProvList::ZoneOfCall(std::string_view call, const DistrictSheets& sheets) const {
  // These go before the call area because the digit would mislead: by area VO2 would get zone 5
  // instead of 2, and VY1 also 5 instead of 1.
  static constexpr PrefixRule kZones[] = {{"VO2", "2"}, {"VO1", "5"}, {"VY1", "1"},
                                          {"VE8", "1"}, {"VE9", "5"}, {"VE1", "5"}};
  // The zone is held as text to share PrefixRule and is read from one character, so a zone of two
  // digits cannot be entered in the table.
  if (auto zone = ByPrefix(call, kZones)) return (*zone)[0] - '0';
  // Reached by prefixes that the table lacks: VA7 has area 7 and gets zone 3, VA2 has area 2 and
  // gets zone 5.
  static constexpr int kZoneByArea[] = {0, 5, 5, 4, 4, 4, 4, 3, 2, 5};
  const int area = CanadianArea(call, sheets, true);
  return area >= 0 && area <= 9 ? kZoneByArea[area] : 0;
}

// Tries the prefix first and the call area second, with both tables in the form of this list. VY2
// shows why the order matters: its prefix gives PE, while its digit would give Quebec. VA3 has no
// prefix entry and becomes "ON" or "VE3" through area 3. The text is empty when both fail.
std::string TVeProvList::ProvinceOfCall(std::string_view call, const DistrictSheets& sheets) const {
  static constexpr PrefixRule kPostal[] = {
      {"VE9", "NB"}, {"VE8", "NT"}, {"VY1", "YT"}, {"VY2", "PE"}, {"VE7", "BC"}, {"VE6", "AB"}, {"VE5", "SK"},
      {"VE4", "MB"}, {"VE3", "ON"}, {"VE2", "QC"}, {"VE1", "NS"}, {"VO1", "NF"}, {"VO2", "NF"}};
  static constexpr PrefixRule kCqww[] = {{"VO1", "VO1"}, {"VO2", "VO2"}, {"VY2", "PE"},  {"VE2", "VE2"},
                                         {"VE3", "VE3"}, {"VE4", "VE4"}, {"VE5", "VE5"}, {"VE6", "VE6"},
                                         {"VE7", "VE7"}, {"VE8", "VE8"}, {"VE9", "NB"},  {"VY1", "VY1"}};
  if (auto province = cqww_ ? ByPrefix(call, kCqww) : ByPrefix(call, kPostal)) return std::string(*province);
  return AreaText(CanadianArea(call, sheets, true), cqww_ ? kCqwwByArea : kPostalByArea);
}

bool CountsUsAndVe(Contest contest) {
  return contest == Contest::ArrlRoundup || contest == Contest::Cqww || contest == Contest::DxPedition ||
         contest == Contest::Naqp || contest == Contest::TaraSprint;
}

namespace {

// Works on a copy, as kYearKind is shared by every year list while the base year belongs to one.
MultListKind YearKind(uint16_t base_year) {
  MultListKind kind = kYearKind;
  kind.first = base_year;
  return kind;
}

}  // namespace

TYearList::TYearList(uint16_t base_year) : TMultList(YearKind(base_year)) {}

TSectionTable::TSectionTable() : TMultList(kSectionKind) {}

// Like the postal form of ProvinceOfCall, it asks the prefix before the area, but takes the area
// from the W sheet alone. VA3 is not among the prefixes, so its area 3 gives "ON"; without a W
// sheet the same call gives an empty text.
std::string TSectionTable::VeSectionOfCall(std::string_view call, const DistrictSheets& sheets) {
  static constexpr PrefixRule kSectionByPrefix[] = {
      {"VE8", "NT"}, {"VY1", "YT"}, {"VY2", "PE"}, {"VE7", "BC"}, {"VE6", "AB"}, {"VE5", "SK"},
      {"VE4", "MB"}, {"VE3", "ON"}, {"VE2", "QC"}, {"VE1", "NS"}, {"VO1", "NF"}, {"VO2", "NF"}};
  if (auto section = ByPrefix(call, kSectionByPrefix)) return std::string(*section);
  return AreaText(CanadianArea(call, sheets, false), kPostalByArea);
}

}  // namespace zebu
