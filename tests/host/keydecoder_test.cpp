/*
 * Checks how DecodeKey turns terminal bytes into key words and clicks. It gets the bytes at hand
 * and whether the wait for more has timed out, and answers with the length used and perhaps an
 * event. Length 0 means that the bytes may be the start of something longer; a length without an
 * event means that they are dropped. The table of cases is run whole and then cut at each possible
 * place, through DecodeAll, which keeps the unused bytes for the next read.
 */
#include "tui/keydecoder.h"

#include <vector>

#include <gtest/gtest.h>

namespace zebu {
namespace {

// The key word has the scan code in the high byte and the character in the low one: 0x1E61 is scan
// code 0x1E with 0x61, the letter a. Keys without a character have 0 there.
struct Case {
  std::string_view bytes;
  uint16_t key;
};

// What each way of sending a key arrives as, worked out from the PC's key words.
constexpr Case kCases[] = {
    {"a", 0x1E61},
    {"Q", 0x1051},
    {"\r", 0x1C0D},
    {"\n", 0x1C0A},  // Ctrl-J, and Ctrl-Enter where the terminal cannot tell them apart
    {"\t", 0x0F09},
    {"\x7f", 0x0E08},
    {"\x03", 0x2E03},  // Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z are keys
    {"\x13", 0x1F13},
    {"\x11", 0x1011},
    {"\x1a", 0x2C1A},
    {"\xc3\xa9", 0x0082},      // é
    {"\xe2\x96\x91", 0x00B0},  // ░

    // Alt: Esc first, kitty, modifyOtherKeys.
    {"\x1bq", 0x1000},
    {"\x1bQ", 0x1000},
    {"\x1b"
     "1",
     0x7800},
    {"\x1b\t", 0xA500},
    {"\x1b\r", 0x1C00},
    {"\x1b[113;3u", 0x1000},
    {"\x1b[113:81;4u", 0x1000},
    {"\x1b[27;3;113~", 0x1000},
    {"\x1b\x1b[A", 0x9800},

    // Ctrl-Enter.
    {"\x1b[27;5;13~", 0x1C0A},
    {"\x1b[13;5u", 0x1C0A},

    // Function keys.
    {"\x1bOP", 0x3B00},
    {"\x1bOS", 0x3E00},
    {"\x1b[1;2P", 0x5400},
    {"\x1b[1;5Q", 0x5F00},
    {"\x1b[11~", 0x3B00},
    {"\x1b[14;3~", 0x6B00},
    {"\x1b[[A", 0x3B00},
    {"\x1b[[E", 0x3F00},
    {"\x1b[15~", 0x3F00},
    {"\x1b[17~", 0x4000},
    {"\x1b[21~", 0x4400},
    {"\x1b[23~", 0x8500},
    {"\x1b[24;2~", 0x8800},
    {"\x1b[24;5~", 0x8A00},
    {"\x1b[25~", 0x5600},  // the console's Shift-F3
    {"\x1b[34~", 0x5D00},  // and Shift-F10
    {"\x1b[20;3~", 0x7000},

    // Cursor keys, with Ctrl and Alt as an enhanced keyboard gives them.
    {"\x1b[A", 0x4800},
    {"\x1bOB", 0x5000},
    {"\x1b[1;5C", 0x7400},
    {"\x1b[1;3D", 0x9B00},
    {"\x1b[H", 0x4700},
    {"\x1b[F", 0x4F00},
    {"\x1b[1~", 0x4700},
    {"\x1b[4~", 0x4F00},
    {"\x1b[1;5H", 0x7700},
    {"\x1b[2~", 0x5200},
    {"\x1b[3;5~", 0x9300},
    {"\x1b[5~", 0x4900},
    {"\x1b[6;5~", 0x7600},
    {"\x1b[1;3A", 0x9800},
    {"\x1b[Z", 0x0F00},

    // kitty: Esc, Ctrl-Tab, the keypad, and its lock bits left out.
    {"\x1b[27u", 0x011B},
    {"\x1b[9;5u", 0x9400},
    {"\x1b[99;5u", 0x2E03},
    {"\x1b[99;69u", 0x2E03},      // Ctrl with Caps Lock
    {"\x1b[57407;3u", 0x9800},    // Alt with keypad 8
    {"\x1b[57407;129u", 0x4838},  // keypad 8 with Num Lock
    {"\x1b[57407u", 0x4800},
    {"\x1b[57404;5u", 0x8F00},  // Ctrl with keypad 5
    {"\x1b[57413;5u", 0x9000},  // Ctrl with keypad +
    {"\x1b[57412;3u", 0x4A00},
    {"\x1b[57411u", 0x372A},
    {"\x1b[57414u", 0x1C0D},
};

TEST(KeyDecoder, EachSequenceGivesItsKeyWord) {
  for (const Case& test : kCases) {
    // Not timed out: a complete sequence must be recognised without waiting for more.
    const DecodedKey decoded = DecodeKey(test.bytes, false);
    EXPECT_EQ(decoded.length, test.bytes.size()) << testing::PrintToString(test.bytes);
    ASSERT_TRUE(decoded.event) << testing::PrintToString(test.bytes);
    EXPECT_EQ(static_cast<uint16_t>(decoded.event->key), test.key)
        << testing::PrintToString(test.bytes) << std::hex << " gave " << static_cast<int>(decoded.event->key);
  }
}

// Decodes as Ui does: what is left over waits for more bytes.
std::vector<KeyEvent> DecodeAll(const std::vector<std::string>& reads, bool then_timed_out = true) {
  std::vector<KeyEvent> events;
  std::string pending;
  for (size_t i = 0; i < reads.size(); ++i) {
    pending += reads[i];
    // Only the last read counts as timed out, so a rest left by an earlier one has to wait for the
    // bytes that follow.
    const bool timed_out = then_timed_out && i + 1 == reads.size();
    std::string_view rest = pending;
    while (!rest.empty()) {
      const DecodedKey decoded = DecodeKey(rest, timed_out);
      // More bytes are needed; going on with the same rest would loop for ever.
      if (decoded.length == 0) break;
      if (decoded.event) events.push_back(*decoded.event);
      rest.remove_prefix(decoded.length);
    }
    // The rest is a view into pending, so it is copied out before pending is overwritten.
    pending = std::string(rest);
  }
  return events;
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsWaitsForItsEnd) {
  for (const Case& test : kCases) {
    // Both parts hold at least one byte, so one-byte cases are passed over. Up, cut after its
    // first byte, arrives as Esc and then [A, and must not give an Esc key first.
    for (size_t split = 1; split < test.bytes.size(); ++split) {
      const std::vector<KeyEvent> events =
          DecodeAll({std::string(test.bytes.substr(0, split)), std::string(test.bytes.substr(split))});
      ASSERT_EQ(events.size(), 1u) << testing::PrintToString(test.bytes) << " split at " << split;
      EXPECT_EQ(static_cast<uint16_t>(events[0].key), test.key);
    }
  }
}

TEST(KeyDecoder, ALoneEscIsTheEscKeyOnceNoMoreBytesCome) {
  // Esc also begins Alt keys and sequences, so alone it is undecided until the time-out.
  EXPECT_EQ(DecodeKey("\x1b", false).length, 0u);
  const DecodedKey esc = DecodeKey("\x1b", true);
  EXPECT_EQ(esc.length, 1u);
  EXPECT_EQ(esc.event->key, keys::Esc);
}

TEST(KeyDecoder, EscTwiceIsTwoEscKeys) {
  // Two Esc bytes could still become Alt with a cursor key, as in the table; only the time-out
  // makes them two keys.
  const std::vector<KeyEvent> events = DecodeAll({"\x1b\x1b"});
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].key, keys::Esc);
  EXPECT_EQ(events[1].key, keys::Esc);
}

TEST(KeyDecoder, AnUnfinishedSequenceIsUsedUpWhenNoMoreBytesCome) {
  // After the time-out, Esc with one more character is read as Alt with that character.
  EXPECT_EQ(DecodeKey("\x1b[", true).event->key, keys::Alt('['));
  EXPECT_EQ(DecodeKey("\x1bO", true).event->key, keys::Alt('O'));
  // All five bytes go without an event; otherwise the digits would turn up as typed text.
  const DecodedKey broken = DecodeKey("\x1b[12;", true);
  EXPECT_EQ(broken.length, 5u);
  EXPECT_FALSE(broken.event);
  // The first byte of a two-byte UTF-8 character: it must be used up, or the loop would never get
  // past it.
  EXPECT_EQ(DecodeKey("\xc3", true).length, 1u);
}

TEST(KeyDecoder, SequencesThatMeanNoKeyAreDropped) {
  // Among these are the start of a paste, a focus report, a cursor position report and the release
  // of a mouse button. Their full length is used, so that no tail is taken for typing.
  for (const std::string_view bytes : {"\x1b[200~", "\x1b[I", "\x1b[24;80R", "\x1b[57441;2u", "\x1b[99;5:3u",
                                       "\xff", "\x1b[<0;5;7m", "\x1b[<35;5;7M"}) {
    const DecodedKey decoded = DecodeKey(bytes, false);
    EXPECT_EQ(decoded.length, bytes.size()) << testing::PrintToString(bytes);
    EXPECT_FALSE(decoded.event) << testing::PrintToString(bytes);
  }
}

TEST(KeyDecoder, ClicksGiveTheButtonAndThePlace) {
  const DecodedKey sgr = DecodeKey("\x1b[<0;12;5M", false);
  // The report gives the column first, the event the row first: 12;5 becomes {5, 12}.
  EXPECT_EQ(sgr.event, (KeyEvent{keys::LeftClick, {5, 12}}));
  const DecodedKey right = DecodeKey("\x1b[<2;80;25M", false);
  EXPECT_EQ(right.event, (KeyEvent{keys::RightClick, {25, 80}}));
  // 0x20 is button 0, 0x2b is 43 - 32 = column 11 and 0x25 is 37 - 32 = row 5.
  const DecodedKey x10 = DecodeKey("\x1b[M\x20\x2b\x25", false);  // 32 + button, 32 + column, 32 + row
  EXPECT_EQ(x10.length, 6u);
  EXPECT_EQ(x10.event, (KeyEvent{keys::LeftClick, {5, 11}}));
  EXPECT_FALSE(DecodeKey("\x1b[M\x23\x2b\x25", false).event);  // the release
}

TEST(KeyDecoder, TypedTextComesKeyByKey) {
  const std::vector<KeyEvent> events = DecodeAll({"W1A", "W\r"});
  // Three keys from the first read and two from the second: plain characters wait for nothing.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].key, keys::Char('W'));
  EXPECT_EQ(events[2].key, keys::Char('A'));
  EXPECT_EQ(events[4].key, keys::Enter);
}

}  // namespace
}  // namespace zebu
