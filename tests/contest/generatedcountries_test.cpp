// The country files that the build made, against the country list that they were made from.
#include <gtest/gtest.h>

#include "contest/mults/country.h"
#include "contest/mults/countrydat.h"
#include "host/text.h"
#include "support/buildpaths.h"
#include "support/stationfolder.h"

namespace zebu {
namespace {

// The family name picks a .CTY and .PFX pair of the same base name, so countries and prefixes come
// from one list.
CCountry Shipped(std::string_view family) {
  const std::string base = ShareFolder() + "/" + std::string(family);
  return CCountry(ReadFile(base + ".CTY"), ReadFile(base + ".PFX"));
}

TQsoRecord Contact(std::string call) {
  TQsoRecord qso;
  qso.Call = std::move(call);
  return qso;
}

// Takes the countries by plain reference since the lookup changes them: it also sets what
// Current() returns.
std::string MainPrefixOf(CCountry& countries, std::string call) {
  return countries.CountryAt(countries.Lookup(Contact(std::move(call)))).MainPrefix;
}

// The two families differ by six countries, 346 against 340, and the prefix rows of both must fit
// the fixed capacity.
TEST(GeneratedCountries, HoldTheDxccEntitiesAndTheCqOnesWithinTheirCapacities) {
  CCountry arrl = Shipped("ARRL");
  CCountry cqww = Shipped("CQWW");
  EXPECT_EQ(arrl.CountryTotal(), 340);
  EXPECT_EQ(cqww.CountryTotal(), 346);
  EXPECT_LE(arrl.PrefixRows().size(), kPrefixCapacity);
  EXPECT_LE(cqww.PrefixRows().size(), kPrefixCapacity);
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"K1ZZ", "W"},    {"N6XYZ", "W"},   {"KG4ABC", "W"},  {"IS0XYZ", "IS0"}, {"IT9ABC", "I"},
      {"VE3XX", "VE"},  {"VK2AB", "VK"},  {"JA1ABC", "JA"}, {"ZL1AA", "ZL"},   {"KH6ABC", "KH6"},
      {"UA9AA", "UA9"}, {"UA2FA", "UA2"}, {"UA3AA", "UA"},  {"SP5XX", "SP"},   {"EA8AA", "EA8"},
      {"G3ABC", "G"},   {"LU1AA", "LU"},
  };
  for (const auto& [call, main_prefix] : cases) {
    EXPECT_EQ(MainPrefixOf(arrl, std::string(call)), main_prefix) << call;
  }
  EXPECT_EQ(MainPrefixOf(cqww, "IT9ABC"), "IT9");
  EXPECT_EQ(MainPrefixOf(cqww, "TA1AA"), "TA1");
  EXPECT_EQ(MainPrefixOf(arrl, "TA1AA"), "TA");
  EXPECT_EQ(MainPrefixOf(cqww, "K1ZZ/KH6"), "KH6");
}

// Every plain call of the call list through the files, as the logger reads them, against the country list's
// own answer.
TEST(GeneratedCountries, PlaceTheCallsOfTheCallListAsTheCountryListDoes) {
  const std::vector<CtyEntity> entities = ParseCtyDat(ReadFile(CountryListFile()));
  ASSERT_FALSE(entities.empty());
  std::vector<std::string> calls;
  for (const std::string& line : Lines(ReadFile(CallListFile()))) {
    const std::string call = Trim(line);
    // Blank lines, lines that start with # and calls with a slash are left out, so portable calls
    // play no part in the comparison.
    if (!call.empty() && !call.starts_with('#') && call.find('/') == std::string::npos) calls.push_back(call);
  }
  // Guards the share worked out below: a short or empty list would make it meaningless.
  ASSERT_GT(calls.size(), 80000u);
  for (const bool cq_only : {false, true}) {
    CCountry countries = Shipped(cq_only ? "CQWW" : "ARRL");
    const CtyDatLookup list(entities, cq_only);
    size_t differ = 0;
    for (const std::string& call : calls) {
      const std::optional<size_t> place = list.EntityOf(call);
      const int16_t index = countries.Lookup(Contact(call));
      // Current() is read straight after Lookup, as it belongs to the call looked up last. An
      // unknown country gives an empty name on both sides, so two unknowns agree.
      const std::string got = index == kUnknownCountry ? "" : countries.Current().Name;
      // The name is cut to 20 characters before the comparison; names alike that far count as
      // equal.
      const std::string want = place ? Cut(entities[*place].Name, 20) : "";
      differ += got != want ? 1 : 0;
    }
    // Allows one call in 2000 to differ: with 80,001 calls, 40 may differ and 41 fail.
    EXPECT_LE(static_cast<double>(differ) / calls.size(), 0.0005) << differ << " of " << calls.size();
  }
}

}  // namespace
}  // namespace zebu
