// An in-memory sort with the shape of a pipeline: the caller's first routine hands the records in one at a
// time, the engine orders them by the caller's comparison, and its second routine takes them back in order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zebu {

enum class SortStatus : uint8_t { Ok = 0, OutOfMemory = 1, TooManyRecords = 2 };

// What the caller's routines see of one sort in progress.
class SortSession {
 public:
  // Takes a copy of the record: exactly the record length, cut or filled with zero bytes, or for a sort of
  // strings the text cut to 255 characters. False, and the sort fails, when more records come than were
  // announced or the copy cannot be made.
  bool SortPut(std::string_view record);
  // The next record in order; false after the last.
  bool SortGet(std::string& record);

 private:
  friend SortStatus SortRecords(uint32_t, uint16_t, const std::function<void(SortSession&)>&,
                                const std::function<bool(std::string_view, std::string_view)>&,
                                const std::function<void(SortSession&)>&);
  SortSession(uint32_t count, uint16_t record_length) : count_(count), record_length_(record_length) {}

  uint32_t count_;
  uint16_t record_length_;
  std::vector<std::string> records_;
  size_t next_ = 0;
  SortStatus status_ = SortStatus::Ok;
};

using SortLess = std::function<bool(std::string_view a, std::string_view b)>;
using SortProc = std::function<void(SortSession&)>;

// Runs one whole sort. `count` is the most records that will come (0 means 65535); `record_length` is the
// bytes of each record, 0 for strings of any length up to 255. `get` is called only when every record was
// taken. Equal records may come back in any order.
SortStatus SortRecords(uint32_t count, uint16_t record_length, const SortProc& put, const SortLess& less,
                       const SortProc& get);

}  // namespace zebu
