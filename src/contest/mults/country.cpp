/*
 * Finds the country of a call and keeps the worked marks. Loading decodes both files and makes a
 * sorted copy of the prefix rows, on which the search runs. A lookup reduces the call to the part
 * that carries its prefix, takes the longest row that begins it, and leaves the result as the
 * current country, which the check text and a repeated lookup read. The marks are separate state,
 * indexed by country row and band with one more place for any band, and the counts are worked out
 * from them anew at each call.
 */
#include "contest/mults/country.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/failures.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr size_t kReducedLength = 12;

// The rows of one file up to the first empty one, within the capacity.
template <class Row, class Decode, class IsEnd>
std::vector<Row> LoadRows(std::string_view bytes, size_t capacity, Decode decode, IsEnd is_end, Fatal fatal,
                          const Trace* trace) {
  auto fail = [&](std::string_view reason) {
    if (trace) trace->TraceLine(fmt::format("RArray Error: {}", reason));
    return FatalError(fatal, std::string(reason));
  };
  auto decoded = DecodeArrayFile(bytes);
  if (const ArrayStatus* status = std::get_if<ArrayStatus>(&decoded)) {
    if (*status == ArrayStatus::OutOfMemory) throw FatalError(Fatal::LowMemory);
    throw fail(ArrayStatusText(*status));
  }
  std::vector<Row> rows;
  // Decoding stops at the end row, so what lies behind it cannot get the file refused. The row
  // number in the message counts from 0.
  for (const std::string& element : std::get<std::vector<std::string>>(decoded)) {
    if (rows.size() == capacity) break;
    const std::optional<Row> row = decode(element);
    if (!row) throw fail(fmt::format("Row {} is damaged", rows.size()));
    if (is_end(*row)) break;
    rows.push_back(*row);
  }
  return rows;
}

// The part of a trimmed call that carries its prefix.
std::string ReducedPart(const std::string& call) {
  const size_t slash = call.find('/');
  if (slash == std::string::npos) return call;
  // Those that end in a blank are whole parts of the call: /M but not /MX.
  const std::string ended = call + " ";
  // These suffixes come before the rule for two slashes: F/DL1ABC/P contains "/P " and gives F,
  // the part before its first slash.
  for (std::string_view suffix : {"/MM", "/M ", "/P ", "/AE ", "/AG ", "/AA ", "/KT ", "/2K ", "/QRP"}) {
    if (ended.find(suffix) != std::string::npos) return call.substr(0, slash);
  }
  if (call.find('/', slash + 1) != std::string::npos) return call.substr(0, slash + 1);

  const std::string before = call.substr(0, slash);
  const std::string after = call.substr(slash + 1);
  if (before.empty()) return after;
  if (after.empty()) return before;
  if (before.size() == 1 || after.size() == 1) {
    // With a single letter on either side, that letter is the prefix: F/DL1ABC and DL1ABC/F both
    // give F. Where both sides are one character, the one before the slash decides.
    const char x = before.size() == 1 ? before[0] : after[0];
    if (IsLetter(x)) return std::string(1, x);
    if (IsDigit(x)) {
      // W1AW/4 and 4/W1AW are W4AW: the digit takes the place of the call's own area digit.
      std::string rest = before.size() == 1 ? after : before;
      // The search begins at the second character, so a call that starts with a digit keeps it:
      // 4X1AB/7 gives 4X7AB. The rest is not empty here, so begin() + 1 is valid; without a
      // further digit it stays as it is.
      const auto digit = std::find_if(rest.begin() + 1, rest.end(), IsDigit);
      if (digit != rest.end()) *digit = x;
      return rest;
    }
  }
  // The shorter side is taken as the prefix: W1AW/KH6 gives KH6 and DL/W1AW gives DL. With equal
  // lengths the call stays whole, and the prefix search goes by how it begins.
  if (before.size() < after.size()) return before;
  if (after.size() < before.size()) return after;
  return call;
}

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> heads) {
  return std::ranges::any_of(heads, [&](std::string_view head) { return text.starts_with(head); });
}

}  // namespace

CCountry::CCountry(std::string_view cty_bytes, std::string_view pfx_bytes, const Trace* trace)
    : worked_(kMarkPlaces), trace_(trace) {
  countries_ = LoadRows<TCountryRec>(
      cty_bytes, kCountryCapacity, DecodeCountryRow, [](const TCountryRec& row) { return row.Name.empty(); },
      Fatal::CountryFile, trace);
  prefixes_ = LoadRows<TPrefixRec>(
      pfx_bytes, kPrefixCapacity, DecodePrefixRow, [](const TPrefixRec& row) { return row.Prefix.empty(); },
      Fatal::PrefixFile, trace);
  // The search needs the rows in order, whatever order a file brings them in.
  sorted_ = prefixes_;
  // The sort must be stable: FindPrefix lets the last of several equal rows count, and that has to
  // be the last one in the file.
  std::ranges::stable_sort(sorted_, {}, &TPrefixRec::Prefix);
}

std::string CCountry::ReduceCall(std::string_view call) {
  return PadRight(ReducedPart(Trim(call)), kReducedLength);
}

std::pair<std::string, std::string> CCountry::SplitAtLastDigit(std::string_view call) {
  const std::string reduced = TrimTrailingBlanks(ReduceCall(call));
  const size_t digit = reduced.find_last_of("0123456789");
  if (digit == std::string::npos) return {reduced, {}};
  // DL1ABC gives "DL1" and "AB"; W1AW/4 is first reduced to W4AW and gives "W4" and "AW".
  return {reduced.substr(0, digit + 1), reduced.substr(digit + 1, 2)};
}

int16_t CCountry::FindPrefix(std::string_view reduced) const {
  // The longest row that begins the call. The rows that begin with the call's first n characters are one run
  // of the sorted table, which narrows as n grows, and a row of just those characters leads its run.
  auto first = sorted_.begin();
  auto last = sorted_.end();
  int16_t found = kUnknownCountry;
  // The limit of 8 is the width of a prefix in the file, so a longer head could match no row. A
  // match at one length stays in `found` until a longer one replaces it: with rows K and KH6, a
  // call KH7X ends up with K's country.
  for (size_t length = 1; length <= std::min<size_t>(reduced.size(), 8); ++length) {
    const std::string_view head = reduced.substr(0, length);
    const auto begins = [length](const TPrefixRec& row) {
      return std::string_view(row.Prefix).substr(0, length);
    };
    // Searching inside the previous run is valid because its rows agree in their first length - 1
    // characters and so are in order by the first `length`.
    first = std::ranges::lower_bound(first, last, head, {}, begins);
    last = std::ranges::upper_bound(first, last, head, {}, begins);
    if (first == last) break;
    // Of rows that are alike, the last counts.
    for (auto row = first; row != last && row->Prefix == head; ++row) found = row->Country;
  }
  return found;
}

int16_t CCountry::Lookup(const TQsoRecord& qso) {
  const std::string call = Trim(qso.Call);
  if (call.empty()) {
    ClearCurrent();
    return kUnknownCountry;
  }
  const bool has_qth = !Trim(qso.RecdQth).empty();
  // The received QTH belongs to the key because the KC4 and KC6 rule below depends on it. An
  // unknown result is not reused, so after ClearCurrent the same call is searched again.
  if (call == last_call_ && has_qth == last_had_qth_ && index_ != kUnknownCountry) return index_;

  std::string reduced = TrimTrailingBlanks(ReduceCall(call));
  // Such a station sent a US state, so it counts as the United States.
  if (reduced.size() > 2 && has_qth && StartsWithAny(reduced, {"KC6", "KC4"})) reduced = "K";
  const int16_t found = FindPrefix(reduced);
  last_call_ = call;
  last_had_qth_ = has_qth;
  // Besides 999, a prefix row may hold a number that the country table has no row for; both count
  // as unknown, so index_ is either a valid row or 999.
  if (found < 0 || found >= CountryTotal()) {
    ClearCurrent();
  } else {
    index_ = found;
    current_ = countries_[found];
  }
  return index_;
}

const TCountryRec& CCountry::CountryAt(int index) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const TCountryRec kEmpty;
  return index >= 0 && index < CountryTotal() ? countries_[index] : kEmpty;
}

void CCountry::ClearCurrent() {
  index_ = kUnknownCountry;
  current_ = {};
}

bool CCountry::IsWorked(int index, BandOrAny band) const {
  if (!InMarks(index)) return false;
  return worked_[index][band ? static_cast<size_t>(*band) : kAnyMark];
}

void CCountry::SetCountry(int index, BandOrAny band) {
  if (!InMarks(index)) return;
  const size_t place = band ? static_cast<size_t>(*band) : kAnyMark;
  const bool trace = trace_ && trace_->Wants("CCOUNTRY.SETCOUNTRY");
  if (trace)
    trace_->TraceLine(
        fmt::format("CCountry.SetCountry Before {},{},{}", index, place, +worked_[index][place]));
  worked_[index][place] = true;
  // The any-band place is set with each band, so it holds when at least one band does. Without a
  // band both lines set the same place.
  worked_[index][kAnyMark] = true;
  if (trace)
    trace_->TraceLine(
        fmt::format("CCountry.SetCountry  After {},{},{}", index, place, +worked_[index][place]));
}

int CCountry::CountOnBand(BandOrAny band) const {
  int count = 0;
  for (int index = 0; index < CountryTotal(); ++index) count += IsWorked(index, band) ? 1 : 0;
  return count;
}

std::string CCountry::BandMarks(int index) const {
  std::string marks;
  for (Band band : kBands) marks += IsWorked(index, band) ? '*' : '.';
  return marks;
}

bool CCountry::MarkCountry(const TQsoRecord& qso, BandOrAny band) {
  const int16_t index = Lookup(qso);
  if (index == kUnknownCountry) return false;
  // This must be read before SetCountry, which would make every contact look worked already.
  const bool was_worked = IsWorked(index, band);
  SetCountry(index, band);
  return !was_worked;
}

int CCountry::BandsWorked(int index) const {
  int count = 0;
  for (Band band : kBands) count += IsWorked(index, band) ? 1 : 0;
  return count;
}

bool CCountry::IsIntercontinental(int index) const {
  if (index < 0 || index >= CountryTotal()) return false;
  if (countries_[index].Continent == own_continent_) return false;
  return BandsWorked(index) >= 4;
}

int CCountry::IntercontinentalCount() const {
  int count = 0;
  for (int index = 0; index < CountryTotal(); ++index) count += IsIntercontinental(index) ? 1 : 0;
  return count;
}

bool CCountry::IsNewIntercontinental(int index, Band band) const {
  if (index < 0 || index >= CountryTotal()) return false;
  // Three bands without this one means that a contact here makes the fourth, the number
  // IsIntercontinental asks for. A fourth or fifth band worked later is not new again.
  return BandsWorked(index) == 3 && !IsWorked(index, band) && countries_[index].Continent != own_continent_;
}

std::string CCountry::CountryCheckText() const {
  // Without a current country the index is 999, outside the marks, so the texts are empty and the
  // marks are all dots.
  return Cut(
      fmt::format("{}: {} {} |{}|", current_.MainPrefix, current_.Name, current_.Note, BandMarks(index_)),
      49);
}

std::unique_ptr<CCountry> CreateCountryList(Files& files, std::string_view cty_name,
                                            std::string_view pfx_name, const Trace* trace) {
  auto read = [&](std::string_view name, Fatal missing, Fatal damaged) {
    const std::string shipped = files.Shipped(name);
    // A missing file and one that exists but cannot be read have different error codes, so
    // existence is tested before the read.
    if (!files.Exists(shipped)) throw FatalError(missing, std::string(name));
    try {
      return files.Read(shipped);
    } catch (const IoError& error) {
      if (trace) trace->TraceLine(fmt::format("RArray Error: {}", ArrayStatusText(ArrayStatus::ReadFailed)));
      throw FatalError(damaged, error.what());
    }
  };
  const std::string cty = read(cty_name, Fatal::NoCountryFile, Fatal::CountryFile);
  const std::string pfx = read(pfx_name, Fatal::NoPrefixFile, Fatal::PrefixFile);
  try {
    return std::make_unique<CCountry>(cty, pfx, trace);
  } catch (const FatalError& error) {
    // The operator must know which copy to mend or remove: the station folder's one is read first.
    const bool prefixes = error.Code() == Fatal::PrefixFile;
    // Other errors, such as low memory, do not concern one of the files and go on unchanged.
    if (!prefixes && error.Code() != Fatal::CountryFile) throw;
    throw FatalError(error.Code(),
                     fmt::format("{}: {}", files.Shipped(prefixes ? pfx_name : cty_name), error.Detail()));
  }
}

void CCountry::ClearMarks() { std::ranges::fill(worked_, std::array<bool, kBands.size() + 1>{}); }

}  // namespace zebu
