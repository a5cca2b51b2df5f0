/*
 * Checks the multiplier lists: how a received text becomes an item number, how items are marked
 * worked on each band, and how the sheets are printed. A text is looked up first, and its number
 * then serves to mark, to unmark and to ask. Most lists number their items from 1 and use 0 for an
 * unknown text, but continents start at 0. The Canadian list has two forms chosen by the contest,
 * and the zone rules draw on the states, the provinces and the call areas together.
 */
#include <gtest/gtest.h>

#include "contest/mults/lists.h"
#include "host/text.h"

namespace zebu {
namespace {

// The match is exact: lower case or a leading space finds no item. Characters after the second are
// ignored, so ABX is still item 1.
TEST(MultList, FindsOblastsByTheirFirstTwoCharacters) {
  TMultList oblasts = MakeOblastList();
  struct Case {
    std::string_view text;
    int item;
  };
  for (const Case& c : {Case{"AB", 1}, Case{"ABX", 1}, Case{"YA", 88}, Case{"K", 0}, Case{"ab", 0},
                        Case{" AB", 0}, Case{"", 0}}) {
    EXPECT_EQ(oblasts.IndexOf(c.text), c.item) << c.text;
  }
  EXPECT_EQ(MakeSpProvList().IndexOf("ZX"), 16);
  // One-letter provinces are looked up here with a space as their second character.
  EXPECT_EQ(MakeEaProvList().IndexOf("A "), 1);
  EXPECT_EQ(MakeIProvList().IndexOf("VV"), 103);
  EXPECT_EQ(TSectionTable().IndexOf("emass"), 0);
  EXPECT_EQ(TSectionTable().IndexOf("EMA "), 11);
  EXPECT_EQ(TSectionTable().IndexOf("EMAX"), 11);
}

TEST(MultList, MarksNewPerBandAndCountsEachItemOnceOnAnyBand) {
  TMultList oblasts = MakeOblastList();
  EXPECT_TRUE(oblasts.MarkIfNew("MA", Band::M80));
  // New means new on this band, so 40 m counts again after 80 m, while the count over any band
  // stays at 1.
  EXPECT_TRUE(oblasts.MarkIfNew("MA", Band::M40));
  EXPECT_FALSE(oblasts.MarkIfNew("MA", Band::M40));
  EXPECT_FALSE(oblasts.MarkIfNew("??", Band::M40));
  EXPECT_EQ(oblasts.Count(BandSlot::Any()), 1);
  EXPECT_EQ(oblasts.Count(Band::M40), 1);
  // The marks run from 80 m to 10 m, one character for each of the five bands.
  EXPECT_EQ(oblasts.BandMarks(oblasts.IndexOf("MA")), "**...");
  // Items run from 1 to 88; numbers outside, such as 0 and 89, read as not worked.
  EXPECT_FALSE(oblasts.IsWorked(0, BandSlot::Any()));
  EXPECT_FALSE(oblasts.IsWorked(89, BandSlot::Any()));
}

// A mark is a count of the contacts that hold it. MarkIfNew adds a holder even when it returns
// false, so each contact that marked an item must unmark it once when it goes. Otherwise deleting
// the contact that carried the multiplier would lose it for the second one.
TEST(MultList, KeepsAMarkWhileAnotherContactHoldsIt) {
  TMultList oblasts = MakeOblastList();
  const int ma = oblasts.IndexOf("MA");
  oblasts.MarkIfNew("MA", Band::M20);  // carries the multiplier
  oblasts.MarkIfNew("MA", Band::M20);  // a second contact from there
  oblasts.MarkIfNew("MA", Band::M15);
  oblasts.Unmark(ma, Band::M20);
  EXPECT_TRUE(oblasts.IsWorked(ma, Band::M20));
  oblasts.Unmark(ma, Band::M20);
  EXPECT_FALSE(oblasts.IsWorked(ma, Band::M20));
  // The 15 m contact still holds the item, so it stays worked on some band.
  EXPECT_TRUE(oblasts.IsWorked(ma, BandSlot::Any()));
  oblasts.Unmark(ma, Band::M15);
  EXPECT_FALSE(oblasts.IsWorked(ma, BandSlot::Any()));
  oblasts.Unmark(ma, Band::M15);  // one too many changes nothing
  EXPECT_EQ(oblasts.Holders(ma, Band::M15), 0);
  // Had the count dropped below zero, this mark might not make the item worked again.
  EXPECT_TRUE(oblasts.MarkIfNew("MA", Band::M15));
}

TEST(MultList, CountsContinentsNewInTheContestAndUnknownOnesAsNorthAmerica) {
  TContinentList continents;
  EXPECT_EQ(continents.IndexOf("EU"), 2);
  // 0 is North America's own number as well as the answer for an unknown code, so the number alone
  // can't tell them apart.
  EXPECT_EQ(continents.IndexOf("XX"), 0);
  EXPECT_TRUE(continents.MarkIfNew("EU", Band::M20));
  EXPECT_FALSE(continents.MarkIfNew("EU", Band::M40));
  // The contact on 40 m was no new multiplier, but its band is marked all the same.
  EXPECT_TRUE(continents.IsWorked(2, Band::M40));
  EXPECT_TRUE(continents.MarkIfNew("??", Band::M40));
  EXPECT_TRUE(continents.IsWorked(0, Band::M40));
  EXPECT_EQ(TContinentList::CodeOf(5), "OC");
  EXPECT_EQ(TContinentList::NameOf(2), "Europe    ");
}

TEST(MultList, TakesYearsOfLicenceFromTheBaseYearOn) {
  // The list covers 256 years, from 1900 to 1900 + 255 = 2155. Years outside are reported as new
  // each time and leave no mark, which is why the count ends at 1.
  TYearList years(1900);
  EXPECT_TRUE(years.MarkIfNew(2155, Band::M20));
  EXPECT_FALSE(years.MarkIfNew(2155, Band::M20));
  EXPECT_TRUE(years.MarkIfNew(2156, Band::M20));
  EXPECT_TRUE(years.MarkIfNew(2156, Band::M20));
  EXPECT_TRUE(years.MarkIfNew(1899, Band::M20));
  EXPECT_EQ(years.Count(Band::M20), 1);
  EXPECT_EQ(years.BandMarks(2156), ".....");
}

TEST(UsStates, FixesSpellingsButMarkIfNewTakesOnlyCodes) {
  TUsStateList states;
  EXPECT_EQ(TUsStateList::FixSpelling("MAS"), "MA");
  EXPECT_EQ(TUsStateList::FixSpelling(" NY "), "NY");
  // MarkIfNew doesn't correct spellings. A received text has to go through FixSpelling and
  // StateIndex first, as the Mark below does; MA is then item 2.
  EXPECT_FALSE(states.MarkIfNew("MAS", Band::M20));
  EXPECT_EQ(states.Count(BandSlot::Any()), 0);
  states.Mark(TUsStateList::StateIndex(TUsStateList::FixSpelling("MAS")), Band::M20);
  EXPECT_TRUE(states.IsWorked(2, Band::M20));
  // ZoneOf takes the longer spelling as it is, and gives 0 for an unknown state.
  EXPECT_EQ(TUsStateList::ZoneOf("CAL"), 3);
  EXPECT_EQ(TUsStateList::ZoneOf("XX"), 0);
}

TEST(VeProvinces, ReadTextsInTheFormOfTheContest) {
  // The contest's name is accepted in lower case and decides the form: NAQP lists postal codes
  // such as ON, CQWW call areas such as VE3.
  TVeProvList postal("naqp");
  TVeProvList cqww("cqww");
  EXPECT_EQ(postal.ContestId(), "NAQP");
  EXPECT_EQ(postal.FixText("VE3"), "ON");
  EXPECT_EQ(cqww.FixText("VE3"), "VE3");
  EXPECT_EQ(cqww.IndexOf(" VE3"), 6);
  EXPECT_EQ(postal.ZoneOf("ON"), 4);
  EXPECT_EQ(cqww.ZoneOf("VE3"), 4);
  EXPECT_EQ(postal.ZoneOf("YT"), 1);
}

// What a station sends for its province, in each form of the list: the text, the code it counts as (empty
// where the list has no such area) and that code's item.
TEST(VeProvinces, TakeEveryAbbreviationAndOldSpellingAsTheProvince) {
  const TVeProvList postal("ARRL");
  const TVeProvList cqww("CQWW");
  const struct {
    std::string_view text, postal_code, cqww_code;
  } cases[] = {
      {"ON", "ON", "VE3"},  {"QC", "QC", "VE2"},  {"BC", "BC", "VE7"}, {"PQ", "QC", "VE2"},
      {"VE3", "ON", "VE3"}, {"NL", "NF", "VO1"},  {"LB", "NF", ""},    {"NFL", "NF", "VO1"},
      {"NF", "NF", "VO1"},  {"NWT", "NT", "VE8"}, {"NU", "NU", "VY0"}, {"NS", "NS", "NS"},
      {"PEI", "PE", "PE"},  {"VE1", "", ""},      {"XX", "", ""},
  };
  for (const auto& [text, postal_code, cqww_code] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(postal.Code(postal.IndexOf(text)), postal_code);
    EXPECT_EQ(cqww.Code(cqww.IndexOf(text)), cqww_code);
    // A text that the list doesn't know comes back unchanged, so LB stays LB for CQWW but becomes
    // NF in the postal form.
    EXPECT_EQ(postal.FixText(text), postal_code.empty() ? text : postal_code);
    EXPECT_EQ(cqww.FixText(text), cqww_code.empty() ? text : cqww_code);
  }
  // The zone is found even when the text is in the other form's spelling.
  EXPECT_EQ(cqww.ZoneOf("ON"), 4);
  EXPECT_EQ(postal.ZoneOf("LB"), 5);
}

TEST(VeProvinces, PlaceACallByItsPrefixElseByItsCallArea) {
  TVeProvList postal("ARRL");
  TVeProvList cqww("CQWW");
  // This sheet supplies the call areas. The calls are looked up both with and without it, to show
  // which of them need it.
  TDistrictSheet w;
  const DistrictSheets none;
  const DistrictSheets with_w{.w = &w};
  EXPECT_EQ(postal.ProvinceOfCall("VE3ABC", none), "ON");
  EXPECT_EQ(cqww.ProvinceOfCall("VE3ABC", none), "VE3");
  EXPECT_EQ(postal.ZoneOfCall("VE3ABC", with_w), 4);
  // VA3 is not found by its prefix. Its call area leads to VE3 and so to ON, and without the sheet
  // the province is empty and the zone 0.
  EXPECT_EQ(postal.ProvinceOfCall("VA3ABC", with_w), "ON");
  EXPECT_EQ(cqww.ProvinceOfCall("VA3ABC", with_w), "VE3");
  EXPECT_EQ(postal.ZoneOfCall("VA3ABC", with_w), 4);
  EXPECT_EQ(postal.ProvinceOfCall("VA3ABC", none), "");
  EXPECT_EQ(postal.ZoneOfCall("VA3ABC", none), 0);
  // VO2 is found by its prefix, without the sheet, and has zone 2, though its section below is NF.
  EXPECT_EQ(postal.ZoneOfCall("VO2AA", none), 2);
  EXPECT_EQ(TSectionTable::VeSectionOfCall("VA3XYZ", with_w), "ON");
  EXPECT_EQ(TSectionTable::VeSectionOfCall("VA3XYZ", none), "");
  EXPECT_EQ(TSectionTable::VeSectionOfCall("VO2XYZ", none), "NF");
}

TEST(Zones, FollowTheCallAreaAndTheReceivedStateInTheUsa) {
  TDistrictSheet w;
  const DistrictSheets sheets{.w = &w};
  // Stands in for the country files, so the zone rules run on known facts: it says 5 for the whole
  // USA, and any other zone there must come from the state or the call area.
  auto lookup = [](std::string_view call) -> std::optional<CountryFacts> {
    if (call.starts_with("V")) return CountryFacts{"VE", 4};
    if (call.starts_with("W") || call.starts_with("K")) return CountryFacts{"W", 5};
    if (call.starts_with("DL")) return CountryFacts{"DL", 14};
    return std::nullopt;
  };
  auto zone = [&](std::string call, std::string qth) {
    TQsoRecord qso;
    qso.Call = std::move(call);
    qso.RecdQth = std::move(qth);
    return ZoneOf(qso, lookup, sheets, nullptr);
  };
  EXPECT_EQ(zone("W8XX", ""), 5);
  // A received state decides before the call area. An unknown one gives 0 and doesn't fall back on
  // the country's zone.
  EXPECT_EQ(zone("W8XX", "MI"), 4);
  EXPECT_EQ(zone("W8XX", "ZZ"), 0);
  // The country says 5, so the 3 comes from call area 6.
  EXPECT_EQ(zone("K6AA", ""), 3);
  EXPECT_EQ(zone("VE3ABC", ""), 4);
  EXPECT_EQ(zone("VA7XX", "ON"), 4);
  EXPECT_EQ(zone("DL1ABC", ""), 14);
  EXPECT_EQ(zone("ZZ9ZZ", ""), 0);
  EXPECT_EQ(zone("  ", ""), 0);
}

// Takes the \r off each line, so the expected texts below needn't carry it. The form feed stays as
// a line of its own.
std::vector<std::string> ReportLines(const std::string& text) {
  auto lines = Split(text, '\n');
  for (auto& line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  return lines;
}

TEST(MultSheets, WriteTheOblastsInTwoTables) {
  TMultList oblasts = MakeOblastList();
  oblasts.Mark(1, Band::M20);
  oblasts.Mark(88, Band::M10);
  const std::string text = oblasts.SheetText("UA3XYZ");
  auto lines = ReportLines(text);
  // Two heading lines, 50 rows and the form feed make 53. Items 1 to 50 stand on the left and 51
  // to 88 on the right, so the right side ends with YA in the 38th row and KP stands alone.
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "Russian Oblast Multiplier sheet for UA3XYZ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " AB   |..*..|   MU   |.....|");
  EXPECT_EQ(lines[39], " KO   |.....|   YA   |....*|");
  EXPECT_EQ(lines[40], " KP   |.....|  ");
  EXPECT_EQ(lines[52], "\f");
}

TEST(MultSheets, WriteEachListsOwnLayout) {
  TContinentList continents;
  continents.Mark(2, Band::M80);
  auto con = ReportLines(continents.SheetText("W1AW"));
  EXPECT_EQ(con[0], PadRight("Continent Multiplier sheet for W1AW", 70) + "Page 1");
  EXPECT_EQ(con[2], "N. America |.....|");
  EXPECT_EQ(con[4], "Europe     |*....|");
  EXPECT_EQ(con.back(), "\f");

  auto zon = ReportLines(TZoneList().SheetText("W1AW"));
  EXPECT_EQ(zon[2], " 01 |.....|");
  EXPECT_EQ(zon[41], " 40 |.....|");

  auto sec = ReportLines(TSectionTable().SheetText("W1AW"));
  EXPECT_EQ(sec[0], "Section Multiplier sheet for W1AW");
  EXPECT_EQ(sec[12], " EMA  |.....|");
  EXPECT_EQ(sec.size(), 83u);

  TYearList years(1900);
  years.Mark(1901, Band::M15);
  auto yrs = ReportLines(years.SheetText("OK1XYZ"));
  // Years go down the columns, 60 to each, so neighbours in a row are 60 apart. The first row
  // begins with 1901, not with the base year 1900.
  EXPECT_EQ(yrs[2], " 1901 |...*.|    1961 |.....|   2021 |.....|   2081 |.....|");
  EXPECT_EQ(yrs[61], " 1960 |.....|    2020 |.....|   2080 |.....|   2140 |.....|");
  EXPECT_EQ(yrs[62], "\f");
}

TEST(MultSheets, PutTheProvincesBesideTheStates) {
  TUsStateList states;
  TVeProvList provinces("ARRL");
  states.Mark(1, Band::M40);
  provinces.Mark(5, Band::M20);
  const std::string text = states.SheetText("W1AW", &provinces);
  auto lines = ReportLines(text);
  EXPECT_EQ(lines[0], "US/VE Multiplier sheet for W1AW");
  EXPECT_EQ(lines[2], " CT   |.*...|   NF   |.....|");
  EXPECT_EQ(lines[6], " RI   |.....|   ON   |..*..|");
  // The provinces have run out by this row, but the state keeps its two trailing spaces.
  EXPECT_EQ(lines[15], " GA   |.....|  ");
  EXPECT_TRUE(text.ends_with(" SD   |.....|  \r\n\f\r\n"));
  EXPECT_TRUE(states.SheetText("W1AW").find("NF") == std::string::npos);
  // Tells which contests count both states and provinces: TARA Sprint does and WPX doesn't.
  EXPECT_TRUE(CountsUsAndVe(Contest::TaraSprint));
  EXPECT_FALSE(CountsUsAndVe(Contest::Wpx));
}

}  // namespace
}  // namespace zebu
