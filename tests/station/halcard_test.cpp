/*
 * Runs the drivers for the two card types against a simulated unit reached through fake I/O ports.
 * HalCardStation writes the settings, installs the card and puts the firmware files on a fake
 * disk; Start() then has CreateTnc find the card, load the files and send the settings. The tests
 * compare the words the unit heard, the text it was given and the notices to the operator. Missing
 * firmware ends in a TNC of kind None, a missing card in a ProgramExit.
 */
#include "station/tnc/halcard.h"

#include <gtest/gtest.h>

#include "core/failures.h"
#include "station/tnc/factory.h"
#include "support/simhal.h"
#include "tncfixture.h"

namespace zebu {
namespace {

struct HalCardStation : TncFixture {
  HalCardStation(std::string_view type, uint16_t base, SimulatedHalUnit::Options options = {},
                 std::string extra = {})
      : TncFixture("[TNC1]\r\nType=" + std::string(type) + "\r\n" + extra), unit(WithoutEchoes(options)) {
    // Card and files must be in place before Start(), which looks for both.
    InstallSimulatedCard(io_ports, base, 10, card);
    const bool p38 = type == "P38";
    disk.SetFile(p38 ? "P38/P38FSK.LOD" : "PCC/PCCFSK.LOD", "LOD made up");
    // The explicit length keeps the zero byte, so the test shows that the file goes over whole and
    // is not cut at the zero.
    disk.SetFile(p38 ? "P38/P38FSK.S28" : "PCC/PCCFSK.S28", std::string("S28\0\x80", 5));
  }
  // Switches the start-up echoes off whatever a test asks for, and keeps its other options.
  static SimulatedHalUnit::Options WithoutEchoes(SimulatedHalUnit::Options options) {
    options.echoes_start_up = false;
    return options;
  }
  std::unique_ptr<TTnc> Start() { return CreateTnc(Environment()); }
  // Taking the words empties the list, so each check covers only what was sent since the last one.
  std::string Heard() { return WordList(unit.TakeHeard()); }

  SimulatedHalUnit unit;
  // Refers to unit, which therefore has to be declared before it.
  CardHalUnit card{unit};
};

constexpr const char* kSettingsWords =
    "8085 80EC 8008 804D 8008 80F7 80EC 8008 804D 8008 80F7 805B 80D3 80D1 80E4 8000 80E8 8044 80DB 80EB "
    "8000 "
    "805D 8051";

TEST(HalCard, EachKindStartsKeysAbortsAndShutsDownWithItsWords) {
  for (const char* type : {"P38", "PCI-4000"}) {
    SCOPED_TRACE(type);
    HalCardStation station(type, 0x360);
    std::unique_ptr<TTnc> tnc = station.Start();
    ASSERT_EQ(tnc->TypeName(), type);
    EXPECT_EQ(station.Heard(), std::string("8000 8001 8076 8077 8078 ") + kSettingsWords +
                                   " 8059 80E3 8000 80ED 8000 805D 8051");
    EXPECT_EQ(station.unit.Downloads().at(0x8000), "LOD made up");
    EXPECT_EQ(station.unit.Downloads().at(0x8001), std::string("S28\0\x80", 5));
    // The size is asserted first because the next line indexes the list. The one write kept there
    // is 800E, the word that unkeying sends.
    ASSERT_EQ(station.io_ports.CrashWrites().size(), 1u);
    EXPECT_EQ(station.io_ports.CrashWrites()[0].value, 0x800E);

    tnc->SetTransmit(true);
    tnc->SendString("CQ TEST\r");
    tnc->SetTransmit(false);
    EXPECT_EQ(station.Heard(), "800D 800E");
    // The text is kept apart from the words, and the carriage return reaches the card with a line
    // feed added.
    EXPECT_EQ(station.card.TakeText(), "CQ TEST\r\n");

    tnc->SetTransmit(true);
    tnc->Abort();
    // Abort unkeys with 800E and then sends 8006, a word the serial units do not get.
    EXPECT_EQ(station.Heard(), "800D 800E 8006");

    tnc->SetTransmit(true);
    EXPECT_EQ(station.Heard(), "800D");
    // A long message handed over, and the program leaves while the card still sends it: cleared, unkeyed
    // and aborted before the level reports go off.
    tnc->SendString(std::string(300, 'R'));
    tnc->SetTransmit(false);
    EXPECT_EQ(station.card.TakeText(), std::string(300, 'R'));
    tnc.reset();
    // The first 800E comes from SetTransmit(false) above; the destructor sends the rest, beginning
    // with the two words of Abort.
    EXPECT_EQ(station.Heard(), "800E 800E 8006 804D 8041");
    EXPECT_FALSE(station.unit.Keyed());
    EXPECT_EQ(station.card.TakeText(), "");
  }
}

TEST(HalCard, TellsWhereItFoundTheCardAndWhatItLoaded) {
  // A major number of 10 is shown in full for the LOD file but as 2, which is 10 less 8, for the
  // S28 file and the ROM.
  HalCardStation station("P38", 0x360, {.major = 10, .minor = 3});
  std::unique_ptr<TTnc> tnc = station.Start();
  EXPECT_EQ(station.notices.received,
            "\rP38 installed at addresss $0360"
            "\rC:\\P38\\P38FSK.LOD loaded.\rC:\\P38\\P38FSK.S28 loaded."
            "\rP38FSK.LOD Version  10.3\rP38FSK.S28 Version  2.3\rCard ROM Version    2.3"
            "\rRTTY mode enabled.");
  // The card answered at the default address, so nothing is written to the settings.
  EXPECT_EQ(station.Setting("BaseAddress"), "");
}

TEST(HalCard, SearchesForACardElsewhereAndKeepsItsAddress) {
  // 864 is 0x360, where no card answers. The search finds it at 0x300 and stores that in
  // hexadecimal, replacing the decimal value.
  HalCardStation station("PCI-4000", 0x300, {.major = 0x81, .minor = 2}, "BaseAddress=864\r\n");
  std::unique_ptr<TTnc> tnc = station.Start();
  ASSERT_EQ(tnc->Kind(), TncKind::Pci4000);
  EXPECT_EQ(station.Setting("BaseAddress"), "$0300");
  EXPECT_NE(station.notices.received.find("\rPCI-4000 installation found at address: $0300"
                                          "\rPCI-4000 base address saved in ZEBU.INI"),
            std::string::npos);
  EXPECT_NE(station.notices.received.find("\rPCCFSK.S28 Version  1.2a"), std::string::npos);
}

TEST(HalCard, TakesTheOtherLodFileWhenThePreferredOneIsMissing) {
  HalCardStation station("P38", 0x360);
  station.disk.Remove("P38/P38FSK.LOD");
  station.disk.SetFile("P38/P38.LOD", "plain");
  std::unique_ptr<TTnc> tnc = station.Start();
  EXPECT_EQ(station.unit.Downloads().at(0x8000), "plain");
  // The version line names the file that was really loaded, not the preferred one.
  EXPECT_NE(station.notices.received.find("\rP38.LOD Version"), std::string::npos);
}

TEST(HalCard, WithoutFirmwareNoneTakesItsPlaceAndTheTextNamesThePathAsSet) {
  const struct {
    const char* path_setting;
    const char* shown;
  } cases[] = {
      {"", "C:\\PCC\\"}, {"Path=/opt/pcc/\r\n", "/opt/pcc/"},  // its own separator, not a second one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    HalCardStation station("PCI-4000", 0x360, {}, c.path_setting);
    // One missing file of the pair is enough to give up. The result is an object of kind None, not
    // a null pointer.
    station.disk.Remove("PCC/PCCFSK.S28");
    std::unique_ptr<TTnc> tnc = station.Start();
    EXPECT_EQ(tnc->Kind(), TncKind::None);
    EXPECT_NE(
        station.notices.received.find(std::string("\rPCI-4000 Support files not found in the ") + c.shown +
                                      " directory\rEdit the ZEBU.INI file to identify the proper "
                                      "location of the files"),
        std::string::npos)
        << station.notices.received;
  }
}

TEST(HalCard, WithoutACardTheProgramEndsWithAFailureAndItsReason) {
  // Nothing answers at the addresses searched, and 0x3E0 is not among them.
  HalCardStation station("P38", 0x3E0);
  try {
    station.Start();
    FAIL() << "no card, yet it started";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.ExitCode(), kExitFailure);
    EXPECT_STREQ(exit.what(), "Searched for P38 but did not find it!");
  }
  HalCardStation refused("PCI-4000", 0x360);
  // The card is present at 0x360 this time, but its ports cannot be claimed, so the reason is
  // added to the same message.
  refused.io_ports.RefuseClaims("Operation not permitted");
  try {
    refused.Start();
    FAIL() << "no access to the card, yet it started";
  } catch (const ProgramExit& exit) {
    EXPECT_STREQ(
        exit.what(),
        "Searched for PCI-4000 but did not find it! No access to its ports: Operation not permitted");
  }
}

TEST(HalCard, ReceivesCharactersAndCodesAsWords) {
  HalCardStation station("P38", 0x360);
  std::unique_ptr<TTnc> tnc = station.Start();
  station.notices.received.clear();
  // The serial units' codes 0x0D, 0x0E and 0x7A mean nothing from a card: the 0x8006 after 0x807A is no
  // state report, and no colour changes for them.
  station.card.Deliver({0x0041, 0x8031, 0x807E, 0x80FE, 0x800D, 0x800E, 0x807A, 0x8006, 0x0042, 0x8030});
  EXPECT_EQ(tnc->GetChar(), 'A');
  EXPECT_EQ(tnc->GetChar(), 'B');
  EXPECT_EQ(tnc->GetChar(), std::nullopt);
  EXPECT_EQ(station.notices.received, "\x19\x1A");
  EXPECT_EQ(tnc->TuneOffset(), -1);
}

}  // namespace
}  // namespace zebu
