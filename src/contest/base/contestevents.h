// What a contest tells the console, and the little it asks of it.
#pragma once

#include <optional>

#include "core/band.h"
#include "core/log/logfile.h"

namespace zebu {

class ContestEvents {
 public:
  virtual ~ContestEvents() = default;

  // A contact has been stored. One from another station is not to be sent on.
  virtual void Stored(const StoredQso& stored, bool from_network) = 0;
  virtual void Changed(const StoredQso& before, const StoredQso& after) = 0;
  virtual void Deleted(const StoredQso& stored) = 0;
  // A serial number has been taken for a contact.
  virtual void SerialTaken(Band band, int serial) = 0;

  // The band that the radio is on, when there is a radio.
  virtual std::optional<Band> RadioBand() = 0;
  // Whether the sent time of the contact being typed was stamped by a message already.
  virtual bool TimeStamped() const = 0;
};

}  // namespace zebu
