/*
 * Checks how the messages between stations are turned into bytes and back. A block begins with its
 * length, kind, sender, receiver and check digit, then comes the body from byte 5, and a
 * terminator ends it. EncodeBlock fills in all of these, and DecodeBlock gives either a block or
 * the text of a fault. Many tests read or change single bytes by their position, so a change to
 * the layout or to the size of a contact record moves the numbers used here.
 */
#include "station/network/block.h"

#include <chrono>

#include <gtest/gtest.h>

#include "host/text.h"

namespace zebu {
namespace {

// A record that the decoder accepts, which the tests for bad blocks spoil one field at a time. The
// time is 12:34:05, or 45,245 seconds after midnight.
TQsoRecord SomeQso() {
  TQsoRecord qso;
  qso.Date = DayNumberOf(std::chrono::year{2026} / 1 / 3);
  qso.Time = TimeOfDay(12 * 3600 + 34 * 60 + 5);
  qso.Call = "W1AW";
  qso.RecdQth = "CT";
  qso.Band = Band::M40;
  return qso;
}

TEST(NetBlocks, EveryKindHasItsLengthAndComesBackAsItWent) {
  const TQsoRecord qso = SomeQso();
  const struct {
    BlockBody body;
    size_t length;
  } cases[] = {
      {PingBody{}, 11},
      {PongBody{}, 11},
      {TextBody{Fit("hello", kTextLength)}, 66},
      {TimeBody{2026, 1, 3, 23, 59, 58, -5}, 20},
      {ContactBody{true, qso, KeyOf(qso)}, 103},
      {ContactBody{false, qso, KeyOf(qso)}, 103},
      {FrequencyBody{14'085'000}, 10},
      {FrequencyRequestBody{}, 6},
      {DeletionBody{qso}, 93},
      {SerialRequestBody{}, 6},
      {SerialsBody{Band::M10, 65535, 300}, 11},
      {ClusterCommandBody{"SH/DX"}, 163},
      {ClusterLineBody{"DX de K1TTT:     14080.0  W1AW         RTTY"}, 163},
      {UnusedBody{"abc"}, 9},
      {TestMessageBody{"test"}, 11},
  };
  for (const auto& c : cases) {
    // The lengths include six bytes around the body: five in front and the terminator. A frequency
    // request has no body and is just those 6; a deletion is 6 and the 87 bytes of the record,
    // which makes 93.
    const NetBlock block{.from = 3, .to = 0, .body = c.body};
    const std::string bytes = EncodeBlock(block);
    SCOPED_TRACE(static_cast<int>(KindOf(c.body)));
    EXPECT_EQ(bytes.size(), c.length);
    // Compared as an unsigned byte, since 163 doesn't fit a signed char and would come out
    // negative.
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), c.length);
    EXPECT_EQ(bytes.back(), kBlockTerminator);
    const DecodedBlock decoded = DecodeBlock(bytes);
    ASSERT_TRUE(decoded.block) << decoded.fault;
    EXPECT_EQ(*decoded.block, block);
  }
}

TEST(NetBlocks, HaveTheirBytesWhereOtherStationsLookForThem) {
  const std::string text = EncodeBlock({.from = 2, .to = 5, .body = TextBody{"Hi"}});
  EXPECT_EQ(text.substr(0, 4), std::string("\x42\x03\x02\x05", 4));
  EXPECT_EQ(text[5], 59);  // always 59 characters, padded with blanks
  EXPECT_EQ(text.substr(6, 4), "Hi  ");

  EXPECT_EQ(EncodeBlock({.from = 1, .body = PingBody{}}).substr(5, 5), "\x04Ping");
  // Numbers go out with the low byte first, so 0x01020304 is sent as 04 03 02 01.
  EXPECT_EQ(EncodeBlock({.from = 1, .body = FrequencyBody{0x01020304}}).substr(5, 4), "\x04\x03\x02\x01");
  EXPECT_EQ(EncodeBlock({.from = 1, .body = SerialsBody{Band::M15, 0x0102, 0x0304}}).substr(5, 5),
            "\x03\x02\x01\x04\x03");
  const std::string time = EncodeBlock({.from = 1, .body = TimeBody{2026, 2, 3, 4, 5, 6, -1}});
  // Seven numbers of two bytes each: 2026 is 0x07EA and goes out as EA 07, and the offset -1 is FF
  // FF. The length is given because the literal contains zero bytes, at which the string would
  // otherwise end.
  EXPECT_EQ(time.substr(5, 14), std::string("\xea\x07\x02\0\x03\0\x04\0\x05\0\x06\0\xff\xff", 14));

  const TQsoRecord qso = SomeQso();
  const std::string contact = EncodeBlock({.from = 1, .body = ContactBody{true, qso, KeyOf(qso)}});
  EXPECT_EQ(contact[5], 1);
  EXPECT_EQ(contact.substr(6, kQsoRecordSize), EncodeQso(qso));
  // The record takes bytes 6 to 92. The length of the key follows at 93 and the key itself from
  // 94, in a field of eight bytes up to the terminator at 102.
  EXPECT_EQ(contact[93], 6);
  EXPECT_EQ(contact.substr(94, 6), KeyOf(qso));
  EXPECT_EQ(EncodeBlock({.from = 1, .body = DeletionBody{qso}}).substr(5, kQsoRecordSize), EncodeQso(qso));

  const std::string cluster = EncodeBlock({.from = 1, .body = ClusterLineBody{"AB"}});
  // The literal is in two parts because "\x02AB" would be read as one long hex number.
  EXPECT_EQ(cluster.substr(5, 4),
            "\x02"
            "AB ");
  // The line's field is 156 characters, bytes 6 to 161, and is padded with blanks to its end.
  EXPECT_EQ(cluster[161], ' ');
}

TEST(NetBlocks, CheckDigitOfALargeSumFollowsTheSignedRule) {
  // Here 162 bytes of 250 add up to 40,500, which as a signed 16-bit number is -25,036. Its
  // remainder by 255 is -46, and as a byte that is 210.
  std::string block(163, static_cast<char>(250));  // sums to far beyond 32767
  block[4] = 0;
  uint16_t sum = 0;
  for (size_t i = 0; i < block.size(); ++i) sum = static_cast<uint16_t>(sum + static_cast<uint8_t>(block[i]));
  const int remainder = static_cast<int16_t>(sum) % 255;
  ASSERT_LT(remainder, 0);
  EXPECT_EQ(BlockCheckDigit(block), static_cast<uint8_t>(remainder));
  // Byte 4 is the place of the digit itself and is left out of the sum, so the 0x63 doesn't count:
  // 271 leaves 16.
  EXPECT_EQ(BlockCheckDigit(std::string("\x06\x07\x01\x02\x63\xff", 6)), (6 + 7 + 1 + 2 + 255) % 255);

  // A cluster line full of high characters still gets through.
  const std::string line(156, static_cast<char>(0xdb));
  const DecodedBlock decoded = DecodeBlock(EncodeBlock({.from = 4, .body = ClusterLineBody{line}}));
  ASSERT_TRUE(decoded.block);
  EXPECT_EQ(std::get<ClusterLineBody>(decoded.block->body).text, line);
}

TEST(NetBlocks, TheDecoderStopsWhatIsBad) {
  const TQsoRecord good = SomeQso();
  const std::string contact = EncodeBlock({.from = 2, .body = ContactBody{true, good, KeyOf(good)}});
  // Makes the check digit right again after a change. Otherwise the digit would give the block
  // away, and the rule meant by the case would never be tested.
  const auto with_check = [](std::string bytes) {
    bytes[4] = static_cast<char>(BlockCheckDigit(bytes));
    return bytes;
  };
  const auto changed = [&](size_t at, char value) {
    std::string bytes = contact;
    bytes[at] = value;
    return with_check(bytes);
  };
  // Spoils the record before it is encoded, so the check digit is right from the start. The key is
  // that of the good record and keeps its proper length.
  const auto contact_of = [&](auto change) {
    TQsoRecord qso = good;
    change(qso);
    return EncodeBlock({.from = 2, .body = ContactBody{true, qso, KeyOf(good)}});
  };
  // Each entry breaks one rule of the block. The record starts at byte 6 with the band ten bytes
  // into it, hence 6 + 10. In the last entry 0x3C is 60, one more than the 59 characters a text
  // can have.
  const std::string cases[] = {
      contact.substr(0, 102),                                                    // short
      std::string(contact).replace(4, 1, 1, static_cast<char>(contact[4] + 1)),  // check digit
      changed(0, 102),  // length not that of its kind
      changed(2, 0),    // from no station
      changed(2, 9),    // from beyond the eighth
      changed(3, 9),    // to beyond the eighth
      changed(1, 15),   // no such kind
      changed(5, 2),    // flag
      changed(93, 9),   // key longer than its field
      changed(93, 5),   // key of the wrong length
      changed(102, 0),  // terminator
      contact_of([](TQsoRecord& q) { q.Date = kNoDate; }),
      contact_of([](TQsoRecord& q) { q.Time = TimeOfDay(-1); }),
      contact_of([](TQsoRecord& q) { q.Contest = static_cast<Contest>(21); }),
      changed(6 + 10, 7),  // band 7 in the record
      EncodeBlock({.from = 1, .body = TimeBody{2026, 2, 30, 4, 5, 6, 0}}),
      EncodeBlock({.from = 1, .body = TimeBody{2026, 2, 3, 24, 5, 6, 0}}),
      with_check(EncodeBlock({.from = 1, .body = SerialsBody{}}).replace(5, 1, "\x05")),
      with_check(EncodeBlock({.from = 1, .body = TextBody{}}).replace(5, 1, "\x3c")),
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(DecodeBlock(cases[i]).block) << "case " << i;
    // A refusal must also say why, so an empty fault fails the case as well.
    EXPECT_FALSE(DecodeBlock(cases[i]).fault.empty());
  }
}

TEST(NetBlocks, ControlCharactersInACallAreDropped) {
  TQsoRecord qso = SomeQso();
  qso.Call =
      "W1\x1b"
      "A\rW";
  // Both kinds of body that carry a record are tried. The escape and the return go, and the
  // characters around them close up to W1AW; the block as a whole is still accepted.
  for (const BlockBody& body :
       {BlockBody(ContactBody{true, qso, KeyOf(qso)}), BlockBody(DeletionBody{qso})}) {
    const DecodedBlock decoded = DecodeBlock(EncodeBlock({.from = 1, .body = body}));
    ASSERT_TRUE(decoded.block);
    const TQsoRecord& got = std::holds_alternative<ContactBody>(decoded.block->body)
                                ? std::get<ContactBody>(decoded.block->body).qso
                                : std::get<DeletionBody>(decoded.block->body).qso;
    EXPECT_EQ(got.Call, "W1AW");
  }
}

}  // namespace
}  // namespace zebu
