/*
 * Keeps one running serial number per band and one over all bands; Next and NextByBand advance
 * both but return different ones.
 */
#include "contest/base/serialnumbers.h"

#include <algorithm>

namespace zebu {

uint16_t TSerialNumbers::Next(Band band) {
  ++band_serial_[band];
  return ++total_serial_;
}

uint16_t TSerialNumbers::NextByBand(Band band, uint32_t log_count, Notices& notices) {
  constexpr std::string_view kAdjusted = "SERIAL NUMBER ADJUSTMENT MADE!";
  // Serials ahead of the log are pulled back before counting on: with log_count 10, total 12 and
  // band 4, the total becomes 11 and 5 is returned.
  if (log_count < total_serial_) {
    total_serial_ = static_cast<uint16_t>(log_count);
    notices.ShowMessage(kAdjusted);
  }
  if (log_count < band_serial_[band]) {
    band_serial_[band] = static_cast<uint16_t>(log_count);
    notices.ShowMessage(kAdjusted);
  }
  ++total_serial_;
  return ++band_serial_[band];
}

void TSerialNumbers::RaiseTo(Band band, uint16_t n) {
  band_serial_[band] = std::max(band_serial_[band], n);
  total_serial_ = std::max(total_serial_, n);
}

void TSerialNumbers::RaiseTotal(uint16_t n) { total_serial_ = std::max(total_serial_, n); }

// Unlike the Raise methods, this can also lower the numbers.
void TSerialNumbers::Set(const PerBand<uint16_t>& band_serials, uint16_t total) {
  band_serial_ = band_serials;
  total_serial_ = total;
}

}  // namespace zebu
