// Makes the files that come with the program from a country list in the cty.dat format and a call list in the
// MASTER.SCP format:
//   ARRL.CTY/.PFX  the DXCC entities        CQWW.CTY/.PFX  the same and the entities that only CQ counts
//   BEARINGS.DAT   the position of every country, state, province and call area
//   MASTER.CAL     the calls of the call list
// Usage: zebu_countrygen CTY.DAT MASTER.SCP FOLDER
//
// The prefix table holds 2000 rows, too few for every prefix and every whole call of the list. So a prefix
// that a shorter one of the same country already covers is left out, KG4 counts as the USA (only KG4 with a
// two-letter suffix is Guantanamo Bay), and the rows that are left go to the whole calls of the call list
// that the prefixes alone would place wrongly. The program then looks every call of the call list up through
// the files as the logger reads them, and fails when fewer than 99.95 % agree with the country list.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "contest/mults/country.h"
#include "contest/mults/countrydat.h"
#include "host/text.h"
#include "places.h"

namespace zebu {
namespace {

constexpr double kLeastAgreement = 99.95;
constexpr size_t kLongestRow = 8;

// The main prefixes that the contest rules test for, where the country list names them otherwise.
std::string MainPrefixOf(const CtyEntity& entity) {
  if (entity.MainPrefix == "K") return "W";
  if (entity.MainPrefix == "IS") return "IS0";
  return entity.MainPrefix;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

struct CallList {
  std::vector<std::string> all;    // in file order, for MASTER.CAL
  std::vector<std::string> plain;  // those without "/", sorted, each once
};

CallList ReadCallList(std::string_view text) {
  CallList calls;
  for (const std::string& line : Lines(text)) {
    const std::string call = Upper(Trim(line));
    if (call.empty() || call.starts_with('#')) continue;
    calls.all.push_back(call);
    if (call.find('/') == std::string::npos) calls.plain.push_back(call);
  }
  std::ranges::sort(calls.plain);
  calls.plain.erase(std::unique(calls.plain.begin(), calls.plain.end()), calls.plain.end());
  return calls;
}

// The prefix table while it is being made: row text to country index.
class PrefixTable {
 public:
  int Lookup(std::string_view call) const {
    for (size_t length = std::min(call.size(), kLongestRow); length > 0; --length) {
      if (const auto row = rows_.find(std::string(call.substr(0, length))); row != rows_.end())
        return row->second;
    }
    return kUnknownCountry;
  }
  void Set(const std::string& text, int country) { rows_[text] = country; }
  bool Has(const std::string& text) const { return rows_.contains(text); }
  size_t Size() const { return rows_.size(); }

  std::vector<TPrefixRec> Rows() const {
    std::vector<TPrefixRec> rows;
    for (const auto& [text, country] : rows_) rows.push_back({text, static_cast<int16_t>(country)});
    return rows;
  }

 private:
  std::map<std::string, int> rows_;
};

struct Family {
  std::string name;
  bool cq_only;
};

// Makes one pair of files and tells how well it agrees with the list.
void MakeFamily(const Family& family, const std::vector<CtyEntity>& entities, const CallList& calls,
                const std::string& folder) {
  // Country rows in the list's order; each entity's place in the list gives its index.
  std::vector<TCountryRec> countries;
  std::vector<int> index_of(entities.size(), kUnknownCountry);
  for (size_t place = 0; place < entities.size(); ++place) {
    const CtyEntity& entity = entities[place];
    if (entity.CqOnly && !family.cq_only) continue;
    index_of[place] = static_cast<int>(countries.size());
    countries.push_back({.Name = Cut(entity.Name, 20),
                         .MainPrefix = MainPrefixOf(entity),
                         .CqZone = static_cast<uint8_t>(entity.CqZone),
                         .Continent = entity.Continent,
                         .Note = fmt::format("ITU {:02}", entity.ItuZone),
                         .Spare = static_cast<int16_t>(entity.ItuZone)});
  }
  if (countries.size() > kCountryCapacity) throw std::runtime_error(family.name + ": too many countries");

  const CtyDatLookup list(entities, family.cq_only);
  auto wanted = [&](std::string_view call) {
    const std::optional<size_t> place = list.EntityOf(call);
    return place ? index_of[*place] : kUnknownCountry;
  };

  // Every prefix, shortest first, unless a shorter one that is kept already gives its country.
  std::vector<std::pair<std::string, int>> prefixes;
  for (size_t place = 0; place < entities.size(); ++place) {
    if (index_of[place] == kUnknownCountry) continue;
    for (const std::string& prefix : entities[place].Prefixes) {
      if (prefix == "KG4" || prefix.size() > kLongestRow) continue;
      prefixes.emplace_back(prefix, index_of[place]);
    }
  }
  std::ranges::stable_sort(prefixes, {}, [](const auto& row) { return row.first.size(); });
  PrefixTable table;
  for (const auto& [prefix, country] : prefixes) {
    if (table.Has(prefix)) continue;
    if (table.Lookup(prefix.substr(0, prefix.size() - 1)) != country) table.Set(prefix, country);
  }
  const size_t prefix_rows = table.Size();

  // Whole calls of the call list that the prefixes place wrongly, until none is left or the rows run out.
  // A row added for one call can move a longer one, so this goes round until nothing changes.
  for (bool changed = true; changed && table.Size() < kPrefixCapacity;) {
    changed = false;
    for (const std::string& call : calls.plain) {
      if (call.size() > kLongestRow || table.Size() >= kPrefixCapacity) continue;
      const int want = wanted(call);
      if (table.Lookup(call) != want) {
        table.Set(call, want);
        changed = true;
      }
    }
  }
  // An entity that has no row yet gets its listed calls, where they move no call of the call list.
  std::vector<bool> has_row(countries.size());
  for (const TPrefixRec& row : table.Rows()) {
    if (row.Country >= 0 && row.Country < static_cast<int>(countries.size())) has_row[row.Country] = true;
  }
  for (size_t place = 0; place < entities.size(); ++place) {
    const int country = index_of[place];
    if (country == kUnknownCountry || has_row[country]) continue;
    for (const std::string& call : entities[place].Calls) {
      if (call.size() > kLongestRow || call.find('/') != std::string::npos) continue;
      if (table.Size() >= kPrefixCapacity || wanted(call) != country) continue;
      const auto first = std::ranges::lower_bound(calls.plain, call);
      const bool moves_one = std::any_of(first, calls.plain.end(), [&](const std::string& other) {
        return other.starts_with(call) && wanted(other) != country;
      });
      if (!moves_one) table.Set(call, country);
    }
  }

  const std::string cty = EncodeCountryFile(countries);
  const std::string pfx = EncodePrefixFile(table.Rows());
  WriteFile(folder + "/" + family.name + ".CTY", cty);
  WriteFile(folder + "/" + family.name + ".PFX", pfx);

  // The proof: every plain call through the files as the logger reads them.
  CCountry country_list(cty, pfx);
  const CtyDatLookup literal(entities, family.cq_only, false);
  size_t differ = 0;
  size_t differ_literal = 0;
  for (const std::string& call : calls.plain) {
    TQsoRecord qso;
    qso.Call = call;
    const int got = country_list.Lookup(qso);
    differ += got != wanted(call) ? 1 : 0;
    const std::optional<size_t> place = literal.EntityOf(call);
    differ_literal += got != (place ? index_of[*place] : kUnknownCountry) ? 1 : 0;
  }
  const double agreement = 100.0 * static_cast<double>(calls.plain.size() - differ) / calls.plain.size();
  std::cout << fmt::format(
      "{}: {} countries, {} prefix rows ({} prefixes, {} whole calls); {} of {} calls differ from the list "
      "({:.3f} % agree; {} differ counting every unlisted KG4 call as Guantanamo Bay)\n",
      family.name, countries.size(), table.Size(), prefix_rows, table.Size() - prefix_rows, differ,
      calls.plain.size(), agreement, differ_literal);
  if (agreement < kLeastAgreement) throw std::runtime_error(family.name + ": too many calls differ");
}

std::string Bearings(const std::vector<CtyEntity>& entities) {
  std::map<std::string, std::pair<double, double>> positions;
  for (const CtyEntity& entity : entities) {
    positions.emplace(Cut(MainPrefixOf(entity), 7), std::pair{entity.Latitude, entity.Longitude});
  }
  for (const Place& place : kPlaces) positions.emplace(place.Key, std::pair{place.Latitude, place.Longitude});
  std::string text;
  for (const auto& [key, position] : positions) {
    text += fmt::format("{:<7}{:>9.2f}{:>9.2f}\r\n", key, position.first, position.second);
  }
  return text;
}

int Run(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Usage: zebu_countrygen CTY.DAT MASTER.SCP FOLDER\n";
    return 2;
  }
  const std::vector<CtyEntity> entities = ParseCtyDat(ReadFile(argv[1]));
  const CallList calls = ReadCallList(ReadFile(argv[2]));
  const std::string folder = argv[3];
  if (entities.empty() || calls.plain.empty()) throw std::runtime_error("the lists are empty");

  MakeFamily({"ARRL", false}, entities, calls, folder);
  MakeFamily({"CQWW", true}, entities, calls, folder);
  WriteFile(folder + "/BEARINGS.DAT", Bearings(entities));
  // In call order, so that the logger need not sort the list at every start.
  std::vector<std::string> sorted = calls.all;
  std::ranges::sort(sorted);
  std::string master;
  for (const std::string& call : sorted) master += call + "\r\n";
  WriteFile(folder + "/MASTER.CAL", master);
  return 0;
}

}  // namespace
}  // namespace zebu

int main(int argc, char** argv) {
  try {
    return zebu::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "zebu_countrygen: " << error.what() << "\n";
    return 1;
  }
}
