/*
 * Times plain writes and syncs, with no log code involved. The constructor creates both files and
 * stores once in each, so that a timed round finds a first record in place; StoreOnce then runs
 * Store on the data file and the index in turn.
 */
#include "diskyardstick.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "core/log/qsorecord.h"
#include "ptyprogram.h"

namespace zebu::bench {
namespace {

constexpr size_t kIndexPageBytes = 1637;

}  // namespace

DiskYardstick::DiskYardstick(const std::string& folder) {
  data_ = {.name = folder + "/yardstk.bin", .record = std::string(kQsoRecordSize, 'd')};
  index_ = {.name = folder + "/yardstk.ndx", .record = std::string(kIndexPageBytes, 'i')};
  for (Grower* grower : {&data_, &index_}) {
    grower->file = open(grower->name.c_str(), O_CREAT | O_TRUNC | O_RDWR, 0644);
    Store(*grower);
  }
}

DiskYardstick::~DiskYardstick() {
  for (Grower* grower : {&data_, &index_}) {
    if (grower->file >= 0) close(grower->file);
    std::error_code ignored;
    std::filesystem::remove(grower->name, ignored);
  }
}

// With end at 1637, the index record goes to 1637 and again to 0, and end becomes 3274. A short
// write or failed sync gives false, which StoreOnce turns into -1.
bool DiskYardstick::Store(Grower& grower) {
  const auto size = grower.record.size();
  const bool stored =
      pwrite(grower.file, grower.record.data(), size, grower.end) == static_cast<ssize_t>(size) &&
      pwrite(grower.file, grower.record.data(), size, 0) == static_cast<ssize_t>(size) &&
      fsync(grower.file) == 0;
  grower.end += static_cast<long>(size);
  return stored;
}

double DiskYardstick::StoreOnce() {
  const Clock::time_point start = Clock::now();
  if (!Store(data_) || !Store(index_)) return -1;
  return Micros(Clock::now() - start).count();
}

}  // namespace zebu::bench
