/*
 * Records each contact under its call, tells whether the call was already worked on the band, and
 * turns the table into similar-call picks, a callsign check and the printed dupe sheet. A call
 * lives in one row of rows_, which row_of_call_ finds directly; a new call takes a free row found
 * through next_free_. AddQso raises the count of holders on a band and ClearBand lowers it, and
 * both keep BandTimes in step: a time other than -1 goes with a count above zero. A row once taken
 * stays with its call until Clear.
 */
#include "contest/mults/dupetable.h"

#include <cstring>
#include <new>

#include <fmt/core.h>

#include "core/failures.h"
#include "core/sort.h"
#include "host/text.h"

namespace zebu {
namespace {

// Three characters are enough for the exchanges that YearExchange makes, such as "101" for 2001.
constexpr size_t kExchangeLength = 3;
// Shared by SimilarCalls and SuperCheckPartial, so the table's calls and the master calls together
// stay within one limit.
constexpr size_t kMostPicks = 102;
constexpr int kPageRows = 50;
constexpr int kPageColumns = 6;

// Storing and looking up must both go through this form, or a call with blanks around it would
// miss its own row. Calls that agree in their first kCallLength characters share a row.
std::string CallKey(std::string_view call) { return Cut(Trim(call), kCallLength); }

}  // namespace

TDupeTable::TDupeTable(int capacity) {
  if (capacity <= 0) throw FatalError(Fatal::NoMemory, fmt::format("A dupe table of {} rows", capacity));
  try {
    rows_.resize(static_cast<size_t>(capacity));
  } catch (const std::bad_alloc&) {
    throw FatalError(Fatal::NoMemory, fmt::format("A dupe table of {} rows", capacity));
  }
  Clear();
}

void TDupeTable::Clear() {
  rows_.assign(rows_.size(), TDupeEntry{});
  row_of_call_.clear();
  next_free_.resize(rows_.size());
  // A row that points at itself is free; Taken makes it point onward.
  for (size_t row = 0; row < next_free_.size(); ++row) next_free_[row] = static_cast<int>(row);
  taken_ = 0;
}

// Row 0 is only ever a start row: after the last row comes row 1.
int TDupeTable::NextRow(int row) const {
  const int capacity = Capacity();
  return row + 1 < capacity ? row + 1 : (capacity > 1 ? 1 : 0);
}

// Follows the links from the start row to a row that points at itself, then walks the same way
// again and links each row passed straight to the free one, so the next search from there is
// short. This writes to next_free_ even though the method is const, so look-ups of unknown calls
// change shared state too.
std::optional<int> TDupeTable::FreeFrom(int row) const {
  if (taken_ >= Capacity()) return std::nullopt;
  int free = row;
  while (next_free_[static_cast<size_t>(free)] != free) free = next_free_[static_cast<size_t>(free)];
  // Every row passed on the way now points at the free one.
  while (next_free_[static_cast<size_t>(row)] != row) {
    const int next = next_free_[static_cast<size_t>(row)];
    next_free_[static_cast<size_t>(row)] = free;
    row = next;
  }
  return free;
}

// The three updates belong together: the index finds the call, the link leads later searches past
// this row, and the count tells FreeFrom when no row is left. Call it once per row, only for a
// free one.
void TDupeTable::Taken(int row, const std::string& call) {
  row_of_call_[call] = row;
  next_free_[static_cast<size_t>(row)] = NextRow(row);
  ++taken_;
}

int TDupeTable::DupeHash(std::string_view call, int capacity) {
  const std::string key = CallKey(call);
  const size_t length = key.size();
  // Short calls all start at row 0, as the sum below needs three characters from the end.
  if (length < 4 || capacity < 2) return 0;
  auto code = [&](size_t back) {
    return static_cast<int64_t>(static_cast<unsigned char>(key[length - back]));
  };
  // Only the last three characters count. For W1AW they are W, A and 1, so v = 261 * 87 + 183 * 65
  // + 43 * 49 = 36709. With 1000 rows that gives 36708 % 999 + 1 = row 745. K1AW starts at the
  // same row.
  const int64_t v = 261 * code(1) + 183 * code(2) + 43 * code(3);
  // Stepping back by capacity - 1 each time keeps a long call out of row 0.
  if (v < capacity) return static_cast<int>(v);
  return static_cast<int>((v - 1) % (capacity - 1) + 1);
}

std::optional<int> TDupeTable::Probe(std::string_view call) const {
  const std::string key = CallKey(call);
  if (const auto found = row_of_call_.find(key); found != row_of_call_.end()) return found->second;
  return FreeFrom(DupeHash(key, Capacity()));
}

std::optional<int> TDupeTable::Find(std::string_view call) const {
  const std::string key = CallKey(call);
  if (key.empty()) return std::nullopt;
  auto row = Probe(key);
  // Probe also answers with a free row for an unknown call; the empty Call tells the two apart.
  if (!row || rows_[static_cast<size_t>(*row)].Call.empty()) return std::nullopt;
  return row;
}

TDupeEntry TDupeTable::Lookup(std::string_view call) const {
  auto row = Find(call);
  return row ? rows_[static_cast<size_t>(*row)] : TDupeEntry{};
}

bool TDupeTable::AddQso(const TQsoRecord& qso, std::string_view exchange, int points) {
  const std::string key = CallKey(qso.Call);
  // A contact without a call holds no row: a count left on a free row would make the next call that lands
  // there a dupe.
  if (key.empty()) return false;
  auto row = Probe(key);
  if (!row) throw FatalError::LogFull(Capacity());
  TDupeEntry& entry = rows_[static_cast<size_t>(*row)];
  // Read before the count is raised, otherwise the first contact would be its own dupe.
  const bool dupe = entry.Holders[qso.Band] > 0;
  ++entry.Holders[qso.Band];
  // A dupe is counted but leaves the first contact's time, exchange and points alone.
  if (dupe) return true;
  // A call whose contacts were all taken back still has its row, so it must not be entered as
  // taken a second time.
  if (entry.Call.empty() && !key.empty()) Taken(*row, key);
  entry.Call = key;
  entry.BandTimes[qso.Band] = static_cast<int32_t>(qso.Time.count());
  entry.Exchange = Cut(exchange, kExchangeLength);
  entry.QsoPoints = static_cast<uint8_t>(points);
  return false;
}

int TDupeTable::ClearBand(std::string_view call, Band band) {
  auto row = Find(call);
  if (!row) return 0;
  TDupeEntry& entry = rows_[static_cast<size_t>(*row)];
  if (entry.Holders[band] > 0) --entry.Holders[band];
  // The time goes only with the last holder. Call, exchange and points stay, so the call remains
  // known and its exchange can still be filled in.
  if (entry.Holders[band] == 0) entry.BandTimes[band] = -1;
  return entry.Holders[band];
}

bool TDupeTable::WorkedOnBand(std::string_view call, Band band) const { return Holders(call, band) > 0; }

int TDupeTable::Holders(std::string_view call, Band band) const { return Lookup(call).Holders[band]; }

bool TDupeTable::IsKnownCall(std::string_view call,
                             const std::function<bool(std::string_view)>& in_master) const {
  const std::string key = CallKey(call);
  if (key.empty()) return false;
  if (Find(key)) return true;
  return in_master && in_master(key);
}

std::string TDupeTable::YearExchange(uint16_t year) { return Cut(std::to_string(int{year} - 1900), 3); }

uint16_t TDupeTable::ExchangeYear(std::string_view call) const {
  auto number = ParseDecimal(LastExchange(call));
  // Undoes YearExchange: "57" becomes 1957 and "101" becomes 2001.
  return number ? static_cast<uint16_t>(*number + 1900) : 0;
}

std::string TDupeTable::BandMarks(const TDupeEntry& entry) {
  std::string marks;
  for (Band band : kBands) marks += entry.BandTimes[band] != -1 ? '*' : '.';
  return marks;
}

std::vector<std::string> TDupeTable::SimilarCalls(std::string_view text) const {
  const std::string part = Trim(text);
  std::vector<std::string> calls;
  if (part.empty()) return calls;
  for (const TDupeEntry& entry : rows_) {
    if (calls.size() >= kMostPicks) break;
    if (!entry.Call.empty() && Contains(entry.Call, part)) calls.push_back(entry.Call);
  }
  return calls;
}

std::vector<std::string> TDupeTable::SuperCheckPartial(std::string_view text,
                                                       const std::vector<std::string>& master_matches) const {
  std::vector<std::string> lines;
  for (const std::string& call : SimilarCalls(text)) lines.push_back("*" + Cut(call, 11));
  if (Trim(text).empty()) return lines;
  for (const std::string& call : master_matches) {
    // The table's own calls come first and the master calls get what is left: after 100 of them,
    // two lines remain. A call in both lists appears twice, once with each mark.
    if (lines.size() >= kMostPicks) break;
    lines.push_back(" " + Cut(call, 11));
  }
  return lines;
}

std::string TDupeTable::CallsignCheck(std::string_view call, std::string_view country) const {
  auto row = Find(call);
  return fmt::format("{}|{}|", country, row ? BandMarks(rows_[static_cast<size_t>(*row)]) : ".....");
}

std::optional<std::string> TDupeTable::DupeSheetText() const {
  // The rows in call order; the table itself keeps its hash order.
  std::vector<uint32_t> order;
  // Sorts row numbers of four bytes, not the entries. The comparison reads the calls from rows_,
  // so the table must not change while the sort runs.
  const auto status = SortRecords(
      static_cast<uint32_t>(rows_.size()), 4,
      [&](SortSession& session) {
        for (uint32_t row = 0; row < rows_.size(); ++row) {
          if (rows_[row].Call.empty()) continue;
          char bytes[4];
          std::memcpy(bytes, &row, 4);
          if (!session.SortPut({bytes, 4})) return;
        }
      },
      [&](std::string_view a, std::string_view b) {
        uint32_t x = 0, y = 0;
        std::memcpy(&x, a.data(), 4);
        std::memcpy(&y, b.data(), 4);
        return rows_[x].Call < rows_[y].Call;
      },
      [&](SortSession& session) {
        std::string record;
        while (session.SortGet(record)) {
          uint32_t row = 0;
          std::memcpy(&row, record.data(), 4);
          order.push_back(row);
        }
      });
  if (status != SortStatus::Ok) return std::nullopt;

  std::string text;
  int page = 0;
  std::vector<std::string> cells;
  // Prints and empties the collected cells. The page number runs on from band to band.
  auto print_page = [&](Band band) {
    text +=
        PadRight(fmt::format(" {} Meter DUPE SHEET", kBandNames[band]), 70) + fmt::format("Page {}", ++page);
    text += "\r\n\r\n";
    for (int line = 0; line < kPageRows; ++line) {
      text += " ";
      for (int column = 0; column < kPageColumns; ++column) {
        // Calls run down the columns: cell 50 is the top of the second column. Cells past the end
        // stay blank, so a short page keeps its 50 lines.
        const size_t cell = static_cast<size_t>(column * kPageRows + line);
        if (cell < cells.size()) text += PadRight(cells[cell], 13);
      }
      text += "\r\n";
    }
    text += fmt::format(" Total this page {}\r\n\f", cells.size());
    cells.clear();
  };
  for (Band band : kBands) {
    for (uint32_t row : order) {
      if (rows_[row].BandTimes[band] == -1) continue;
      cells.push_back(rows_[row].Call);
      if (cells.size() == kPageRows * kPageColumns) print_page(band);
    }
    // Prints the rest of the band. A band without calls still gets one page, with a total of 0.
    print_page(band);
  }
  return text;
}

bool TDupeTable::PrintDupes(Files& files, Notices& notices, std::string_view file_name) const {
  notices.ShowMessage(fmt::format("Preparing: {}", file_name));
  auto text = DupeSheetText();
  // A failed sort is reported here and leaves the file untouched; a failed write is reported by
  // Attempt.
  if (!text) {
    notices.ShowMessage("Unable to sort, not enough memory");
    return false;
  }
  return notices.Attempt([&] { files.Replace(file_name, *text); });
}

}  // namespace zebu
