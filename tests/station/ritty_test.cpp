/*
 * Runs the RITTY modem over a fake serial port and checks both directions: the control bytes it
 * sends, and the characters and level bars it makes of what it receives. RittyStation records
 * everything the modem sends and answers nothing, so input arrives only when a test sends it.
 * Start must come before any use of the port pointer.
 */
#include "station/tnc/ritty.h"

#include <gtest/gtest.h>

#include "station/tnc/factory.h"
#include "tncfixture.h"

namespace zebu {
namespace {

using namespace std::string_literals;

// The settings of these tests name no device, so this has to be the path that the modem opens by
// itself.
constexpr const char* kModemDevice = "/dev/ttyS7";

struct RittyStation : TncFixture {
  RittyStation() : TncFixture("[TNC1]\r\nType=QX4ZP\r\n") {
    serial.Attach(kModemDevice, [this](std::string_view bytes) {
      heard += bytes;
      return std::string();
    });
  }
  // Empties the record as well, so each check sees only the bytes sent since the one before.
  std::string TakeHeard() { return std::exchange(heard, {}); }
  std::string heard;
  std::unique_ptr<TTnc> Start() {
    std::unique_ptr<TTnc> tnc = CreateTnc(Environment());
    // The port is there only once the modem has opened it, and it is null if that failed. The
    // pointer does not own the port and must not be used after the modem is destroyed, which
    // closes it.
    port = serial.Find(kModemDevice);
    return tnc;
  }
  FakeSerialPort* port = nullptr;
};

TEST(Ritty, StartsKeysAbortsAndShutsDownWithItsControlBytes) {
  RittyStation station;
  std::unique_ptr<TTnc> tnc = station.Start();
  ASSERT_EQ(tnc->Kind(), TncKind::Qx4zp);
  EXPECT_EQ(station.port->Line(), LineSettings{});
  EXPECT_EQ(station.TakeHeard(), "\x1B\x0E");

  tnc->SetTransmit(true);
  tnc->SendString("CQ TEST\r");
  tnc->SetTransmit(false);
  // Split after \x08 so that the C of CQ is not taken as a further hex digit.
  EXPECT_EQ(station.TakeHeard(),
            "\x08"
            "CQ TEST\r\x12");

  tnc->SetTransmit(true);
  tnc->Abort();
  EXPECT_FALSE(tnc->Keyed());
  EXPECT_EQ(station.TakeHeard(), "\x08\x1B");

  tnc->SetNormal(false);
  tnc->SetBaudRate(74);
  tnc->ForceFigures();
  tnc->ForceLetters();
  EXPECT_EQ(station.TakeHeard(), "\x16\x13\x03\x06\x0C");
  EXPECT_EQ(station.Setting("BaudRate"), "");

  // Destroyed while keyed, the modem sends the same byte as for an abort and then gives up the
  // port.
  tnc->SetTransmit(true);
  tnc.reset();
  EXPECT_EQ(station.TakeHeard(), "\x08\x1B");
  EXPECT_FALSE(station.serial.Find(kModemDevice));
}

TEST(Ritty, WithoutTheModemNoneTakesItsPlaceAndTheReasonIsShown) {
  RittyStation station;
  // Refused before Start, because the device is opened while the modem is created.
  station.serial.Refuse(kModemDevice);
  std::unique_ptr<TTnc> tnc = station.Start();
  EXPECT_EQ(tnc->Kind(), TncKind::None);
  EXPECT_NE(station.notices.received.find("\rCouldn't initialize the RITTY modem!"
                                          "\rDid you load it as a TSR? (eg RITTY I)"),
            std::string::npos);
  EXPECT_NE(station.notices.received.find(kModemDevice), std::string::npos);
}

TEST(Ritty, LevelReportsMakeTwoBars) {
  RittyStation station;
  std::unique_ptr<TTnc> tnc = station.Start();
  // The byte 0x19 comes twice: inside the report it is a level and never reaches GetChar, after
  // the B it is a character. As a level it is 25, which the second record, starting at 21, shows
  // as level 5.
  station.serial.Send(kModemDevice,
                      "A\x02\x85\x19"
                      "B\x19"s);
  EXPECT_EQ(tnc->GetChar(), 'A');
  EXPECT_EQ(tnc->GetChar(), 'B');
  EXPECT_EQ(tnc->GetChar(), '\x18');  // 25 arrives as the third colour
  EXPECT_EQ(tnc->GetLevelBar(1)->text, "  \xDD       ");
  EXPECT_EQ(tnc->GetLevelBar(1)->attr, station.ui.Colours().highlight);
  EXPECT_EQ(tnc->GetLevelBar(2)->text, "  \xDD       ");
  EXPECT_EQ(tnc->GetLevelBar(2)->attr, station.ui.Colours().frame);
  EXPECT_EQ(tnc->GetLevelBar(3), std::nullopt);
}

TEST(Ritty, ALevelOutsideItsRecordShowsAnEmptyBar) {
  // Record 1 takes 1..20 as they are, and record 2 takes 21..40 as 1..20, so 40 gives 20. A value
  // that belongs to the other record or to neither gives 0.
  for (const auto& [record, value, level] : {std::tuple{1, 20, 20},
                                             {1, 21, 0},
                                             {1, 0x7F, 0},
                                             {2, 21, 1},
                                             {2, 40, 20},
                                             {2, 5, 0},
                                             {2, 0xFF, 0},
                                             {1, 0, 0}}) {
    SCOPED_TRACE(value);
    const RittyLevel bar = RittyLevelOf(record, value);
    EXPECT_EQ(bar.level, level);
    EXPECT_EQ(bar.text.size(), 10u);
  }
  // Twenty levels share ten cells, so the highest one marks the last cell after nine blanks.
  EXPECT_EQ(RittyLevelOf(1, 20).text, std::string(9, ' ') + '\xDE');
}

}  // namespace
}  // namespace zebu
