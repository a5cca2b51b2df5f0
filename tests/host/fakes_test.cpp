// The fakes that other tests stand on.
#include <gtest/gtest.h>

#include "support/fakecables.h"
#include "support/fakeioports.h"

namespace zebu {
namespace {

TEST(FakeSerial, ANullModemCableCrossesDataAndModemLines) {
  FakeCables ports;
  ports.Join("COM1", "COM2");
  const auto one = ports.Open("COM1", {}, ModemLines::Low);
  const auto two = ports.Open("COM2", {.baud = 1200}, ModemLines::High);
  one->Write("PING");
  EXPECT_EQ(two->Waiting(), "PING");
  EXPECT_TRUE(one->Dsr());
  EXPECT_FALSE(two->Dsr());
  one->SetDtr(true);
  EXPECT_TRUE(two->Dsr());
  EXPECT_EQ(ports.Line("COM2").baud, 1200);
  EXPECT_THROW(ports.Open("COM1", {}, ModemLines::Low), IoError);
}

TEST(FakeSerial, AScriptedUnitAnswersWhatItHears) {
  FakeCables ports;
  ScriptedUnit tnc({{"\r", "cmd:"}, {"MYCALL", "\r\ncmd:"}});
  ports.Attach("COM3", tnc);
  const auto port = ports.Open("COM3", {}, ModemLines::Low);
  port->Write("\r");
  EXPECT_EQ(port->Take(100), "cmd:");
  port->Write("MY");
  EXPECT_EQ(port->Waiting(), "");
  port->Write("CALL W1AW\r");
  EXPECT_EQ(port->Waiting(), "\r\ncmd:");
  EXPECT_TRUE(tnc.Done());
}

TEST(FakeSerial, AnUnpluggedDeviceIsGoneUntilItComesBack) {
  FakeCables ports;
  ports.Plug("/dev/ttyUSB0");
  const auto port = ports.Open("/dev/ttyUSB0", {}, ModemLines::Low);
  port->SetCrashBytes(
      "\x1b"
      "X");
  ports.Unplug("/dev/ttyUSB0");
  EXPECT_TRUE(port->Gone());
  port->Write("lost");
  ports.Plug("/dev/ttyUSB0");
  EXPECT_FALSE(port->Gone());
  EXPECT_EQ(ports.Opens("/dev/ttyUSB0"), 2);
  port->Write("kept");
  EXPECT_EQ(ports.TakeSent("/dev/ttyUSB0"), "kept");
  EXPECT_EQ(ports.CrashBytes("/dev/ttyUSB0"),
            "\x1b"
            "X");
  EXPECT_THROW(ports.Open("COM9", {}, ModemLines::Low), IoError);
}

TEST(FakeIoPorts, ACardAnswersOnlyOnClaimedPorts) {
  FakeIoPorts ports;
  uint16_t latch = 0;
  ports.InstallCard(
      0x300, 4, [&](int offset, bool) { return offset == 1 ? latch : uint16_t{0}; },
      [&](int offset, uint16_t value, bool) {
        if (offset == 1) latch = value;
      });
  ports.Out8(0x301, 0x42);
  EXPECT_EQ(ports.In8(0x301), 0xFF);  // not claimed yet
  EXPECT_FALSE(ports.Claim(0x300, 4));
  ports.Out8(0x301, 0x42);
  EXPECT_EQ(ports.In8(0x301), 0x42);
  EXPECT_EQ(ports.In16(0x310), 0xFFFF);
  ASSERT_EQ(ports.Writes().size(), 1u);
  ports.RefuseClaims("Operation not permitted");
  EXPECT_EQ(ports.Claim(0x2A0, 8), "Operation not permitted");
}

}  // namespace
}  // namespace zebu
