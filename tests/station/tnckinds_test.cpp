#include <random>

#include <gtest/gtest.h>

#include "core/failures.h"
#include "station/tnc/factory.h"
#include "support/tncstation.h"

namespace zebu {
namespace {

// The bytes of a whole run of a unit: start-up, F2 ("CQ" between keying and unkeying), Esc while keyed, exit.
struct Exchange {
  std::string start, message, abort, shut_down;
};

Exchange RunExchange(std::string_view type, SimulatedUnit& unit) {
  TncStation station;
  station.Choose(type, 2, &unit);
  Exchange exchange;
  {
    std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
    UnitPort& port = station.Port(2);
    exchange.start = port.TakeWritten();
    tnc->SetTransmit(true);
    tnc->SendString("CQ");
    tnc->SetTransmit(false);
    for (int i = 0; i < 50; ++i) {
      tnc->GetChar();  // the DSP-232 sends from its queue while it is polled
      station.timer.Advance(Ticks(1));
    }
    exchange.message = port.TakeWritten();
    tnc->SetTransmit(true);
    port.TakeWritten();
    tnc->StopTransmit();
    exchange.abort = port.TakeWritten();
    tnc->SetTransmit(true);
    port.TakeWritten();
  }
  exchange.shut_down = station.serial_ports.Last(station.com_ports.Device(2))->TakeWritten();
  return exchange;
}

struct KindCase {
  std::string_view type;
  std::string_view start;
  std::string_view message;
  std::string_view abort;
  std::string_view shut_down;  // while keyed: the unit is unkeyed first
};

const KindCase kCases[] = {
    {"AMT", "\x1bR",
     "\x01"
     "CQ\x04",
     "\x18\x04", "\x18\x04"},
    {"UTU", "\x03X\x03\rECHO ON\rXMITECHO OFF\rRTTY\rRB 45\rUSOS ON\r",
     "\x03T"
     "CQ\x03"
     "E",
     "\x03"
     "E\x18",
     "\x03"
     "E\x18"},
    {"KAM", "\r\xc0\x51\xc0\rFLOW OFF\rXMITECHO ON\rECHO ON\r\x03USO ON\r\rRTTY\r",
     "\x03T"
     "CQ\x03"
     "E",
     "\x18\x03"
     "E",
     "\x18\x03"
     "E\x03X"},
    {"MFJ-1278", "\r\r\r\r\r\r\r\r\r\r\x03MODE HB,45\rUNSHIFT ON\r\x03\rK\r",
     "\x14"
     "CQ\x12",
     std::string_view("\0\rK\r", 4), std::string_view("\0\rK\r\x03\r", 6)},
    {"PTC-II",
     "\r\x1b"
     "DD\rTERM 1\rAM\rQRTCH 04\rTONES 2\r\x1bTR 0\r\x1bSQUELCH 68\x1bMARK 2125\x1bSPACE 2295\x1b"
     "BAU\r",
     "\x19"
     "CQ\x04",
     "\x1b"
     "DD\r\x1b"
     "BAU\r",
     "\x1b"
     "DD\r\x1b"
     "BAU\r\x1b"
     "DD\r\x1bPT\r"},
    {"PTC-I",
     "\x1b"
     "DD\r\x1bPT\rTERM 1\rAM\r\x1bQRTCH 04\r\x1b"
     "BAU\r\x1bTR 0\r",
     "\x19"
     "CQ\x04",
     "\x1b"
     "DD\r\x1b"
     "BAU\r\x1b"
     "CLR\r",
     "\x1b"
     "DD\r\x1b"
     "BAU\r\x1b"
     "CLR\r\x1b"
     "DD\r\x1bPT\r"},
    {"USER-DEF", "",
     "^T"
     "CQ^R",
     "^R^X", "^R^X"},
};

TEST(CommandSetKinds, SendTheirBytesForStartUpMessageAbortAndShutDown) {
  for (const KindCase& kind : kCases) {
    SCOPED_TRACE(kind.type);
    SilentUnit unit;
    const Exchange exchange = RunExchange(kind.type, unit);
    if (kind.type == "USER-DEF") continue;  // its strings are in the next test
    EXPECT_EQ(exchange.start, kind.start);
    EXPECT_EQ(exchange.message, kind.message);
    EXPECT_EQ(exchange.abort, kind.abort);
    EXPECT_EQ(exchange.shut_down, kind.shut_down);
  }
}

TEST(CommandSetKinds, TheUserDefinedUnitSendsItsOwnStringsWithCaretsTurnedIntoControls) {
  TncStation station;
  station.Choose("user-def", 1, nullptr);
  SilentUnit unit;
  station.serial_ports.Plug("/dev/ttyS0", &unit);
  station.settings.SetString("TX-string", "User-Def", "^C^T");
  station.settings.SetString("RX-string", "User-Def", "^R");
  station.settings.SetString("CLEAR-string", "User-Def", "^X");
  std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
  EXPECT_EQ(tnc->Kind(), TncKind::UserDef);
  UnitPort& port = station.Port(1);
  EXPECT_EQ(port.CrashBytes(), "\x12\x18");
  tnc->SetTransmit(true);
  tnc->SendString("CQ");
  tnc->StopTransmit();
  EXPECT_EQ(port.Written(),
            "\x03\x14"
            "CQ\x12\x18");
}

TEST(AeaKinds, StartInHostModeAndFrameTheirTextAndCommands) {
  for (std::string_view type : {"PK-232", "PK-900", "DSP-232"}) {
    SCOPED_TRACE(type);
    AeaUnit unit({});
    const Exchange exchange = RunExchange(type, unit);
    EXPECT_NE(exchange.start.find("HOST"), std::string::npos);
    EXPECT_NE(exchange.start.find("\x01OHPN\x17"), std::string::npos);
    if (type == "DSP-232") {
      EXPECT_EQ(exchange.message, "\x01OTC\x17\x01OXM\x17\x01 C\x17\x01 Q\x17\x01 \x04\x17");
      EXPECT_EQ(exchange.abort, "\x01OTC\x17\x01ORC\x17");
      EXPECT_EQ(exchange.shut_down,
                "\x01OTC\x17\x01ORC\x17\x01OHON\x17"
                "AWLEN 7\rPARITY 3\rRESTART\r");
    } else {
      EXPECT_EQ(exchange.message, "\x01OTC\x17\x01OXM\x17\x01 CQ\x17\x01 \x04\x17");
      EXPECT_EQ(exchange.abort, "\x01OTC\x17\x01ORC\x17");
      EXPECT_EQ(exchange.shut_down, "\x01OTC\x17\x01ORC\x17\x01OHON\x17");
    }
  }
  AeaUnit unit({});
  const Exchange exchange = RunExchange("AEA Cmd", unit);
  EXPECT_NE(exchange.start.find("EXPERT ON\r\x03"
                                "BA\rRBAUD 45\rRXREV OFF\r"),
            std::string::npos);
  EXPECT_EQ(exchange.message, "\x03X\rCQ\x04");
  EXPECT_EQ(exchange.abort, "\x03TCLEAR\r\x03R\r");
  EXPECT_EQ(exchange.shut_down, "\x03TCLEAR\r\x03R\r");
}

TEST(AeaKinds, TheDsp232SendsTextLongerThanItsQueueWholeAndUnpacksFramesInColour) {
  TncStation station;
  AeaUnit unit({});
  station.Choose("DSP-232", 1, &unit);
  std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
  UnitPort& port = station.Port(1);
  port.TakeWritten();
  const std::string text(3000, 'R');
  tnc->SendString(text);
  std::string sent;
  for (int i = 0; i < 4000 && tnc->NextPoll() != kNever; ++i) {
    station.timer.Advance(Ticks(5));
    tnc->GetChar();
  }
  EXPECT_EQ(port.TakeWritten().size(), 3000u * 4);
  port.Answer(
      "\x01"
      "0AB\x17");
  EXPECT_EQ(tnc->GetChar(), inband::kNormal);
  EXPECT_EQ(tnc->GetChar(), 'A');
  EXPECT_EQ(tnc->GetChar(), 'B');
  EXPECT_EQ(tnc->GetChar(), std::nullopt);
}

TEST(AllKinds, RandomBytesGiveCharactersAndNeverHang) {
  std::mt19937 random(7);
  for (std::string_view type : TncKindNames()) {
    SCOPED_TRACE(type);
    TncStation station;
    AeaUnit unit({});
    station.Choose(type, 1, &unit);
    std::unique_ptr<TTnc> tnc;
    try {
      tnc = CreateTnc(station.Environment());
    } catch (const ProgramExit&) {
      continue;  // a card, which this station does not have
    }
    UnitPort* port = station.serial_ports.Last("/dev/ttyS0");
    // A kind without a serial port, or one that an AEA unit does not answer and that NONE replaced.
    if (!port || tnc->Kind() == TncKind::None) continue;
    for (int burst = 0; burst < 50; ++burst) {
      std::string noise;
      for (int i = 0; i < 200; ++i) noise += static_cast<char>(random());
      port->Answer(noise);
      int taken = 0;
      while (tnc->GetChar() && taken < 100000) ++taken;
      ASSERT_LT(taken, 100000);
    }
    EXPECT_LT(port->Waiting().size(), 8192u) << "noise piles up unread";
  }
}

TEST(Factory, ReportsAPortThatCannotBeOpenedAndFallsBackToNone) {
  TncStation station;
  station.settings.SetString("Type", "TNC1", "KAM");
  station.settings.SetString("ComPort", "TNC1", "3");
  std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
  EXPECT_EQ(tnc->Kind(), TncKind::None);
  EXPECT_NE(station.notices.received.find("/dev/ttyS2: No such file or directory"), std::string::npos);
}

TEST(Factory, AKindThatNeedsAPortHasNoneWithoutOne) {
  TncStation station;
  station.settings.SetString("Type", "TNC1", "KAM");
  std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
  EXPECT_EQ(tnc->Kind(), TncKind::None);
  EXPECT_EQ(
      station.notices.received,
      "\rTnc: The KAM requires a comport to be identified.\rTnc: yet no comport identified in the ZEBU.INI "
      "file.  The TNC\rTnc: selection has been changed to \"None\".");
  tnc->SendString("CQ");
  EXPECT_EQ(tnc->GetChar(), std::nullopt);
  EXPECT_NE(station.notices.received.find("CQ"), std::string::npos);
}

TEST(Tnc, SettingsPairsAndNames) {
  TncStation station;
  std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
  for (auto [wpm, baud] : {std::pair{60, 45}, {66, 50}, {80, 60}, {100, 74}, {200, 150}}) {
    tnc->SetSpeedWpm(wpm);
    EXPECT_EQ(tnc->GetBaudRate(), baud);
  }
  tnc->SetUsos(false);
  EXPECT_NE(station.disk.Bytes("ZEBU.INI").find("Usos=No \r\n"), std::string::npos);
  EXPECT_FALSE(tnc->GetUsos());
  EXPECT_EQ(tnc->GetMode(), "RTTY");
  EXPECT_EQ(TncKindOf("aea cmd"), 0);
  EXPECT_EQ(TncKindOf("XYZ"), 18);
  EXPECT_EQ(TncKindNames().size(), 19u);
}

}  // namespace
}  // namespace zebu
