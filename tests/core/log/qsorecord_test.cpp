/*
 * Pins the 87-byte layout of a stored contact, the records that must be refused, and the six-byte
 * key that orders contacts by time.
 */
#include "core/log/qsorecord.h"

#include <gtest/gtest.h>

namespace zebu {
namespace {

using namespace std::string_literals;

// Nearly every field differs from zero, and numbers such as 0x01020304 have distinct bytes, so a
// shifted field or a swapped byte order shows up.
TQsoRecord Sample() {
  TQsoRecord qso;
  qso.Spare = 1;
  qso.Contest = Contest::Wae;
  qso.Date = DayNumber{36000};
  qso.Time = TimeOfDay{43200};
  qso.Band = Band::M15;
  qso.Mode = Mode::Rtty;
  qso.Call = "DL1ABC";
  qso.Country = "DL";
  qso.RecdRs = 57;
  qso.RecdQth = "NRW";
  qso.RecdZone = 14;
  qso.RecdSerial = 0x0102;
  qso.RecdExtra = 0x01020304;
  qso.SentRs = 59;
  qso.SentQth = "MA";
  qso.SentZone = 5;
  qso.SentSerial = 999;
  qso.SentTime = TimeOfDay{60};
  qso.Points = 3;
  qso.CountryMult = true;
  qso.Dupe = true;
  qso.Comments = "HANS";
  return qso;
}

// Numbers lie low byte first: 36000 = 0x8CA0 is stored as A0 8C. Texts have a length byte in front
// of a field of fixed width.
TEST(QsoRecord, FieldsLieAtTheirOffsets) {
  const std::string bytes = EncodeQso(Sample());
  ASSERT_EQ(bytes.size(), 87u);
  EXPECT_EQ(bytes.substr(0, 12), "\0\0\x01\x08\xA0\x8C\xC0\xA8\0\0\x03\0"s);
  EXPECT_EQ(bytes.substr(12, 8),
            "\x06"
            "DL1ABC\0"s);
  EXPECT_EQ(bytes.substr(25, 4),
            "\x02"
            "DL\0"s);
  EXPECT_EQ(bytes.substr(31, 13), "\x39\x03NRW\x0E\x02\x01\x04\x03\x02\x01\x3B"s);
  EXPECT_EQ(bytes.substr(44, 17), "\x02MA\0\x05\xE7\x03\x3C\0\0\0\x03\0\x01\0\0\x01"s);
  EXPECT_EQ(bytes.substr(61, 5), "\x04HANS"s);
  EXPECT_EQ(DecodeQso(bytes), Sample());
}

// Each pair spoils one byte of a good record. The text lengths are one past what fits: 13 for a
// call of 12, 6 for a country of 5, 4 for a QTH of 3 and 26 for comments of 25.
TEST(QsoRecord, AFreedOrDamagedRecordDoesNotDecode) {
  const std::string good = EncodeQso(Sample());
  for (const auto& [offset, byte] : std::vector<std::pair<size_t, char>>{
           {0, '\xFF'}, {10, '\x05'}, {11, '\x07'}, {12, '\x0D'}, {25, '\x06'}, {32, '\x04'}, {61, '\x1A'}}) {
    std::string bad = good;
    bad[offset] = byte;
    EXPECT_FALSE(DecodeQso(bad)) << offset;
  }
  EXPECT_FALSE(DecodeQso(good.substr(0, 86)));
}

// The high byte comes first, unlike in the record, so comparing keys as text compares times. The
// last second of day 36000 sorts before the first of day 36001.
TEST(QsoRecord, KeysAreDateThenTimeMostSignificantFirst) {
  EXPECT_EQ(KeyOf(DayNumber{36000}, TimeOfDay{43200}), "\x8C\xA0\x00\x00\xA8\xC0"s);
  EXPECT_LT(KeyOf(DayNumber{36000}, TimeOfDay{86399}), KeyOf(DayNumber{36001}, TimeOfDay{0}));
  TQsoRecord late = Sample();
  late.Time = TimeOfDay{86400 + 60};
  EXPECT_EQ(late.When(), (DateTime{DayNumber{36001}, TimeOfDay{60}})) << "shown as the next day's";
}

}  // namespace
}  // namespace zebu
