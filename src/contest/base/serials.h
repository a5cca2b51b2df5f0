// The serial numbers sent with the contacts: one running sequence, or one for each band.
#pragma once

#include <cstdint>

#include "core/band.h"

namespace zebu {

class TSerialNumbers {
 public:
  // The single sequence: counts on the band too.
  int Next(Band band);
  // A band's own sequence. After deletions it goes on from the number of contacts in the log; `adjusted`
  // tells when it had to.
  int NextByBand(Band band, int log_contacts, bool& adjusted);

  int BandCount(Band band) const { return bands_[band]; }
  int Total() const { return total_; }
  // Where a counter is below the number, it becomes the number.
  void RaiseTo(Band band, int serial);
  void RaiseTotal(int serial);
  void Set(const PerBand<int>& bands, int total) {
    bands_ = bands;
    total_ = total;
  }

 private:
  PerBand<int> bands_{};
  int total_ = 0;
};

}  // namespace zebu
