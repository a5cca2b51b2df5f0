/*
 * Creates a radio of each supported type on a fake serial port and checks that its frequency can
 * be read and set. The far end of the cable is a SimulatedRadio, which answers in the Kenwood,
 * Icom or Yaesu manner and keeps one frequency that reads report and set commands overwrite. The
 * remaining tests feed it silence, noise or wrong settings, and expect no frequency or no radio at
 * all.
 */
#include "station/radio/radio.h"

#include <gtest/gtest.h>

#include "host/text.h"
#include "stationfixture.h"

namespace zebu {
namespace {

// A radio at the far end of the cable, tuned to `hz`.
struct SimulatedRadio {
  int64_t hz = 14'085'000;
  // The methods below ignore this; the handler that a test attaches to the port has to look at it.
  bool silent = false;

  // Each half of the byte is one decimal digit, so 0x85 gives 85.
  static int FromBcd(uint8_t byte) { return byte / 16 * 10 + byte % 16; }
  // The reverse of FromBcd, valid for 0..99: 85 gives 0x85.
  static char Bcd(int64_t value) { return static_cast<char>(value / 10 * 16 + value % 10); }

  std::string Kenwood(std::string_view command) {
    if (command == "ID;") return "ID019;";
    if (command == "IF;") {
      // The frequency is padded to eleven digits, so 14085000 is sent as 00014085000 and the whole
      // reply is always 38 characters long.
      std::string reply = "IF" + PadLeft(std::to_string(hz), 11, '0') + std::string(24, ' ') + ";";
      reply[30] = '0';
      return reply;
    }
    if (command.starts_with("FA")) hz = std::stoll(std::string(command.substr(2, 11)));
    return {};
  }

  // The reply begins with the command itself, as on a bus where the sender hears its own bytes, so
  // the reader has to get past the echo to find the answer. Byte 4 of the frame holds the command.
  std::string Icom(std::string_view frame, uint8_t address) {
    std::string reply(frame);  // the echo
    if (static_cast<uint8_t>(frame[4]) == 0x03) {
      reply += std::string("\xFE\xFE\xE0") + static_cast<char>(address) + '\x03';
      // Two digits go into each byte, lowest pair first: 14085000 becomes 00 50 08 14 00.
      for (int64_t rest = hz, i = 0; i < 5; ++i, rest /= 100) reply += Bcd(rest % 100);
      reply += '\xFD';
    } else if (static_cast<uint8_t>(frame[4]) == 0x05) {
      hz = 0;
      // Read from the last byte back, because the highest pair comes last: 00 00 04 07 00 gives 7,
      // then 704, and in the end 7040000.
      for (int i = 9; i >= 5; --i) hz = hz * 100 + FromBcd(static_cast<uint8_t>(frame[i]));
    }
    return reply;
  }

  // The FT-1000's answers: five flag bytes, and 32 bytes with VFO A at 1..3 in 10 Hz.
  std::string Yaesu(std::string_view command, size_t flags, size_t length, size_t at, size_t width,
                    int unit) {
    // The operation code follows four parameter bytes, so a command has at least five bytes.
    const auto opcode = static_cast<uint8_t>(command[4]);
    if (opcode == 0xFA) return std::string(flags, '\0');
    if (opcode == 0x10) {
      std::string reply(length, '\0');
      // Unit 16 stands for sixteenths of 10 Hz, and dividing first loses nothing at the
      // frequencies used here: 14085000 gives 22536000. Other units simply divide, so unit 10
      // gives 1408500.
      int64_t value = unit == 16 ? hz / 10 * 16 : hz / unit;
      // Fills the field from its last byte to its first, so the highest byte comes first: 1408500
      // is stored as 15 7D F4 in three bytes.
      for (size_t i = width; i-- > 0; value >>= 8) reply[at + i] = static_cast<char>(value & 0xFF);
      return reply;
    }
    if (opcode == 0x0A) {
      hz = 0;
      // The four bytes count in 10 Hz with the lowest pair first: 00 40 70 00 gives 704000, and
      // the last step makes it 7040000 Hz.
      for (int i = 3; i >= 0; --i) hz = hz * 100 + FromBcd(static_cast<uint8_t>(command[i]));
      hz *= 10;
    }
    return {};
  }
};

TEST(Radio, EachTypeAnswersItsCheckAndIsReadAndSet) {
  // In the Yaesu rows the numbers are the count of flag bytes, the answer length, the offset and
  // width of the frequency in it, and its unit. A wrong one makes the radio misread or refuse the
  // answer.
  const struct {
    std::string type;
    std::function<std::string(SimulatedRadio&, std::string_view)> answer;
  } cases[] = {
      {"KENWOOD", [](SimulatedRadio& r, std::string_view c) { return r.Kenwood(c); }},
      {"IC-746", [](SimulatedRadio& r, std::string_view c) { return r.Icom(c, 0x56); }},
      {"IC-999", [](SimulatedRadio& r, std::string_view c) { return r.Icom(c, 0x04); }},
      {"FT-890", [](SimulatedRadio& r, std::string_view c) { return r.Yaesu(c, 5, 19, 3, 3, 10); }},
      {"FT-900", [](SimulatedRadio& r, std::string_view c) { return r.Yaesu(c, 5, 18, 1, 3, 10); }},
      {"FT-920", [](SimulatedRadio& r, std::string_view c) { return r.Yaesu(c, 8, 28, 1, 4, 1); }},
      {"FT-990", [](SimulatedRadio& r, std::string_view c) { return r.Yaesu(c, 5, 32, 1, 3, 10); }},
      {"FT-1000", [](SimulatedRadio& r, std::string_view c) { return r.Yaesu(c, 5, 32, 1, 3, 10); }},
      {"FT-1000MP", [](SimulatedRadio& r, std::string_view c) { return r.Yaesu(c, 6, 32, 1, 4, 16); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    FakeTimer timer;
    FakeSerialPorts ports;
    // New for each type, so the frequency set in one case cannot satisfy the next one.
    SimulatedRadio simulated;
    ports.Attach("radio", [&](std::string_view bytes) { return c.answer(simulated, bytes); });
    StationRig station(timer, ports,
                       "[RADIO]\r\nType=" + c.type + "\r\nComPort=1\r\n[COM1]\r\nDevice=radio\r\n");
    std::unique_ptr<Radio> radio = CreateRadio(station.Environment());
    ASSERT_TRUE(radio) << station.notices.received;
    EXPECT_EQ(radio->GetFrequency(), Hertz(14'085'000));
    EXPECT_EQ(radio->GetBand(), Band::M20);
    EnterFrequency(*radio, "7.040", 0);
    EXPECT_EQ(simulated.hz, 7'040'000);
    EXPECT_EQ(radio->GetBand(), Band::M40);
    TuneToSpot(*radio, "21080000", 0);
    EXPECT_EQ(simulated.hz, 21'080'000);
    // This would be 14.4 MHz. The radio must stay on 21.08 MHz, so the entry is refused before a
    // command is sent.
    EnterFrequency(*radio, "14400", 0);  // outside the band: nothing
    EXPECT_EQ(simulated.hz, 21'080'000);
  }
}

TEST(Radio, ASilentOrGarbledRadioGivesNoFrequencyAndAKeyEndsTheWait) {
  FakeTimer timer;
  FakeSerialPorts ports;
  SimulatedRadio simulated;
  // Both faults are switched on only after CreateRadio, which needs proper answers to accept the
  // radio.
  bool garble = false;
  ports.Attach("radio", [&](std::string_view bytes) {
    std::string reply = simulated.silent ? "" : simulated.Kenwood(bytes);
    // As long as a proper reply, 38 characters, so only the X among the digits gives it away.
    if (garble && bytes == "IF;") reply = "IF0001408X000" + std::string(24, ' ') + ";";
    return reply;
  });
  StationRig station(timer, ports, "[RADIO]\r\nType=kenwood\r\nComPort=1\r\n[COM1]\r\nDevice=radio\r\n");
  std::unique_ptr<Radio> radio = CreateRadio(station.Environment());
  ASSERT_TRUE(radio);
  EXPECT_EQ(radio->GetBand(), Band::M20);
  garble = true;
  EXPECT_EQ(radio->GetFrequency(), std::nullopt);
  // The radio really moves to 40 m here, but its answers are unreadable, so the band must still be
  // the one from the last good reading.
  simulated.hz = 7'040'000;
  EXPECT_EQ(radio->GetBand(), Band::M20);  // the last frequency it gave
  garble = false;
  simulated.silent = true;
  // With a key waiting, the read gives up within one tick instead of waiting out the silence.
  station.key_waiting = true;
  const Instant before = timer.Now();
  EXPECT_EQ(radio->GetFrequency(), std::nullopt);
  EXPECT_LT(timer.Now() - before, Ticks(1));
}

// A Yaesu answer of the right length whose number lies above every model's range is line noise.
TEST(Radio, AGarbledYaesuAnswerGivesNoFrequency) {
  const struct {
    const char* type;
    // These are passed to SimulatedRadio::Yaesu in the same order.
    size_t flags, length, at, width;
    int unit;
  } cases[] = {
      {"FT-890", 5, 19, 3, 3, 10}, {"FT-900", 5, 18, 1, 3, 10},  {"FT-920", 8, 28, 1, 4, 1},
      {"FT-990", 5, 32, 1, 3, 10}, {"FT-1000", 5, 32, 1, 3, 10}, {"FT-1000MP", 6, 32, 1, 4, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    FakeTimer timer;
    FakeSerialPorts ports;
    SimulatedRadio simulated;
    bool garble = false;
    ports.Attach("radio", [&](std::string_view bytes) {
      std::string reply = simulated.Yaesu(bytes, c.flags, c.length, c.at, c.width, c.unit);
      // The length tells the frequency answer from the shorter flag bytes, which stay as they are.
      // Three bytes of FF in units of 10 Hz come to 167,772,150 Hz.
      if (garble && reply.size() == c.length) reply = std::string(c.length, '\xFF');
      return reply;
    });
    StationRig station(
        timer, ports,
        std::string("[RADIO]\r\nType=") + c.type + "\r\nComPort=1\r\n[COM1]\r\nDevice=radio\r\n");
    std::unique_ptr<Radio> radio = CreateRadio(station.Environment());
    ASSERT_TRUE(radio);
    garble = true;
    EXPECT_EQ(radio->GetFrequency(), std::nullopt);
    EXPECT_EQ(radio->GetBand(), Band::M20);  // the last frequency it gave
  }
}

TEST(Radio, AnUnknownTypeOrASilentRadioIsNoRadio) {
  FakeTimer timer;
  FakeSerialPorts ports;
  StationRig wrong(timer, ports, "[RADIO]\r\nType=TS-2000X\r\nComPort=1\r\n");
  EXPECT_FALSE(CreateRadio(wrong.Environment()));
  EXPECT_TRUE(Contains(wrong.notices.received, "\rRadio: [Radio] section of ZEBU.INI is incorrect!"));
  // Nothing is attached to this port, so the check of the radio gets no answer.
  StationRig silent(timer, ports, "[RADIO]\r\nType=IC-735\r\nComPort=2\r\n");
  EXPECT_FALSE(CreateRadio(silent.Environment()));
  EXPECT_TRUE(Contains(silent.notices.received, "\rRadio: Unable to initialize, will not be used."));
  ports.Refuse("/dev/gone");
  StationRig unplugged(timer, ports,
                       "[RADIO]\r\nType=KENWOOD\r\nComPort=3\r\n[COM3]\r\nDevice=/dev/gone\r\n");
  EXPECT_FALSE(CreateRadio(unplugged.Environment()));
  EXPECT_TRUE(Contains(unplugged.notices.received, "\rRadio: /dev/gone: No such device"));
  // Port 9 gives no radio and no notice, unlike the three failures above, which each name their
  // reason.
  StationRig ninth(timer, ports, "[RADIO]\r\nType=KENWOOD\r\nComPort=9\r\n");
  EXPECT_FALSE(CreateRadio(ninth.Environment()));
  EXPECT_EQ(ninth.notices.received, "");
}

}  // namespace
}  // namespace zebu
