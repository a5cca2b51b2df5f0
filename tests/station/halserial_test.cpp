/*
 * Runs the drivers for the two serial types, DXP38 and DSP-4100, against a simulated unit at the
 * far end of a fake serial line. HalSerialStation attaches the unit, and Start() has CreateTnc do
 * the handshake, reload the firmware if its checksum failed, and send the settings. Tests then
 * drive the TNC and compare the words heard, or send bytes from the unit and call GetChar, which
 * acts on reports as it reads them. All waits run on the fake timer, so limits of minutes cost no
 * real time.
 */
#include "station/tnc/halserial.h"

#include <gtest/gtest.h>

#include "station/tnc/factory.h"
#include "support/simhal.h"
#include "tncfixture.h"

namespace zebu {
namespace {

// Has to be the device that ComPort=1 leads to, or the driver would open a line with no unit on
// it.
constexpr const char* kDevice = "/dev/ttyS0";

struct HalSerialStation : TncFixture {
  explicit HalSerialStation(std::string_view type, SimulatedHalUnit::Options options = {},
                            std::string extra = {})
      : TncFixture("[TNC1]\r\nType=" + std::string(type) + "\r\nComPort=1\r\n" + extra), unit(options) {
    // Attached before Start(), so the handshake finds a partner. std::ref keeps the line talking
    // to this very wire, whose text the tests take later; a copy would collect it elsewhere.
    serial.Attach(kDevice, std::ref(wire));
  }
  std::unique_ptr<TTnc> Start() { return CreateTnc(Environment()); }
  std::string Heard() { return WordList(unit.TakeHeard()); }
  // Sends whole words, encoded by WordBytes; SendBytes puts bytes on the line exactly as given.
  void Send(std::initializer_list<uint16_t> words) { serial.Send(kDevice, WordBytes({words})); }
  void SendBytes(std::string_view bytes) { serial.Send(kDevice, bytes); }

  SimulatedHalUnit unit;
  // Built on unit, so declared after it. The tests create their TTnc after the station, so it is
  // destroyed first and can still send its closing words here.
  SerialHalUnit wire{unit};
};

constexpr const char* kSettingsWords =
    "8085 80EC 8008 804D 8008 80F7 80EC 8008 804D 8008 80F7 805B 80D3 80D1 80E4 8000 80E8 8044 80DB 80EB "
    "8000";

// What one type must send from the handshake to the end of the start, and what it sends last when
// it is destroyed.
struct Exchange {
  const char* type;
  std::string start_up;
  std::string shut_down;
};

TEST(HalSerial, EachKindStartsKeysAbortsAndShutsDownWithItsWords) {
  const std::string hello = "8009 8002 8076 8077 8078 8084 8059 80E3 8000 80ED 8000 ";
  const Exchange kinds[] = {
      {"DXP38", hello + kSettingsWords + " 805D 8051", "804D 8041"},
      {"DSP-4100", hello + kSettingsWords + " 805D 8051 805D 8051", "804D 8041"},
  };
  for (const Exchange& kind : kinds) {
    SCOPED_TRACE(kind.type);
    HalSerialStation station(kind.type);
    std::unique_ptr<TTnc> tnc = station.Start();
    ASSERT_EQ(tnc->TypeName(), kind.type);
    EXPECT_EQ(station.Heard(), kind.start_up);

    tnc->SetTransmit(true);
    tnc->SendString("CQ TEST\r");
    tnc->SetTransmit(false);
    EXPECT_EQ(station.Heard(), "800D 800E");
    EXPECT_EQ(station.wire.TakeText(), "CQ TEST\r\n");

    tnc->SetTransmit(true);
    tnc->Abort();
    // Abort sends just the unkeying word, and the line's DTR stays on.
    EXPECT_EQ(station.Heard(), "800D 800E");
    EXPECT_FALSE(tnc->Keyed());
    EXPECT_TRUE(station.serial.Find(kDevice)->DtrOn());

    tnc->SetTransmit(true);
    EXPECT_EQ(station.Heard(), "800D");
    // A long message handed over, and the program leaves while the unit still sends it: the unit's buffer
    // is dropped and the unit unkeyed, then the level reports are switched off.
    tnc->SendString(std::string(300, 'R'));
    tnc->SetTransmit(false);
    EXPECT_EQ(station.wire.TakeText(), std::string(300, 'R'));
    tnc.reset();
    // The first 800E belongs to SetTransmit(false) above, the second to the destructor, which
    // unkeys again before the closing words.
    EXPECT_EQ(station.Heard(), "800E 800E " + kind.shut_down);
    EXPECT_FALSE(station.unit.Keyed());
    EXPECT_EQ(station.wire.TakeText(), "");
  }
}

TEST(HalSerial, TellsTheOperatorHowTheStartWent) {
  HalSerialStation station("DXP38");
  std::unique_ptr<TTnc> tnc = station.Start();
  EXPECT_EQ(station.notices.received,
            "\rInitializing DXP38\rSoftware download OK"
            "\rDXP38.LOD Version   2.5\rDXP38.S28 Version   2.5\rBoot ROM Version    2.5"
            "\rDXP38 initialization complete.\rRTTY mode enabled.");
  EXPECT_EQ(station.serial.Find(kDevice)->Line().flow, FlowControl::RtsCts);
}

TEST(HalSerial, SendsEachSettingAsTheUnitTakesIt) {
  HalSerialStation station("DXP38");
  std::unique_ptr<TTnc> tnc = station.Start();
  // Throws away the start-up words, so the checks below see only what the setters send.
  station.Heard();

  tnc->SetBaudRate(110);
  // The parameter is not the rate itself, since 110 would be 0x6E; the setting keeps the number as
  // given.
  EXPECT_EQ(station.Heard(), "80E4 8000");
  EXPECT_EQ(station.Setting("BaudRate"), "110");

  tnc->SetSquelchEnabled(false);
  tnc->SetSquelchLevel(40);
  // Two calls, but one pair of words: with the squelch off, the level of 40 (0x28) is saved and
  // not sent.
  EXPECT_EQ(station.Heard(), "80E8 8000");
  EXPECT_EQ(station.Setting("SquelchLevel"), "40");

  tnc->SetSpaceFreq(2295);
  tnc->SetMarkFreq(2125);
  EXPECT_EQ(station.Heard(), "80EC 8008 804D 8008 80F7 80EC 8008 804D 8008 80F7");

  // A value too large for the parameter byte keeps to it.
  tnc->SetFilterWidth(300);
  tnc->SetNormal(false);
  tnc->SetUsos(false);
  tnc->SetDiddles(false);
  tnc->SetFskPolarity(false);
  tnc->ForceFigures();
  tnc->ForceLetters();
  // After the width each call sends a single word. The four for switching off are the start-up
  // words less 0x10, such as 804B for 805B.
  EXPECT_EQ(station.Heard(), "80EB 802C 804B 80C3 80C1 80CB 808A 8089");
}

TEST(HalSerial, ReceivesTextOnlyOnceAByteFollowsAndActsOnCodes) {
  HalSerialStation station("DXP38");
  std::unique_ptr<TTnc> tnc = station.Start();
  station.notices.received.clear();

  station.SendBytes("A");
  // The last byte received is held back until another follows, so a lone A is not yet given out.
  EXPECT_EQ(tnc->GetChar(), std::nullopt);
  station.SendBytes("B");
  EXPECT_EQ(tnc->GetChar(), 'A');
  EXPECT_EQ(tnc->GetChar(), std::nullopt);

  // Transmitting, then an offset report of 254 (one below the centre), then receiving.
  station.SendBytes(std::string("\x80\x31\x80\x7E\x80\xFE\x80\x30", 8) + "CD");
  // B was still held from before and comes out first. The codes are acted on before C, and D now
  // waits in its turn.
  EXPECT_EQ(tnc->GetChar(), 'B');
  EXPECT_EQ(tnc->GetChar(), 'C');
  EXPECT_EQ(station.notices.received, "\x19\x1A");
  EXPECT_EQ(tnc->TuneOffset(), -1);
  EXPECT_EQ(tnc->GetTuneOffset(), (std::pair<int, Attr>{-1, 0x02}));
}

TEST(HalSerial, ALevelReportRedrawsTheBars) {
  HalSerialStation station("DXP38", {}, "DisplayScale=0\r\n");
  std::unique_ptr<TTnc> tnc = station.Start();
  // Offset 100, then levels mark 90, space 30 under display 1: the offset is drawn clamped to 80.
  station.SendBytes(std::string("\x80\x7E", 2));
  station.Send({0x8064});
  station.SendBytes(std::string("\x80\x70", 2));
  // Four levels, each followed by a zero word: 1, 0x5A = 90, 0x1E = 30 and 1, in the order mark
  // low, mark, space, space high.
  station.Send({0x8001, 0, 0x805A, 0, 0x801E, 0, 0x8001, 0});
  // Reports carry no text, but this call is what reads them and redraws the bars.
  EXPECT_EQ(tnc->GetChar(), std::nullopt);
  const auto [bar1, bar2] = tnc->GetTuneBars();
  EXPECT_EQ(bar2.text, std::string(10, '\xDB') + std::string(10, '\xDF'));
  // One cell shorter than what OffsetBar returns for 80, whose last blank is missing here.
  EXPECT_EQ(bar1.text, std::string(19, ' ') + '\xDE');
  EXPECT_EQ(tnc->TuneOffset(), 80);
  EXPECT_EQ(bar1.attr, 0x04);
}

TEST(HalSerial, ASilentUnitGivesNoneAfterALimitedWait) {
  HalSerialStation station("DXP38", {.silent = true});
  const Instant start = station.timer.Now();
  std::unique_ptr<TTnc> tnc = station.Start();
  // The factory still returns an object, of kind None, so callers need no null check after a
  // failed start.
  EXPECT_EQ(tnc->Kind(), TncKind::None);
  EXPECT_NE(station.notices.received.find("\rDifficulty establishing communication with DXP38"
                                          "\rPower Off & On, then press <enter> to try again"),
            std::string::npos);
  EXPECT_NE(station.notices.received.find("\rUnable to initialize DXP38."), std::string::npos);
  EXPECT_LT(station.timer.Now() - start, 3min);
}

TEST(HalSerial, EscLeavesTheHandshakeOfASilentUnit) {
  HalSerialStation station("DSP-4100", {.silent = true});
  // Typed ahead, so the key is already waiting when the handshake looks for one.
  station.terminal.Type("\x1b");
  const Instant start = station.timer.Now();
  std::unique_ptr<TTnc> tnc = station.Start();
  EXPECT_EQ(tnc->Kind(), TncKind::None);
  EXPECT_LT(station.timer.Now() - start, 70s);
}

TEST(HalSerial, ReloadsTheFirmwareWhenTheUnitReportsABadChecksum) {
  const std::string lod = "made-up LOD", s28 = std::string("S28\0\xFF\x80", 6);
  // The sizes given to the simulated unit are the lengths of the two strings above, 11 and 6, and
  // must change with them.
  HalSerialStation station("DXP38", {.checksum_failed = true, .firmware_sizes = {{0x8000, 11}, {0x8001, 6}}},
                           "Path=C:\\FW\r\n");
  station.disk.SetFile("FW/DXP38.LOD", lod);
  station.disk.SetFile("FW/DXP38.S28", s28);
  std::unique_ptr<TTnc> tnc = station.Start();
  // Asserted, since the lookups below throw if no download took place.
  ASSERT_EQ(tnc->Kind(), TncKind::Dxp38);
  EXPECT_EQ(station.unit.Downloads().at(0x8000), lod);
  EXPECT_EQ(station.unit.Downloads().at(0x8001), s28);
  // The path was set without a final separator, and one is added before the file name.
  EXPECT_NE(station.notices.received.find("\rDXP38 Checksum failed, reloading firmware..."
                                          "\rC:\\FW\\DXP38.LOD loaded.\rC:\\FW\\DXP38.S28 loaded."),
            std::string::npos);
}

TEST(HalSerial, MissingFirmwareIsReportedAndTheStartGoesOn) {
  HalSerialStation station("DSP-4100", {.checksum_failed = true});
  std::unique_ptr<TTnc> tnc = station.Start();
  // Unlike a card, a serial unit keeps its kind when the files are missing; the operator is only
  // told.
  EXPECT_EQ(tnc->Kind(), TncKind::Dsp4100);
  EXPECT_NE(station.notices.received.find(
                "\rDSP-4100 Support files not found in the C:\\DSP41\\FIRMWARE\\ directory"
                "\rEdit the ZEBU.INI file to identify the proper location of the files"),
            std::string::npos);
}

TEST(HalSerial, AUnitBusyForEverStillEndsTheDownload) {
  HalSerialStation station(
      "DXP38", {.busy_forever = true, .checksum_failed = true, .firmware_sizes = {{0x8000, 3}, {0x8001, 3}}},
      "Path=C:\\FW\r\n");
  station.disk.SetFile("FW/DXP38.LOD", "abc");
  station.disk.SetFile("FW/DXP38.S28", "def");
  const Instant start = station.timer.Now();
  std::unique_ptr<TTnc> tnc = station.Start();
  // The second file arrives whole although the unit never stops being busy, so the waits for it
  // must run out instead of ending the download.
  EXPECT_EQ(station.unit.Downloads().at(0x8001), "def");
  EXPECT_LT(station.timer.Now() - start, 30s);
}

TEST(HalSerial, KeepsTheCountsAndWritesTheirReportAtTheEnd) {
  HalSerialStation station("DXP38", {}, "CollectNumbers=Yes\r\n");
  std::unique_ptr<TTnc> tnc = station.Start();
  for (int report = 0; report < 2; ++report) {
    station.SendBytes(std::string("\x80\x70", 2));
    station.Send({0x8001, 0, 0x805A, 0, 0x801E, 0, 0x8000, 0});
  }
  // One call reads both reports, as neither holds a character to return.
  EXPECT_EQ(tnc->GetChar(), std::nullopt);
  // The report is written on destruction, so the file can be read only after this.
  tnc.reset();
  const std::string report = station.disk.Bytes("DXP38.RPT");
  // The rows run from 1 to 255. The space high level of 0 in each report therefore has no row, and
  // three counters remain.
  EXPECT_TRUE(report.starts_with("Value\tMark Lo Ct\tMark Ct\tSpace Ct\tSpace Hi Ct\r\n1\t2\t0\t0\t0\r\n"));
  EXPECT_NE(report.find("\r\n30\t0\t0\t2\t0\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n90\t0\t2\t0\t0\r\n"), std::string::npos);
  EXPECT_TRUE(report.ends_with("\r\n255\t0\t0\t0\t0\r\n"));
}

// Three counters fill up together; from then on every report sounds the warning for each full one (the
// DXP38's four tones are two bells here), and the counters stay full.
TEST(HalSerial, EveryReportOfAFullCounterSoundsTheWarning) {
  HalSerialStation station("DXP38", {}, "CollectNumbers=Yes\r\n");
  std::unique_ptr<TTnc> tnc = station.Start();
  const std::string report =
      std::string("\x80\x70", 2) + WordBytes({0x8001, 0, 0x805A, 0, 0x801E, 0, 0x8000, 0});
  // 32767 is the largest signed 16-bit value, where the counters stop. Each report is read at
  // once, and filling up makes no sound yet.
  for (int i = 0; i < 32767; ++i) {
    station.SendBytes(report);
    tnc->GetChar();
  }
  EXPECT_EQ(station.terminal.Bells(), 0);
  station.SendBytes(report + report);
  EXPECT_EQ(tnc->GetChar(), std::nullopt);
  // Two reports, three full counters, two bells each: 12.
  EXPECT_EQ(station.terminal.Bells(), 2 * 3 * 2);
  const auto& dxp38 = dynamic_cast<const THalTnc&>(*tnc);
  // Index 1 is the mark column, as 90 is the mark level; it has not gone past its limit.
  EXPECT_EQ(dxp38.Count(1, 90), 32767);
}

}  // namespace
}  // namespace zebu

namespace zebu {
namespace {

TEST(HalSerial, TheSetUpMenuAppliesItsValuesOnCtrlEnterAndNothingOnEsc) {
  HalSerialStation station("DXP38");
  std::unique_ptr<TTnc> tnc = station.Start();
  station.Heard();
  // Queued before Configure(), which then reads the key as the operator's answer.
  station.terminal.Type("\x1b");
  tnc->Configure();
  EXPECT_EQ(station.Heard(), "");

  station.terminal.Type("\n");
  tnc->Configure();
  // The same words as the start-up settings from 805B on; the menu does not send the tones again.
  EXPECT_EQ(station.Heard(), "805B 80D3 80D1 80E4 8000 80E8 8044 80DB 80EB 8000");
  EXPECT_NE(station.terminal.Row(18).find("Ctrl-Enter to continue (Ctrl-J)"), std::string::npos);
  EXPECT_EQ(station.terminal.TextAt({5, 3}, 9), "Polarity\xF1");
  EXPECT_EQ(station.terminal.TextAt({5, 24}, 6), "Normal");
  EXPECT_EQ(station.terminal.TextAt({11, 3}, 13), "        Level");
}

}  // namespace
}  // namespace zebu
