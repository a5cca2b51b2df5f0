/*
 * Runs the PCI-3000 modem against a simulated card on fake I/O ports and compares the exact bytes
 * the card receives. A station puts the card at a base address, Start creates the modem through
 * the factory, and TakeWritten hands over the bytes written since it was last called. Most tests
 * therefore discard the start-up bytes first. The station is declared before the modem in each
 * test, because the modem still writes to the card while it is destroyed.
 */
#include "station/tnc/pci3000.h"

#include <gtest/gtest.h>

#include "core/failures.h"
#include "station/tnc/factory.h"
#include "support/simpci3000.h"
#include "tncfixture.h"

namespace zebu {
namespace {

using namespace std::string_literals;

// The base says where the card sits, not where the modem is told to look; extra adds lines to the
// TNC1 section, such as a stored address.
struct Pci3000Station : TncFixture {
  explicit Pci3000Station(uint16_t base, std::string extra = {},
                          SimulatedPci3000 simulated = SimulatedPci3000())
      : TncFixture("[TNC1]\r\nType=PCI-3000\r\n" + extra), card(simulated) {
    InstallSimulatedCard(io_ports, base, 5, card);
  }
  std::unique_ptr<TTnc> Start() {
    TncEnvironment environment = Environment();
    // The callback holds the address of this station, so the station must outlive the modem it
    // starts.
    environment.stop_auto_cq = [this] { ++auto_cq_stops; };
    return CreateTnc(environment);
  }
  SimulatedPci3000 card;
  int auto_cq_stops = 0;
};

TEST(Pci3000, StartsKeysAbortsAndShutsDownWithItsCommandBytes) {
  Pci3000Station station(0x260);
  std::unique_ptr<TTnc> tnc = station.Start();
  ASSERT_EQ(tnc->Kind(), TncKind::Pci3000);
  // Receive, unshift on space, normal levels, 45 baud, squelch on at 68, then unkeyed three times.
  EXPECT_EQ(station.card.TakeWritten(), "\x85\x96\x98\xAA\x00\xB1\xB0\x44\x8B\x85\x8B\x85\x8B\x85"s);

  tnc->SetTransmit(true);
  // Lower case goes out as upper case and the dollar sign is left out, so "cq a$b" reaches the
  // card as "CQ AB".
  tnc->SendString("cq a$b\r");
  tnc->SetTransmit(false);
  // The literal is split after \x8A because the C of CQ is a hex digit and would be read as part
  // of the escape.
  EXPECT_EQ(station.card.TakeWritten(),
            "\x8A"
            "CQ AB\r\x8B\x85"s);
  EXPECT_EQ(station.notices.received.substr(station.notices.received.size() - 6), "CQ AB\r");

  tnc->SetTransmit(true);
  tnc->Abort();
  EXPECT_EQ(station.card.TakeWritten(), "\x8A\x8B\x85");
  EXPECT_EQ(station.io_ports.CrashWrites().at(0).port, 0x261);

  tnc->SetTransmit(true);
  // Destroying a keyed modem must unkey the card, or the transmitter would stay on after the
  // program has gone.
  tnc.reset();
  EXPECT_EQ(station.card.TakeWritten(), "\x8A\x8B\x85");
  EXPECT_FALSE(station.card.Keyed());
}

TEST(Pci3000, KeepsTheAddressItFoundAndProbesItFirstNextTime) {
  Pci3000Station station(0x300, "BaseAddress=$0300\r\n");
  std::unique_ptr<TTnc> tnc = station.Start();
  EXPECT_EQ(station.Setting("BaseAddress"), "$0300");
  EXPECT_TRUE(station.notices.received.starts_with(
      "\rInitializing PCI-3000\rPCI-3000 installation found at address: $0300"));

  // With no stored address the modem has to search, and it writes what it finds into the settings
  // for the next start.
  Pci3000Station moved(0x3A8);
  std::unique_ptr<TTnc> found = moved.Start();
  EXPECT_EQ(moved.Setting("BaseAddress"), "$03A8");
  EXPECT_NE(moved.notices.received.find("\rSearching"), std::string::npos);
}

TEST(Pci3000, SendsSettingsAsTheCardTakesThem) {
  Pci3000Station station(0x260, "SquelchEnabled=No\r\n");
  std::unique_ptr<TTnc> tnc = station.Start();
  station.card.TakeWritten();
  tnc->SetSquelchLevel(30);
  // With the squelch off the card is given level 0, while the setting keeps the 30 that was asked
  // for. The s suffix keeps the zero byte in the expected string; a plain literal would end there.
  EXPECT_EQ(station.card.TakeWritten(), "\xB2\xB0\x00"s);
  EXPECT_EQ(station.Setting("SquelchLevel"), "30");
  // 57 baud goes out as code 2. 300 goes out as code 0, the one that start-up sends for 45 baud.
  // Neither rate is written to the settings.
  tnc->SetBaudRate(57);
  tnc->SetBaudRate(300);
  EXPECT_EQ(station.card.TakeWritten(), "\xAA\x02\xAA\x00"s);
  EXPECT_EQ(station.Setting("BaudRate"), "");
}

TEST(Pci3000, ACardThatNeverEchoesOrStaysBusyDoesNotHoldTheProgramForEver) {
  Pci3000Station station(0x260, {}, SimulatedPci3000(false, true));
  std::unique_ptr<TTnc> tnc = station.Start();
  station.card.TakeWritten();
  const Instant start = station.timer.Now();
  // The key is typed beforehand because SendString does not return until it has sent or dropped
  // its text.
  station.terminal.Type("\x1b");
  tnc->SendString("CQ CQ CQ");
  // Esc leaves the echo wait of the first character, and the rest of the text is dropped.
  EXPECT_EQ(station.card.TakeWritten(), "C");
  // Measured on the station's own timer, so this limits the waiting the modem does, not the run
  // time of the test.
  EXPECT_LT(station.timer.Now() - start, 5s);
  EXPECT_EQ(station.auto_cq_stops, 1);
}

TEST(Pci3000, EscWhileTheCardSendsDropsTheRestAndStopsTheAutomaticCq) {
  Pci3000Station station(0x260);
  std::unique_ptr<TTnc> tnc = station.Start();
  station.card.TakeWritten();
  station.terminal.Type("\x1b");
  tnc->SendString("CQ CQ");
  EXPECT_EQ(station.card.TakeWritten(), "C");
  EXPECT_EQ(station.auto_cq_stops, 1);
  // The second text goes out whole, which shows that the Esc was used up by the first one and does
  // not cancel later messages.
  tnc->SendString("TU");
  EXPECT_EQ(station.card.TakeWritten(), "TU");
  EXPECT_EQ(station.auto_cq_stops, 1);
}

// A long message under way when the program ends: the card is unkeyed before its shut-down. Asked to end
// while it sends, it sends no more of the message.
TEST(Pci3000, LeavingDuringALongMessageUnkeysTheCardFirst) {
  for (bool end_asked : {false, true}) {
    SCOPED_TRACE(end_asked ? "end asked" : "after the message");
    Pci3000Station station(0x260);
    std::unique_ptr<TTnc> tnc = station.Start();
    station.card.TakeWritten();
    if (end_asked) station.terminal.RequestEnd();
    tnc->SetTransmit(true);
    tnc->SendString(std::string(100, 'R'));
    if (!end_asked) tnc->SetTransmit(false);
    const std::string sent = station.card.TakeWritten();
    // Asked to end, the modem stops after one character and the card is still keyed, as
    // SetTransmit(false) was not called. In the other case the card is already unkeyed here, and
    // the shut-down sends the same two bytes again.
    EXPECT_EQ(sent, end_asked ? "\x8AR" : "\x8A" + std::string(100, 'R') + "\x8B\x85");
    tnc.reset();
    EXPECT_EQ(station.card.TakeWritten(), "\x8B\x85");
    EXPECT_FALSE(station.card.Keyed());
  }
}

TEST(Pci3000, WithoutACardTheProgramEndsWithAFailureAndItsReason) {
  // The simulated card sits at an address where the search does not find it.
  Pci3000Station station(0x3F0);
  try {
    station.Start();
    FAIL() << "no card, yet it started";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.ExitCode(), kExitFailure);
    EXPECT_STREQ(exit.what(), "Searched for PCI-3000 but did not find it!");
  }
}

}  // namespace
}  // namespace zebu
