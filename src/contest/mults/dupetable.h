// Every call of the contest with the time of its contact on each band, so that a second contact on a band is
// known as a dupe; and per call the exchange and points of its last counted contact, to fill in the exchange
// when the call comes again. An open-addressing hash table of [PROFILE] MaxQsos rows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/log/qsorecord.h"
#include "core/notices.h"
#include "host/files.h"

namespace zebu {

struct TDupeEntry {
  std::string Call;      // trimmed; empty in a free row
  std::string Exchange;  // of the last counted contact, three characters at most
  uint8_t QsoPoints = 0;
  PerBand<int32_t> BandTimes = {-1, -1, -1, -1, -1};  // time of day in seconds; -1 = not worked
  // How many contacts of the log have this call on the band, dupes included.
  PerBand<int> Holders{};

  bool operator==(const TDupeEntry&) const = default;
};

class TDupeTable {
 public:
  // A table that cannot be made is fatal error 103.
  explicit TDupeTable(int capacity);

  int Capacity() const { return static_cast<int>(rows_.size()); }
  void Clear();

  static int DupeHash(std::string_view call, int capacity);
  // The row of the call, if it is in the table.
  std::optional<int> Find(std::string_view call) const;
  const TDupeEntry& Row(int row) const { return rows_.at(static_cast<size_t>(row)); }
  // The call's entry, or a blank one.
  TDupeEntry Lookup(std::string_view call) const;

  // The dupe test of logging: true when the call has a contact on the band already. Every contact is
  // counted, dupe or not, so that each one can be taken back with ClearBand. A contact that is no dupe
  // leaves its time, its exchange and its points. Fatal error 106 when the table is full.
  bool AddQso(const TQsoRecord& qso, std::string_view exchange, int points);
  // Takes one contact of the call on the band back. The band stays worked while another contact holds it;
  // gives how many still do.
  int ClearBand(std::string_view call, Band band);

  bool WorkedOnBand(std::string_view call, Band band) const;
  int Holders(std::string_view call, Band band) const;
  // In the table, or else in the master call list, when one is given.
  bool IsKnownCall(std::string_view call, const std::function<bool(std::string_view)>& in_master = {}) const;
  std::string LastExchange(std::string_view call) const { return Lookup(call).Exchange; }
  // The exchange of an SCC contact: the year licensed less 1900.
  static std::string YearExchange(uint16_t year);
  // The last exchange as a year licensed; 0 when it is no number.
  uint16_t ExchangeYear(std::string_view call) const;
  int32_t BandTime(std::string_view call, Band band) const { return Lookup(call).BandTimes[band]; }
  static std::string BandMarks(const TDupeEntry& entry);

  // The calls that contain the text, in row order, at most 102.
  std::vector<std::string> SimilarCalls(std::string_view text) const;
  // Those calls as "*" and eleven characters, then the master list's partial matches as a blank and eleven
  // characters, 102 lines at most.
  std::vector<std::string> SuperCheckPartial(std::string_view text,
                                             const std::vector<std::string>& master_matches) const;
  // The text of the callsign-check window: `country` is "W: United States " or empty.
  std::string CallsignCheck(std::string_view call, std::string_view country) const;

  // <log>.DUP: for each band, pages of six columns of 50 calls in call order. Empty when the calls could not
  // be sorted.
  std::optional<std::string> DupeSheetText() const;
  // False when it was not written; the operator has been told.
  bool PrintDupes(Files& files, Notices& notices, std::string_view file_name) const;

 private:
  // The row of the call, or the free row where it would go; nothing when the table is full.
  std::optional<int> Probe(std::string_view call) const;

  // Where the row of each call is, and for each row the next one that may be free: a look-up goes straight
  // to the call's row, and a new call to the first free row after its start row, as probing row by row
  // would, without walking a long run of taken rows.
  int NextRow(int row) const;
  std::optional<int> FreeFrom(int row) const;
  void Taken(int row, const std::string& call);

  std::vector<TDupeEntry> rows_;
  std::unordered_map<std::string, int> row_of_call_;
  mutable std::vector<int> next_free_;
  int taken_ = 0;
};

}  // namespace zebu
