/*
 * Runs the BAUDOT-DRV controller against a fake serial port and checks the bytes, the DTR and RTS
 * lines and the time that keying takes. Each test gives the station its settings as text, starts
 * the controller and then looks at the port that the controller opened. Sent text must come out as
 * five-bit codes with the shifts put in, and received codes must come back as text. Unkeying waits
 * for the port to empty, unless the operator breaks it off.
 */
#include "station/tnc/baudotdrv.h"

#include <gtest/gtest.h>

#include "station/tnc/factory.h"
#include "tncfixture.h"

namespace zebu {
namespace {

using namespace std::string_literals;

constexpr const char* kDevice = "/dev/ttyS1";

// ComPort=2 in the settings is the device /dev/ttyS1. The port pointer is null until Start has
// run, and it must not be used after the controller is destroyed, because the port is closed with
// it.
struct BaudotStation : TncFixture {
  explicit BaudotStation(std::string extra = {})
      : TncFixture("[TNC1]\r\nType=BAUDOT-DRV\r\nComPort=2\r\n" + extra) {}
  std::unique_ptr<TTnc> Start() {
    std::unique_ptr<TTnc> tnc = CreateTnc(Environment());
    port = serial.Find(kDevice);
    return tnc;
  }
  FakeSerialPort* port = nullptr;
};

TEST(BaudotDrv, StartsKeysAbortsAndShutsDownOnTheLinesOfItsPort) {
  BaudotStation station;
  std::unique_ptr<TTnc> tnc = station.Start();
  ASSERT_EQ(tnc->Kind(), TncKind::BaudotDrv);
  // 45 baud from the divisor 2560, 5 data bits, one and a half stop bits; unkeyed; nothing sent.
  EXPECT_EQ(station.port->Line().baud, 45);
  EXPECT_EQ(station.port->Line().data_bits, 5);
  // With five data bits a serial chip makes the two-stop-bit setting one and a half bits long.
  EXPECT_EQ(station.port->Line().stop_bits, 2);
  EXPECT_FALSE(station.port->DtrOn());
  EXPECT_EQ(station.port->TakeWritten(), "");

  tnc->SetTransmit(true);
  EXPECT_TRUE(station.port->DtrOn() && station.port->RtsOn());
  tnc->SendString("CQ 5A\r");
  tnc->SetTransmit(false);
  // C, Q and space are 0E 17 04, and the 1F after them is the unshift on space. Then 1B shifts to
  // figures for the 5 (10), 1F shifts back for the A (03), and the return goes out as 08 02 1F.
  EXPECT_EQ(station.port->TakeWritten(), "\x0E\x17\x04\x1F\x1B\x10\x1F\x03\x08\x02\x1F"s);
  EXPECT_FALSE(station.port->DtrOn() || station.port->RtsOn());

  tnc->SetTransmit(true);
  tnc->Abort();
  EXPECT_FALSE(tnc->Keyed());
  EXPECT_FALSE(station.port->DtrOn() || station.port->RtsOn());
  // The one discard is the abort's; the ordinary unkeying before it dropped nothing.
  EXPECT_EQ(station.port->Discards(), 1);

  // Destroyed while keyed, the controller must still close its port.
  tnc->SetTransmit(true);
  tnc.reset();
  EXPECT_FALSE(station.serial.Find(kDevice));
}

TEST(BaudotDrv, DropsTheKeyOnlyWhenTheLastCharacterHasLeftThePort) {
  BaudotStation station;
  std::unique_ptr<TTnc> tnc = station.Start();
  tnc->SetTransmit(true);
  tnc->SendString("TEST");
  // The line is still shifting out three characters, for half a second.
  const Instant done = station.timer.Now() + 500ms;
  // The port claims three unsent characters until the moment set above, so SetTransmit(false)
  // can't return earlier without cutting them off.
  station.port->ReportUnsent([&] { return station.timer.Now() < done ? size_t{3} : size_t{0}; });
  tnc->SetTransmit(false);
  EXPECT_GE(station.timer.Now(), done);
  EXPECT_FALSE(station.port->DtrOn());
  EXPECT_EQ(station.port->Discards(), 0);
}

TEST(BaudotDrv, EscWhileUnkeyingDropsWhatIsQueuedAndUnkeysAtOnce) {
  BaudotStation station;
  std::unique_ptr<TTnc> tnc = station.Start();
  tnc->SetTransmit(true);
  // This count never falls, so waiting for an empty port would not end. The Esc is typed
  // beforehand because SetTransmit(false) returns only when the unkeying is over.
  station.port->ReportUnsent([] { return size_t{200}; });
  station.terminal.Type("\x1b");
  const Instant start = station.timer.Now();
  tnc->SetTransmit(false);
  EXPECT_LT(station.timer.Now() - start, 1s);
  EXPECT_FALSE(station.port->DtrOn());
  EXPECT_EQ(station.port->Discards(), 1);
}

// A hang-up or SIGTERM in the middle of a message: the rest of it is dropped, and what is queued with it.
TEST(BaudotDrv, AnEndAskedForWhileSendingDropsTheRestOfTheMessage) {
  BaudotStation station;
  std::unique_ptr<TTnc> tnc = station.Start();
  tnc->SetTransmit(true);
  station.terminal.RequestEnd();
  tnc->SendString("RYRYRYRYRY");
  // 0A is the letter R: one character goes out before the request to end is noticed, and the other
  // nine don't.
  EXPECT_EQ(station.port->TakeWritten(), "\x0A");
  EXPECT_EQ(station.port->Discards(), 1);
}

TEST(BaudotDrv, EncodesShiftsAndLeavesOutWhatItCannotSend) {
  BaudotStation station("[Profile]\r\nLocalEcho=No\r\n");
  std::unique_ptr<TTnc> tnc = station.Start();
  const struct {
    const char* text;
    std::string codes;
  } cases[] = {
      {"5A", "\x1B\x10\x1F\x03"s},         {"\r", "\x08\x02\x1F"s}, {"+=%", ""},
      {"a b", "\x03\x04\x1F\x19"s},  // unshift on space sends LTRS after each space
      {"?'\\\a", "\x1B\x19\x0B\x05\x05"s},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.text);
    // The shift state outlives a call, so each case is put back to letters, and the codes this may
    // write are taken away before the text is sent.
    tnc->ForceLetters();
    station.port->TakeWritten();
    tnc->SendString(one.text);
    EXPECT_EQ(station.port->TakeWritten(), one.codes);
  }
  // With the local echo off, nothing that was sent may turn up as received text.
  EXPECT_EQ(station.notices.received, "");
}

TEST(BaudotDrv, DecodesShiftsFromTheReceivedStream) {
  BaudotStation station;
  std::unique_ptr<TTnc> tnc = station.Start();
  // 1B 01 is the figure 3, 1F 01 the letter E and 1B 17 the figure 1; 04 is a space, which also
  // returns to letters, so the next 17 is Q. The last two bytes, 00 and 40, give no character. The
  // s suffix keeps the zero byte in the string.
  station.serial.Send(kDevice, "\x1B\x01\x1F\x01\x1B\x17\x04\x17\x00\x40"s);
  std::string text;
  while (const std::optional<char> ch = tnc->GetChar()) text += *ch;
  // After a space with unshift on space, the figures "1" becomes the letter "Q".
  EXPECT_EQ(text, "3E1 Q");
}

TEST(BaudotDrv, SetsTheSpeedOnTheLineWithoutStoringIt) {
  BaudotStation station;
  std::unique_ptr<TTnc> tnc = station.Start();
  tnc->SetBaudRate(57);
  EXPECT_EQ(station.port->Line().baud, 57);  // 115200 / 2021
  // No divisor can be worked out for a speed of 0, so the line must keep the one it has.
  tnc->SetBaudRate(0);
  EXPECT_EQ(station.port->Line().baud, 57);
  EXPECT_EQ(station.Setting("BaudRate"), "");
}

}  // namespace
}  // namespace zebu
