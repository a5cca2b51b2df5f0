/*
 * Builds country lists from small encoded files and checks how a call is matched to a country, how
 * worked countries are marked by band, how bad or absent files stop the loading, and how the
 * sheets are printed. A lookup takes a whole contact, returns the country's index and leaves that
 * country current, so later questions without a call rest on the lookup before them. Marks are
 * kept by index and band. Bare indexes in the tests, such as 2 for DL, are positions in
 * kCountries, so its rows can't be reordered without changing them.
 */
#include "contest/mults/country.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "contest/mults/countrysheet.h"
#include "core/failures.h"
#include "host/text.h"
#include "support/fakefilesystem.h"
#include "support/recordingnotices.h"

namespace zebu {
namespace {

// A small pair of files: the first prefix row belongs to the first country, and KC4 is Antarctica.
const std::vector<TCountryRec> kCountries = {
    {.Name = "Sov Mil Order of Mal", .MainPrefix = "1A", .CqZone = 15, .Continent = "EU", .Note = "ITU 28"},
    {.Name = "United States", .MainPrefix = "W", .CqZone = 5, .Continent = "NA"},
    {.Name = "Fed. Rep. of Germany", .MainPrefix = "DL", .CqZone = 14, .Continent = "EU"},
    {.Name = "France", .MainPrefix = "F", .CqZone = 14, .Continent = "EU"},
    {.Name = "Hawaii", .MainPrefix = "KH6", .CqZone = 31, .Continent = "OC"},
    {.Name = "Antarctica", .MainPrefix = "CE9", .CqZone = 13, .Continent = "SA"},
};
// The number is the zero-based row in kCountries, and several prefixes may share one: DA and DL
// both give 2, so DA1AA counts as Germany. The rows stand in ascending order, which the test of an
// unsorted file relies on when it reverses them.
const std::vector<TPrefixRec> kPrefixes = {
    {"1A", 0}, {"DA", 2}, {"DL", 2}, {"F", 3}, {"K", 1}, {"KC4", 5}, {"KH6", 4}, {"W", 1}, {"W1AW", 1},
};

// Each call gives a fresh object, so neither marks nor the last lookup pass from one test to the
// next.
CCountry MakeCountries() { return CCountry(EncodeCountryFile(kCountries), EncodePrefixFile(kPrefixes)); }

TQsoRecord Contact(std::string call, std::string qth = {}) {
  TQsoRecord qso;
  qso.Call = std::move(call);
  qso.RecdQth = std::move(qth);
  return qso;
}

// A lone digit moves the call to another area, so W1AW/4 and 4/W1AW both become W4AW, but ABC/4
// has no digit to replace and stays ABC. Endings such as /P, /M, /MM and /QRP are dropped, while
// /MX is taken as a prefix.
TEST(CountryCall, ReducesToThePartThatCarriesThePrefix) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"DL1ABC/P", "DL1ABC"}, {"W1AW/MM", "W1AW"},     {"W1AW/KH6", "KH6"}, {"F/DL1ABC", "F"},
      {"DL1ABC/F", "F"},      {"W1AW/4", "W4AW"},      {"4/W1AW", "W4AW"},  {"AB/CD", "AB/CD"},
      {"W1AW", "W1AW"},       {"DL/W1AW/P", "DL"},     {"W1AW/M", "W1AW"},  {"W1AW/MX", "MX"},
      {"K1ABC/QRP", "K1ABC"}, {"W1ABC/2/X", "W1ABC/"}, {"/W1AW", "W1AW"},   {"ABC/4", "ABC"},
  };
  for (const auto& [call, reduced] : cases) {
    // The result is filled with blanks to 12 characters, so the bare expected text would not
    // compare equal.
    EXPECT_EQ(CCountry::ReduceCall(call), PadRight(reduced, 12)) << call;
  }
  // The cut comes right after the last digit. Of the letters behind it the second part holds AB
  // here, and a call without a digit goes whole into the first part.
  EXPECT_EQ(CCountry::SplitAtLastDigit("VE3ABC"), (std::pair<std::string, std::string>{"VE3", "AB"}));
  EXPECT_EQ(CCountry::SplitAtLastDigit("ABC"), (std::pair<std::string, std::string>{"ABC", ""}));
}

// KC4AAA fits both K (row 1) and KC4 (row 5), and the longer one must win, which gives CE9 and not
// W. 1A0KM needs the very first row, the one a search is most likely to miss at its lower end.
TEST(CountryLookup, FindsTheLongestPrefixAndEveryRowTheFirstToo) {
  CCountry countries = MakeCountries();
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1A0KM", "1A"},  {"DA1AA", "DL"},     {"DL1ABC/P", "DL"}, {"F/W1AW", "F"},   {"K1ZZ", "W"},
      {"KH6XX", "KH6"}, {"W1AW/KH6", "KH6"}, {"W1AWX", "W"},     {"KC4AAA", "CE9"}, {"W6/DL1ABC", "W"},
  };
  for (const auto& [call, main_prefix] : cases) {
    const int16_t index = countries.Lookup(Contact(std::string(call)));
    // Stops the test here, so an unknown index is not used to fetch a country below.
    ASSERT_NE(index, kUnknownCountry) << call;
    EXPECT_EQ(countries.Current().MainPrefix, main_prefix) << call;
    EXPECT_EQ(countries.CountryAt(index).MainPrefix, main_prefix) << call;
  }
}

TEST(CountryLookup, AnUnknownCallHasNoCountryWhateverCameBefore) {
  CCountry countries = MakeCountries();
  // Leaves DL current first, so the loop can show that a failed lookup replaces it with an empty
  // record and does not keep the old country.
  ASSERT_NE(countries.Lookup(Contact("DL1ABC")), kUnknownCountry);
  // ZZ9ZZ sorts behind the last prefix and 0A1B before the first, so the search runs off both ends
  // of the table.
  for (std::string call : {"ZZ9ZZ", "", "0A1B", "  "}) {
    EXPECT_EQ(countries.Lookup(Contact(call)), kUnknownCountry) << call;
    EXPECT_TRUE(countries.IsUnknown());
    EXPECT_EQ(countries.Current(), TCountryRec{});
  }
  // Marking a call without a country reports nothing new and must not raise the count.
  EXPECT_FALSE(countries.MarkCountry(Contact("ZZ9ZZ"), Band::M20));
  EXPECT_EQ(countries.CountOnBand(kAnyBand), 0);
}

// The call stays the same and only the received QTH changes, so a result remembered by the call
// alone would give CE9 for the second lookup too.
TEST(CountryLookup, AChangedReceivedQthIsNotHiddenByTheCache) {
  CCountry countries = MakeCountries();
  EXPECT_EQ(countries.CountryAt(countries.Lookup(Contact("KC4ABC"))).MainPrefix, "CE9");
  // Such a station sent a US state.
  EXPECT_EQ(countries.CountryAt(countries.Lookup(Contact("KC4ABC", "CT"))).MainPrefix, "W");
  // Without the state the answer goes back to CE9, so the earlier override does not stick to the
  // call.
  EXPECT_EQ(countries.CountryAt(countries.Lookup(Contact("KC4ABC"))).MainPrefix, "CE9");
}

TEST(CountryLookup, SearchesAgainAfterTheCurrentCountryChanged) {
  CCountry countries = MakeCountries();
  countries.Lookup(Contact("DL1ABC"));
  // The same call follows, so a remembered answer that skipped the search would leave the current
  // country empty.
  countries.ClearCurrent();
  EXPECT_EQ(countries.Lookup(Contact("DL1ABC")), 2);
  EXPECT_EQ(countries.Current().MainPrefix, "DL");
}

TEST(CountryLookup, SortsAPrefixFileThatComesUnsorted) {
  // Reversed rows put 1A last and W1AW first. Loading has to sort them without losing one, hence
  // the check of the size.
  std::vector<TPrefixRec> reversed(kPrefixes.rbegin(), kPrefixes.rend());
  CCountry countries(EncodeCountryFile(kCountries), EncodePrefixFile(reversed));
  EXPECT_EQ(countries.Lookup(Contact("1A0KM")), 0);
  EXPECT_EQ(countries.Lookup(Contact("KH6XX")), 4);
  EXPECT_EQ(countries.PrefixRows().size(), kPrefixes.size());
}

// MarkCountry returns true only if the country is new in the slot asked for. DA1AA is refused for
// any band because DL already has 20 and 40 m, while F5XX is new there.
TEST(CountryMarks, CountEachCountryOnceOnAnyBandAndHandTheMarkBack) {
  CCountry countries = MakeCountries();
  EXPECT_TRUE(countries.MarkCountry(Contact("DL1ABC"), Band::M20));
  EXPECT_FALSE(countries.MarkCountry(Contact("DL2XYZ"), Band::M20));
  EXPECT_TRUE(countries.MarkCountry(Contact("DL2XYZ"), Band::M40));
  EXPECT_FALSE(countries.MarkCountry(Contact("DA1AA"), kAnyBand));
  EXPECT_TRUE(countries.MarkCountry(Contact("F5XX"), kAnyBand));
  EXPECT_EQ(countries.CountOnBand(kAnyBand), 2);
  // F was marked for any band without naming one, so it raises the total to 2 but leaves 20 m with
  // DL alone.
  EXPECT_EQ(countries.CountOnBand(Band::M20), 1);
  // The places run 80, 40, 20, 15, 10 m, so 40 and 20 m fill the second and third.
  EXPECT_EQ(countries.BandMarks(2), ".**..");
  EXPECT_TRUE(countries.WorkedAnyBand(2));
  // Places outside the table are never worked.
  countries.SetCountry(351, Band::M20);
  countries.SetCountry(-1, Band::M20);
  EXPECT_FALSE(countries.IsWorked(351, Band::M20));
  // An index outside the table still gives five dots, so a printed row keeps its width.
  EXPECT_EQ(countries.BandMarks(999), ".....");
}

TEST(CountryMarks, IntercontinentalIsFourBandsOnAnotherContinent) {
  CCountry countries = MakeCountries();
  for (Band band : {Band::M80, Band::M40, Band::M20}) {
    countries.SetCountry(2, band);  // DL
    countries.SetCountry(1, band);  // W, the own continent
  }
  // DL has three bands, so 15 m would be its fourth. 20 m is already among them and adds nothing,
  // and W fails for its continent however many bands it has.
  EXPECT_TRUE(countries.IsNewIntercontinental(2, Band::M15));
  EXPECT_FALSE(countries.IsNewIntercontinental(2, Band::M20));
  EXPECT_FALSE(countries.IsNewIntercontinental(1, Band::M15));
  countries.SetCountry(2, Band::M15);
  countries.SetCountry(1, Band::M15);
  EXPECT_TRUE(countries.IsIntercontinental(2));
  EXPECT_FALSE(countries.IsIntercontinental(1));
  EXPECT_EQ(countries.IntercontinentalCount(), 1);
  // The count stays 1, but for another country: DL now lies on the own continent and drops out,
  // while W with its four bands comes in. The answer follows the current setting, not the one in
  // force when the marks were made.
  countries.SetOwnContinent("EU");
  EXPECT_EQ(countries.IntercontinentalCount(), 1);
  EXPECT_TRUE(countries.IsIntercontinental(1));
}

TEST(CountryFiles, DamagedFilesStopWithTheirNumbers) {
  const std::string cty = EncodeCountryFile(kCountries);
  const std::string pfx = EncodePrefixFile(kPrefixes);
  // Each case damages one file and leaves the other whole, so the error code shows which of the
  // two was rejected.
  std::string bad_signature = cty;
  bad_signature[15] = 'X';
  std::string long_name = cty;
  long_name[21] = 30;  // a name longer than its field
  std::string zero_rows = pfx;
  zero_rows[0] = zero_rows[1] = 0;
  const struct {
    std::string cty, pfx;
    Fatal code;
  } cases[] = {
      {cty.substr(0, 10), pfx, Fatal::CountryFile},
      {cty.substr(0, 2000), pfx, Fatal::CountryFile},
      {bad_signature, pfx, Fatal::CountryFile},
      {long_name, pfx, Fatal::CountryFile},
      {cty, "", Fatal::PrefixFile},
      {cty, zero_rows, Fatal::PrefixFile},
  };
  for (const auto& damaged : cases) {
    try {
      CCountry countries(damaged.cty, damaged.pfx);
      // Reached only if the constructor accepts the damaged data. Without it such a case would
      // pass unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.Code(), damaged.code);
    }
  }
}

TEST(CountryFiles, AMissingFileIsNamed) {
  FakeFileSystem system;
  Files files(system);
  system.SetFile("/shipped/ARRL.CTY", EncodeCountryFile(kCountries));
  auto code_of = [&] {
    try {
      CreateCountryList(files, "ARRL.CTY", "ARRL.PFX");
    } catch (const FatalError& error) {
      return error.Code();
    }
    // Comes back only when both files load and nothing is thrown.
    return Fatal{};
  };
  EXPECT_EQ(code_of(), Fatal::NoPrefixFile);
  system.SetFile("ARRL.PFX", EncodePrefixFile(kPrefixes));
  // The prefix file comes from the station folder and the country file from the shipped one, so
  // each is searched for on its own.
  EXPECT_EQ(CreateCountryList(files, "ARRL.CTY", "ARRL.PFX")->CountryTotal(), 6);
  system.Remove("/shipped/ARRL.CTY");
  EXPECT_EQ(code_of(), Fatal::NoCountryFile);
}

// The station folder's copy is read before the shipped one, so the message says which file it was.
TEST(CountryFiles, ADamagedFileIsNamedAsItWasRead) {
  FakeFileSystem system;
  Files files(system);
  system.SetFile("/shipped/ARRL.CTY", EncodeCountryFile(kCountries));
  system.SetFile("/shipped/ARRL.PFX", "not a country file at all");
  // The name is in lower case but is found for ARRL.CTY, and the message shows the name as it was
  // asked for.
  system.SetFile("arrl.cty", "Germany: 14: DL: DA,DB;(EU)\r\n");
  for (const auto& [code, named] : {std::pair{Fatal::CountryFile, "ARRL.CTY: Invalid file format"},
                                    std::pair{Fatal::PrefixFile, "/shipped/ARRL.PFX: Invalid file format"}}) {
    try {
      CreateCountryList(files, "ARRL.CTY", "ARRL.PFX");
      ADD_FAILURE() << "loaded";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.Code(), code);
      EXPECT_EQ(error.Detail(), named);
    }
    // In the first round both files are bad and the country file is reported. Removing it lets the
    // second round read the good shipped copy and get as far as the prefix file.
    if (system.Exists("arrl.cty")) system.Remove("arrl.cty");
  }
}

TEST(CountrySheet, PrintsTwoHundredAndFiftyToAPageSortedByPrefix) {
  std::vector<TCountryRec> many;
  for (int i = 0; i < 251; ++i) {
    // The prefixes run from 250 down to 000, against the order of the file, so the sheet is right
    // only if it sorts. Prefix 000 belongs to index 250.
    many.push_back({.Name = "Country", .MainPrefix = fmt::format("{:03}", 250 - i), .Continent = "EU"});
  }
  CCountry countries(EncodeCountryFile(many), EncodePrefixFile({{"000", 250}}));
  countries.SetCountry(250, Band::M80);  // prefix 000
  countries.SetCountry(250, Band::M10);
  const std::string text = CountrySheetText(countries, {.OwnCall = "W1AW"});
  const std::vector<std::string> lines = Lines(text);
  // A page has 3 heading lines and 50 rows, 53 in all. The form feed after the last page has no
  // line end and makes the one extra line.
  ASSERT_EQ(lines.size(), 2 * 53 + 1);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], PadRight("Country Multiplier sheet for W1AW", 70) + "Page 1");
  // The order runs down a column before the next one starts, so neighbours in a row are 50 apart.
  EXPECT_EQ(lines[3], " 000   |*...*|   050   |.....|   100   |.....|   150   |.....|   200   |.....| ");
  EXPECT_EQ(lines[52], " 049   |.....|   099   |.....|   149   |.....|   199   |.....|   249   |.....| ");
  // The form feed shares its line with the empty line that opens page 2, which is why page 2
  // starts at 53.
  EXPECT_EQ(lines[53], "\f");
  EXPECT_EQ(lines[54], PadRight("Country Multiplier sheet for W1AW", 70) + "Page 2");
  EXPECT_EQ(lines[56], " 250   |.....|   ");
  // Country 251 stands alone here, and the other rows of the page are still printed, each as a
  // single blank.
  EXPECT_EQ(lines[57], " ");
  EXPECT_TRUE(text.ends_with(" \r\n\f"));
}

TEST(CountrySheet, IsWrittenBesideTheLog) {
  FakeFileSystem system;
  Files files(system);
  RecordingNotices notices;
  CCountry countries = MakeCountries();
  // Four bands on another continent make DL count as intercontinental, so it is the one entry in
  // the second sheet.
  for (Band band : {Band::M80, Band::M40, Band::M20, Band::M15}) countries.SetCountry(2, band);
  WriteCountrySheet(files, notices, countries, "CONTEST", {.OwnCall = "W1AW", .IntercontinentalNote = true});
  WriteIntercontinentalSheet(files, notices, countries, "CONTEST", "W1AW");
  EXPECT_EQ(notices.messages, (std::vector<std::string>{"Preparing: CONTEST.MUL", "Preparing: CONTEST.ICD"}));
  EXPECT_TRUE(
      Contains(system.FileBytes("CONTEST.MUL").value_or(""),
               "\r\nW,VE,JA,VK,ZL countries shown for intercontinent credit, not country credit\r\n\f"));
  EXPECT_EQ(system.FileBytes("CONTEST.ICD").value_or(""),
            "Intercontinental DX Multiplier sheet for W1AW\r\n\r\nDL   \r\n\f");
}

TEST(CountryCheck, ShowsPrefixNameNoteAndMarks) {
  CCountry countries = MakeCountries();
  // CountryCheckText takes no call. It shows the country that this marking left current.
  countries.MarkCountry(Contact("1A0KM"), Band::M15);
  EXPECT_EQ(countries.CountryCheckText(), "1A: Sov Mil Order of Mal ITU 28 |...*.|");
}

}  // namespace
}  // namespace zebu
