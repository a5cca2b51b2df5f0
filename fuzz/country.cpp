// The country files as they may be found on a disk, and the cty.dat text that they are made from: a damaged
// file stops the program with its number, and calls are looked up and marked in any table that loads.
#include "contest/mults/country.h"

#include "contest/mults/countrydat.h"
#include "core/failures.h"
#include "fuzzinput.h"
#include "host/text.h"

namespace zebu::fuzz {

// The four parts are the country file, the prefix file, cty.dat text, and calls, one to a line.
std::vector<std::string> Seeds() {
  const std::vector<TCountryRec> countries = {
      {.Name = "Fed. Rep. of Germany", .MainPrefix = "DL", .CqZone = 14, .Continent = "EU"},
      {.Name = "United States", .MainPrefix = "K", .CqZone = 5, .Continent = "NA", .Note = "W/K/N/A"},
      {.Name = "Guantanamo Bay", .MainPrefix = "KG4", .CqZone = 8, .Continent = "NA"},
  };
  // Each number is a place in countries: KG4 leads to 2, Guantanamo Bay, while the shorter K leads
  // to 1.
  const std::vector<TPrefixRec> prefixes = {{"DL", 0}, {"DA", 0}, {"K", 1}, {"W", 1}, {"KG4", 2}, {"N", 1}};
  // The equals sign marks a whole call, here with its own CQ zone 15 and ITU zone 30; the asterisk
  // marks an entity that only CQ counts.
  const std::string cty_dat =
      "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\r\n"
      "    DA,DB,DC,DD,DE,DF,DG,DH,DI,DJ,DK,DL,DM,DN,DO,DP,DQ,DR,Y2,=DL0XX(15)[30];\r\n"
      "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\r\n"
      "    AA,K,N,W,KG4,=KG4AA(8);\r\n"
      "Sov Mil Order of Malta:   15:  28:  EU:   41.90:   -12.43:    -1.0:  *1A:\r\n"
      "    1A;\r\n";
  // The second seed has tables of one row and no cty.dat text, and its call DA0A does not begin
  // with its only prefix, DL.
  return {
      JoinParts({EncodeCountryFile(countries), EncodePrefixFile(prefixes), cty_dat,
                 "DL1ABC\nW1AW/4\nF/DL1ABC\nKG4AB\nKG4ABC\nDL1ABC/MM\n\n1A0KM\n"}),
      JoinParts({EncodeArrayFile({EncodeCountryRow(countries[0])}, kCountryRowSize),
                 EncodeArrayFile({EncodePrefixRow(prefixes[0])}, kPrefixRowSize), "", "DA0A"}),
  };
}

}  // namespace zebu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zebu;
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::AsText(data, size), 4);
  const std::vector<std::string> calls = Lines(parts[3]);

  const std::vector<CtyEntity> entities = ParseCtyDat(parts[2]);
  // The list is searched without and with the entities that only CQ counts. The result must be a
  // valid index, since countrygen subscripts with it unchecked.
  for (const bool cq_only : {false, true}) {
    const CtyDatLookup lookup(entities, cq_only);
    for (const std::string& call : calls)
      if (const std::optional<size_t> entity = lookup.EntityOf(call))
        fuzz::Require(*entity < entities.size(), "a call's entity is one of the list");
  }

  // The optional lets the constructor run inside the try while the object lives on after it.
  std::optional<CCountry> country;
  try {
    country.emplace(parts[0], parts[1]);
  } catch (const FatalError& error) {
    // Refusing a damaged table is a proper outcome, but only with one of these two codes; any
    // other aborts the run.
    fuzz::Require(error.Code() == Fatal::CountryFile || error.Code() == Fatal::PrefixFile,
                  "a damaged table is its own fatal error");
    return 0;
  }
  // One CCountry serves all bands and calls, so what one call leaves in it is there for the next.
  for (const Band band : kBands) {
    for (const std::string& call : calls) {
      TQsoRecord qso;
      qso.Call = call;
      const int16_t index = country->Lookup(qso);
      // IsUnknown takes no argument and speaks of the lookup just made, so this check has to come
      // before the other calls.
      fuzz::Require(index == kUnknownCountry || country->IsUnknown() == false, "a known call has a country");
      country->CountryCheckText();
      country->MarkCountry(qso, band);
      // The index may still be kUnknownCountry here, which these two calls have to bear.
      country->BandMarks(index);
      country->IsIntercontinental(index);
      CCountry::SplitAtLastDigit(call);
    }
  }
  country->IntercontinentalCount();
  // This also reaches the countries that none of the calls led to.
  for (int index = 0; index < country->CountryTotal(); ++index) {
    country->LoadCountry(index);
    country->CountryCheckText();
  }
  return 0;
}
