/*
 * Lets a station find its own copy of a contact that another station names. An identity is built
 * from a record, or from a changed record and its old key, and FindMeantQso scans a log for the
 * same call and band at the nearest time. Calls are trimmed and upper-cased on both sides before
 * they are compared.
 */
#include "station/network/qsoidentity.h"

#include <cstdlib>

#include "host/bytes.h"
#include "host/text.h"

namespace zebu {
namespace {

// Days are folded in so that distances work across midnight: 23:59:50 and 00:00:10 on the next day
// are 20 seconds apart.
int64_t SecondsOf(DateTime stamp) {
  return static_cast<int64_t>(static_cast<uint16_t>(stamp.date)) * 86400 + stamp.time.count();
}

std::string CallOf(std::string_view call) { return Upper(Trim(call)); }

template <class Record>
std::optional<size_t> Nearest(const std::vector<Record>& log, const QsoIdentity& meant,
                              const TQsoRecord& (*qso_of)(const Record&)) {
  const int64_t at = SecondsOf({meant.date, meant.time});
  const std::string call = CallOf(meant.call);
  std::optional<size_t> best;
  // One past the window: a copy 180 seconds off still matches, one 181 seconds off does not.
  // Because the test below is strict, the earlier entry wins a tie.
  int64_t best_distance = kSameQsoWindow.count() + 1;
  for (size_t i = 0; i < log.size(); ++i) {
    const TQsoRecord& qso = qso_of(log[i]);
    if (qso.Band != meant.band || CallOf(qso.Call) != call) continue;
    const int64_t distance = std::llabs(SecondsOf({qso.Date, qso.Time}) - at);
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

const TQsoRecord& QsoOfStored(const StoredQso& stored) { return stored.qso; }
const TQsoRecord& QsoOfRecord(const TQsoRecord& qso) { return qso; }

}  // namespace

DateTime KeyDateTime(const QsoKey& key) {
  std::string bytes = key;
  std::ranges::reverse(bytes);  // the key holds the most significant byte first
  ByteReader in(bytes);
  const auto time = TimeOfDay(in.Get<int32_t>());
  const auto date = static_cast<DayNumber>(in.Get<uint16_t>());
  return {date, time};
}

QsoIdentity IdentityOf(const TQsoRecord& qso) { return {qso.Date, qso.Time, CallOf(qso.Call), qso.Band}; }

QsoIdentity IdentityOf(const TQsoRecord& edited, const QsoKey& key_before) {
  // The other stations still hold the time from before the change, so the edited record's own time
  // could miss their copy.
  const DateTime before = KeyDateTime(key_before);
  return {before.date, before.time, CallOf(edited.Call), edited.Band};
}

bool KeepsIdentity(const TQsoRecord& before, const TQsoRecord& after) {
  return CallOf(before.Call) == CallOf(after.Call) && before.Band == after.Band;
}

std::optional<size_t> FindMeantQso(const std::vector<StoredQso>& log, const QsoIdentity& meant) {
  return Nearest<StoredQso>(log, meant, &QsoOfStored);
}

std::optional<size_t> FindMeantQso(const std::vector<TQsoRecord>& log, const QsoIdentity& meant) {
  return Nearest<TQsoRecord>(log, meant, &QsoOfRecord);
}

}  // namespace zebu
