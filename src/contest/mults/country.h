// The country object: turns a call sign into a country through the tables of a .CTY and a .PFX file, and
// keeps per country and band the marks that the contest types count as country multipliers.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contest/mults/countryfiles.h"
#include "core/band.h"
#include "core/log/qsorecord.h"
#include "core/trace.h"
#include "host/files.h"

namespace zebu {

// A band, or nothing for "on any band".
using BandOrAny = std::optional<Band>;
constexpr BandOrAny kAnyBand = std::nullopt;

// Whether a contact's country, as the lookup gave it, is the USA, Canada, or either.
inline bool IsUsa(const TQsoRecord& qso) { return qso.Country == "W"; }
inline bool IsCanada(const TQsoRecord& qso) { return qso.Country == "VE"; }
inline bool IsWorVe(const TQsoRecord& qso) { return IsUsa(qso) || IsCanada(qso); }

class CCountry {
 public:
  // From the bytes of the two files. A damaged file stops the program: fatal error 1 for the .CTY file and 2
  // for the .PFX file, after "RArray Error: " and the reason in the trace.
  CCountry(std::string_view cty_bytes, std::string_view pfx_bytes, const Trace* trace = nullptr);

  // The country of the contact's call, which also becomes the current country. A call that the tables do not
  // know, or an empty one, gives 999 and leaves no current country behind.
  int16_t Lookup(const TQsoRecord& qso);
  // The part of a call that carries its prefix, padded with blanks to 12: DL1ABC/P gives DL1ABC, W1AW/4
  // gives W4AW, F/DL1ABC gives F.
  static std::string ReduceCall(std::string_view call);
  // The reduced call up to and including its last digit, and the two characters after that digit. A call
  // without a digit is all head.
  static std::pair<std::string, std::string> SplitAtLastDigit(std::string_view call);

  void ClearCurrent();
  bool IsUnknown() const { return index_ == kUnknownCountry; }
  int16_t Index() const { return index_; }
  const TCountryRec& Current() const { return current_; }
  int CountryTotal() const { return static_cast<int>(countries_.size()); }
  // Row `index` of the country table; an empty row outside it.
  const TCountryRec& CountryAt(int index) const;
  // The prefix rows as the file holds them, up to the first empty one.
  const std::vector<TPrefixRec>& PrefixRows() const { return prefixes_; }

  // Worked marks. Every index outside the table's 351 places is never worked and ignored.
  bool IsWorked(int index, BandOrAny band) const;
  void SetCountry(int index, BandOrAny band);
  bool WorkedAnyBand(int index) const { return IsWorked(index, kAnyBand); }
  int CountOnBand(BandOrAny band) const;
  // Forgets every mark, for a count from the first contact on.
  void ClearMarks();
  // "*" for each band worked and "." for the others, 80 m first.
  std::string BandMarks(int index) const;
  // Looks the call up and marks its country; true when that is new on the band. An unknown call marks
  // nothing and gives false.
  bool MarkCountry(const TQsoRecord& qso, BandOrAny band);

  // Countries on another continent than the own one that were worked on four or five bands.
  void SetOwnContinent(std::string_view continent) { own_continent_ = continent; }
  const std::string& OwnContinent() const { return own_continent_; }
  bool IsIntercontinental(int index) const;
  int IntercontinentalCount() const;
  bool IsNewIntercontinental(int index, Band band) const;

  // The line of the country check for the current country: prefix, name, note and band marks.
  std::string CountryCheckText() const;

 private:
  static constexpr size_t kMarkPlaces = kCountryCapacity + 1;
  static constexpr size_t kAnyMark = kBands.size();

  int16_t FindPrefix(std::string_view reduced) const;
  bool InMarks(int index) const { return index >= 0 && index < static_cast<int>(kMarkPlaces); }
  int BandsWorked(int index) const;

  std::vector<TCountryRec> countries_;
  std::vector<TPrefixRec> prefixes_;
  std::vector<TPrefixRec> sorted_;  // by prefix, equal ones in file order
  std::vector<std::array<bool, kBands.size() + 1>> worked_;
  const Trace* trace_;
  std::string own_continent_ = "NA";

  int16_t index_ = kUnknownCountry;
  TCountryRec current_;
  // The cache of the last lookup: the same call with a received QTH or without one gives the same country.
  std::string last_call_ = std::string(kCallLength, '~');
  bool last_had_qth_ = false;
};

// Loads the pair of files that come with the program. A missing .CTY file is fatal error 104 and a missing
// .PFX file 105; a damaged or unreadable one 1 or 2.
std::unique_ptr<CCountry> CreateCountryList(Files& files, std::string_view cty_name,
                                            std::string_view pfx_name, const Trace* trace = nullptr);

}  // namespace zebu
