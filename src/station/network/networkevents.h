// What the station network brings to the logger. The console implements it.
#pragma once

#include <cstdint>

#include "core/band.h"
#include "core/log/qsorecord.h"
#include "station/network/qsoidentity.h"

namespace zebu {

class NetworkEvents {
 public:
  virtual ~NetworkEvents() = default;

  // A contact that another station stored, with its date, time, serials, RS and band as they were logged
  // there. It is scored and stored like a local one and not sent on; the line being typed stays as it is.
  virtual void QsoArrived(const TQsoRecord& qso) = 0;
  // Another station changed the contact `meant` (see FindMeantQso) to `edited`, its time perhaps too. One
  // that matches no contact changes nothing and is traced.
  virtual void QsoEdited(const QsoIdentity& meant, const TQsoRecord& edited) = 0;
  // Another station deleted the contact `meant`; the same rules.
  virtual void QsoDeleted(const QsoIdentity& meant) = 0;
  // Another station's serial counters: raise ours where they are behind (compared unsigned).
  virtual void SerialsArrived(Band band, uint16_t band_count, uint16_t total) = 0;
  // Another station asks for our counters: answer with TNetWork::SendSerials.
  virtual void SerialsRequested() = 0;
  // The band of the entry rows, for passes and serial counters.
  virtual Band EntryBand() const = 0;
  // A block has changed what the screen shows; redraw the entry screen when it is running.
  virtual void Redraw() {}
};

}  // namespace zebu
