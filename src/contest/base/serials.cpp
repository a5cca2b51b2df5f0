/*
 * Hands out the number of the next contact by raising the counters first and returning the result,
 * so fresh counters start at 1; the Raise methods only lift a counter, so repeating one changes
 * nothing.
 */
#include "contest/base/serials.h"

#include <algorithm>

namespace zebu {

int TSerialNumbers::Next(Band band) {
  ++bands_[band];
  return ++total_;
}

int TSerialNumbers::NextByBand(Band band, int log_contacts, bool& adjusted) {
  adjusted = false;
  if (log_contacts < total_) {
    total_ = log_contacts;
    adjusted = true;
  }
  if (log_contacts < bands_[band]) {
    bands_[band] = log_contacts;
    adjusted = true;
  }
  ++total_;
  return ++bands_[band];
}

void TSerialNumbers::RaiseTo(Band band, int serial) {
  bands_[band] = std::max(bands_[band], serial);
  total_ = std::max(total_, serial);
}

void TSerialNumbers::RaiseTotal(int serial) { total_ = std::max(total_, serial); }

}  // namespace zebu
