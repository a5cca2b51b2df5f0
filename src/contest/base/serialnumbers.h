// The serial numbers sent with each contact: one running sequence, or one sequence for each band.
#pragma once

#include <cstdint>

#include "core/band.h"
#include "core/notices.h"

namespace zebu {

class TSerialNumbers {
 public:
  // The single sequence: the total and the band's count go up, and the total is the serial.
  uint16_t Next(Band band);
  // The band sequences. After contacts were deleted the counters come down to the number of contacts in the
  // log, `log_count`, so that the serials go on from there; the operator is told.
  uint16_t NextByBand(Band band, uint32_t log_count, Notices& notices);

  uint16_t BandCount(Band band) const { return band_serial_[band]; }
  uint16_t Total() const { return total_serial_; }
  // Raises the band's count and the total to n where they are smaller: a contact re-read or received.
  void RaiseTo(Band band, uint16_t n);
  void RaiseTotal(uint16_t n);
  // What the operator typed into the form.
  void Set(const PerBand<uint16_t>& band_serials, uint16_t total);

 private:
  PerBand<uint16_t> band_serial_;
  uint16_t total_serial_ = 0;
};

}  // namespace zebu
