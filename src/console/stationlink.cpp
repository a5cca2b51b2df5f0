/*
 * Applies what other stations report to the contest and the serial numbers, and answers the
 * network's and the cluster's questions. Contacts, edits and deletions run under a flag that
 * FromNetwork() shows to the console, so that they are not sent out again. Edits and deletions
 * first look up the local contact that the other station means, and stop with a trace line if
 * there is none.
 */
#include "console/stationlink.h"

#include <fmt/core.h>

#include "host/text.h"
#include "station/network/network.h"
#include "tui/dates.h"

namespace zebu {
namespace {

// Set for as long as the contest is working on a contact from another station.
class Applying {
 public:
  // The destructor clears the flag even when the contest throws. It sets false and does not
  // restore an earlier value, so these guards must not be nested.
  explicit Applying(bool& flag) : flag_(flag) { flag_ = true; }
  ~Applying() { flag_ = false; }
  Applying(const Applying&) = delete;
  Applying& operator=(const Applying&) = delete;

 private:
  bool& flag_;
};

std::string Described(const QsoIdentity& meant) {
  const DateTime when = Normalised({meant.date, meant.time});
  return fmt::format("{} on {} m at {} {}", meant.call, kBandNames[meant.band],
                     FormatDate("yy-mm-dd", when.date), FormatTime("hh:mm:ss", when.time));
}

}  // namespace

void TStationLink::QsoArrived(const TQsoRecord& qso) {
  TQsoRecord arrived = qso;
  Applying applying(from_network_);
  if (!contest_.LogQso(arrived, /*from_network=*/true)) {
    trace_.TraceLine("NetWork: A contact without a call was not logged");
  }
}

std::optional<StoredQso> TStationLink::Meant(const QsoIdentity& meant, std::string_view what) const {
  // The contacts are read anew for each request, and the match is returned by value because this
  // list ends with the call.
  const std::vector<StoredQso> contacts = contest_.Contacts();
  const std::optional<size_t> found = FindMeantQso(contacts, meant);
  if (!found) {
    trace_.TraceLine(
        fmt::format("NetWork: No contact here is {} by another station: {}", what, Described(meant)));
    return std::nullopt;
  }
  return contacts[*found];
}

void TStationLink::QsoEdited(const QsoIdentity& meant, const TQsoRecord& edited) {
  const std::optional<StoredQso> stored = Meant(meant, "the one changed");
  if (!stored) return;
  Applying applying(from_network_);
  contest_.EditQso(*stored, edited);
  // `applying` is still alive here, so the hook too runs with the flag set.
  hooks_.rows_changed();
}

void TStationLink::QsoDeleted(const QsoIdentity& meant) {
  const std::optional<StoredQso> stored = Meant(meant, "the one deleted");
  if (!stored) return;
  Applying applying(from_network_);
  contest_.DeleteQso(*stored);
  hooks_.rows_changed();
}

void TStationLink::SerialsArrived(Band band, uint16_t band_count, uint16_t total) {
  // Counts only go up, each on its own: with 12 on the band and 40 in total, a message of 10 and
  // 45 leaves 12 and raises the total to 45.
  if (serials_.BandCount(band) < band_count) serials_.RaiseTo(band, band_count);
  if (serials_.Total() < total) serials_.RaiseTotal(total);
}

void TStationLink::SerialsRequested() {
  if (!network_) return;
  const Band band = hooks_.entry_band();
  network_->SendSerials(band, serials_.BandCount(band), serials_.Total());
}

bool TStationLink::SpotNeeded(std::string_view call, Band band) {
  return !contest_.Dupes().WorkedOnBand(Trim(call), band);
}

}  // namespace zebu
