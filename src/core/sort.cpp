/*
 * Collects the caller's records in a SortSession, sorts them in memory and hands them back one by
 * one. SortRecords calls `put`, sorts only if the status is still Ok, and then calls `get`.
 */
#include "core/sort.h"

#include <algorithm>
#include <new>

namespace zebu {
namespace {

constexpr uint32_t kDefaultCount = 65535;
constexpr size_t kLongestString = 255;

}  // namespace

bool SortSession::SortPut(std::string_view record) {
  // The first failure sticks: later records are refused, and SortRecords returns that status even
  // if `put` ignored the false.
  if (status_ != SortStatus::Ok) return false;
  if (records_.size() >= count_) {
    status_ = SortStatus::TooManyRecords;
    return false;
  }
  try {
    std::string copy(record.substr(0, record_length_ == 0 ? kLongestString : record_length_));
    if (record_length_ != 0) copy.resize(record_length_, '\0');
    records_.push_back(std::move(copy));
  } catch (const std::bad_alloc&) {
    status_ = SortStatus::OutOfMemory;
    return false;
  }
  return true;
}

bool SortSession::SortGet(std::string& record) {
  if (next_ >= records_.size()) return false;
  // Moves the string out, so each record can be fetched only once.
  record = std::move(records_[next_++]);
  return true;
}

SortStatus SortRecords(uint32_t count, uint16_t record_length, const SortProc& put, const SortLess& less,
                       const SortProc& get) {
  SortSession session(count == 0 ? kDefaultCount : count, record_length);
  try {
    // Reserves at most 4096 places, so a large announced count costs no memory until the records
    // come.
    session.records_.reserve(std::min<uint32_t>(session.count_, 4096));
  } catch (const std::bad_alloc&) {
    return SortStatus::OutOfMemory;
  }
  put(session);
  if (session.status_ != SortStatus::Ok) return session.status_;
  // Strings are moved, not copied, while they are sorted.
  std::sort(session.records_.begin(), session.records_.end(),
            [&less](const std::string& a, const std::string& b) { return less(a, b); });
  get(session);
  return SortStatus::Ok;
}

}  // namespace zebu
