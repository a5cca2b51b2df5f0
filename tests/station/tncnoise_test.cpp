// Line noise into every receiver of the HAL family, the PCI-3000, BAUDOT-DRV and QX4ZP.
#include <random>

#include <gtest/gtest.h>

#include "station/tnc/factory.h"
#include "station/tnc/halbars.h"
#include "support/simhal.h"
#include "support/simpci3000.h"
#include "tncfixture.h"

namespace zebu {
namespace {

// The generator is passed by reference, so each call goes on from where the last one stopped and
// gives new bytes. The distribution is over int because the standard defines none for char.
std::string Noise(std::mt19937& random, size_t size) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes;
  for (size_t at = 0; at < size; ++at) bytes += static_cast<char>(byte(random));
  return bytes;
}

// Takes everything the noise made, and draws the device's display in the corner of a whole screen.
void TakeAllAndDraw(TncFixture& station, TTnc& tnc) {
  // The loop stops at the first empty answer, and a zero byte is still a character. The bound of
  // 100000 turns a receiver that never runs dry into a failure of the next check instead of a
  // hang.
  const Instant start = station.timer.Now();
  for (int turn = 0; turn < 100000 && tnc.GetChar(); ++turn) {
  }
  EXPECT_EQ(tnc.GetChar(), std::nullopt);
  // Even a unit that seems to restart now and then is done with within its time limits.
  EXPECT_LT(station.timer.Now() - start, 10min);
  Window screen(station.ui, Rect{1, 1, 80, 25});
  tnc.DrawTuningDisplay(screen);
  const Rect inside = screen.Inside();
  for (int row = inside.top; row <= inside.bottom; ++row) {
    for (int column = inside.left; column <= inside.right; ++column) {
      // Both edges count, so the display may use the last three rows and the last 22 columns;
      // every other cell must still be blank.
      const bool in_display = row >= inside.bottom - 2 && column >= inside.right - 21;
      if (!in_display) {
        // ASSERT leaves this function at the first stray cell, which avoids a failure for each of
        // the others; the caller then goes on with its next burst.
        ASSERT_EQ(screen.CellAt({row, column}).ch, ' ') << row << "," << column;
      }
    }
  }
  for (int which : {1, 2})
    if (const std::optional<TuneBar> bar = tnc.GetLevelBar(which)) {
      EXPECT_LE(bar->text.size(), 10u);
    }
  const auto [bar1, bar2] = tnc.GetTuneBars();
  EXPECT_LE(bar1.text.size(), kBarWidth);
  EXPECT_LE(bar2.text.size(), kBarWidth);
}

TEST(TncNoise, EveryReceiverTakesRandomBytesWithoutHarm) {
  // The fixed seed gives the same noise in each run. All the kinds below draw from this one
  // generator, so adding or moving a kind changes the noise of those after it.
  std::mt19937 random(7);
  for (const char* type : {"DXP38", "DSP-4100"}) {
    SCOPED_TRACE(type);
    TncFixture station("[TNC1]\r\nType=" + std::string(type) + "\r\nComPort=1\r\nDisplay=4\r\n");
    SimulatedHalUnit unit;
    SerialHalUnit wire(unit);
    station.serial.Attach("/dev/ttyS0", std::ref(wire));
    // Declared after the unit and the wire, and so destroyed before them.
    std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
    ASSERT_EQ(tnc->TypeName(), type);
    for (int burst = 0; burst < 20; ++burst) {
      station.serial.Send("/dev/ttyS0", Noise(random, 500));
      TakeAllAndDraw(station, *tnc);
    }
  }
  for (const char* type : {"P38", "PCI-4000"}) {
    SCOPED_TRACE(type);
    TncFixture station("[TNC1]\r\nType=" + std::string(type) + "\r\nDisplay=5\r\n");
    SimulatedHalUnit unit({.echoes_start_up = false});
    CardHalUnit card(unit);
    InstallSimulatedCard(station.io_ports, 0x360, 10, card);
    // The std::string makes this a comparison of the text; two char pointers would be compared by
    // address.
    const std::string folder = type == std::string("P38") ? "P38/P38" : "PCC/PCC";
    station.disk.SetFile(folder + "FSK.LOD", "L");
    station.disk.SetFile(folder + "FSK.S28", "S");
    std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
    ASSERT_EQ(tnc->TypeName(), type);
    for (int burst = 0; burst < 20; ++burst) {
      const std::string bytes = Noise(random, 500);
      // Each pair of bytes becomes one word, high byte first: 0x12, 0x34 gives 0x1234. The inner
      // casts keep a byte from 0x80 up from being sign-extended over the other half.
      for (size_t at = 0; at + 1 < bytes.size(); at += 2)
        card.Deliver({static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) << 8 |
                                            static_cast<uint8_t>(bytes[at + 1]))});
      TakeAllAndDraw(station, *tnc);
    }
  }
  {
    TncFixture station("[TNC1]\r\nType=PCI-3000\r\n");
    SimulatedPci3000 card;
    InstallSimulatedCard(station.io_ports, 0x260, 5, card);
    std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
    ASSERT_EQ(tnc->Kind(), TncKind::Pci3000);
    card.Receive(Noise(random, 5000));
    TakeAllAndDraw(station, *tnc);
  }
  for (const auto& [type, device] :
       {std::pair{"BAUDOT-DRV", "/dev/ttyS0"}, std::pair{"QX4ZP", "/dev/ttyS7"}}) {
    SCOPED_TRACE(type);
    TncFixture station("[TNC1]\r\nType=" + std::string(type) + "\r\nComPort=1\r\n");
    std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
    ASSERT_EQ(tnc->TypeName(), type);
    station.serial.Send(device, Noise(random, 10000));
    TakeAllAndDraw(station, *tnc);
  }
}

}  // namespace
}  // namespace zebu
