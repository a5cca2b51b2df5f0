/*
 * Turns a contact into the bytes of its fixed-size record and back, and makes its index key from
 * date and time. EncodeQso and DecodeQso go through the same fields in the same order and widths,
 * so a field changed in one must change in the other, and records already stored would then decode
 * differently.
 */
#include "core/log/qsorecord.h"

#include <algorithm>

#include "host/bytes.h"

namespace zebu {

std::string EncodeQso(const TQsoRecord& qso) {
  ByteWriter out(kQsoRecordSize);
  out.Put(uint16_t{0});  // the status word of a live record
  out.Put(qso.Spare);
  out.Put(static_cast<uint8_t>(qso.Contest));
  out.Put(static_cast<uint16_t>(qso.Date));
  out.Put(qso.Time.count());
  out.Put(static_cast<uint8_t>(qso.Band));
  out.Put(static_cast<uint8_t>(qso.Mode));
  out.PutString(qso.Call, kCallLength);
  out.PutString(qso.Country, kPrefixLength);
  out.Put(qso.RecdRs);
  out.PutString(qso.RecdQth, kQthLength);
  out.Put(qso.RecdZone);
  out.Put(qso.RecdSerial);
  out.Put(qso.RecdExtra);
  out.Put(qso.SentRs);
  out.PutString(qso.SentQth, kQthLength);
  out.Put(qso.SentZone);
  out.Put(qso.SentSerial);
  out.Put(qso.SentTime.count());
  out.Put(qso.Points);
  for (bool flag : {qso.ZoneMult, qso.CountryMult, qso.QthMult, qso.OtherMult, qso.Dupe}) out.Put(flag);
  out.PutString(qso.Comments, kCommentsLength);
  return std::move(out).Bytes();
}

std::optional<TQsoRecord> DecodeQso(std::string_view bytes) {
  ByteReader in(bytes);
  // A status word other than 0 means that the record is not live, so the rest is not taken for a
  // contact.
  if (in.Get<uint16_t>() != 0) return std::nullopt;
  TQsoRecord qso;
  qso.Spare = in.Get<uint8_t>();
  qso.Contest = static_cast<Contest>(in.Get<uint8_t>());
  qso.Date = static_cast<DayNumber>(in.Get<uint16_t>());
  qso.Time = TimeOfDay(in.Get<int32_t>());
  qso.Band = static_cast<Band>(in.Get<uint8_t>());
  qso.Mode = static_cast<Mode>(in.Get<uint8_t>());
  qso.Call = in.GetString(kCallLength);
  qso.Country = in.GetString(kPrefixLength);
  qso.RecdRs = in.Get<uint8_t>();
  qso.RecdQth = in.GetString(kQthLength);
  qso.RecdZone = in.Get<uint8_t>();
  qso.RecdSerial = in.Get<uint16_t>();
  qso.RecdExtra = in.Get<int32_t>();
  qso.SentRs = in.Get<uint8_t>();
  qso.SentQth = in.GetString(kQthLength);
  qso.SentZone = in.Get<uint8_t>();
  qso.SentSerial = in.Get<uint16_t>();
  qso.SentTime = TimeOfDay(in.Get<int32_t>());
  qso.Points = in.Get<uint8_t>();
  for (bool* flag : {&qso.ZoneMult, &qso.CountryMult, &qso.QthMult, &qso.OtherMult, &qso.Dupe}) {
    *flag = in.Get<bool>();
  }
  qso.Comments = in.GetString(kCommentsLength);
  // The casts above take any byte, so the ranges are tested here: a mode of 7, for one, would lie
  // past the seven names in kModeNames.
  if (!in.Ok() || qso.Band > Band::M10 || qso.Mode > Mode::Other) return std::nullopt;
  return qso;
}

// Writing time before date and reversing the six bytes puts the date in front: day 1 at 60 s
// becomes 00 01 00 00 00 3C. Comparing two keys as strings thus compares days first, then seconds.
QsoKey KeyOf(DayNumber date, TimeOfDay time) {
  ByteWriter out;
  out.Put(time.count());
  out.Put(static_cast<uint16_t>(date));
  QsoKey key = out.Bytes();
  std::ranges::reverse(key);  // most significant byte first
  return key;
}

}  // namespace zebu
