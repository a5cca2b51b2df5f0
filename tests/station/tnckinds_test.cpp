#include <random>
#include <utility>
#include <vector>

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
     "DD\rTERM 1\rAM\rQRTCH 04\rTONES 2\r\x1bTR 0\r\x1bSQUELCH 68\r\x1bMARK 2125\r\x1bSPACE 2295\r\x1b"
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
  EXPECT_EQ(port.TakeWritten(),
            "\x03\x14"
            "CQ\x12\x18");
  // A long message handed over, and the program leaves: unkeyed and cleared once more.
  tnc->SetTransmit(true);
  tnc->SendString(std::string(300, 'R'));
  tnc->SetTransmit(false);
  port.TakeWritten();
  tnc.reset();
  EXPECT_EQ(station.serial_ports.Last("/dev/ttyS0")->Written(), "\x12\x18");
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
  // Its settings go as commands under ^C, as a unit left in converse mode would send them as text.
  EXPECT_NE(exchange.start.find("EXPERT ON\r\x03"
                                "BA\rRBAUD 45\r\x03RXREV OFF\rTXREV OFF\rECHO ON\rEAS ON\r\x03USOS ON\r"),
            std::string::npos)
      << exchange.start;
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

// The ways out of the program, as a unit sees them: the kind's destructor runs either after the message was
// handed over (Alt-Q, a fatal stop, a new kind on the work sheet, a signal while idle), or with the end asked
// for while the message still goes out (a hang-up or SIGTERM in the middle of it), in which case the waits
// return at once and the console's unkey never comes.
enum class WayOut { AfterTheMessage, EndAskedDuringIt };

// Every serial kind that keys a transmitter: what it puts on the line once a long message has been started
// and the program leaves. The abort and the unkey come first, then the shut-down, and nothing of the message.
TEST(AllKinds, LeavingDuringALongMessageStopsTheUnitBeforeShuttingItDown) {
  // The command-set kinds end as they end when keyed; USER-DEF has no strings here.
  std::vector<std::pair<std::string_view, std::string_view>> cases;
  for (const KindCase& kind : kCases)
    if (kind.type != "USER-DEF") cases.emplace_back(kind.type, kind.shut_down);
  const std::string_view host_stop = "\x01OTC\x17\x01ORC\x17\x01OHON\x17";
  cases.insert(cases.end(), {{"AEA Cmd", "\x03TCLEAR\r\x03R\r"},
                             {"PK-232", host_stop},
                             {"PK-900", host_stop},
                             {"DSP-232",
                              "\x01OTC\x17\x01ORC\x17\x01OHON\x17"
                              "AWLEN 7\rPARITY 3\rRESTART\r"},
                             {"QX4ZP", "\x1b"}});
  const std::string message(300, 'R');
  for (const auto& [type, stop_then_shut_down] : cases) {
    for (WayOut way : {WayOut::AfterTheMessage, WayOut::EndAskedDuringIt}) {
      SCOPED_TRACE(std::string(type) + (way == WayOut::AfterTheMessage ? " after" : " during"));
      TncStation station;
      AeaUnit unit({});
      const int com_port = type == "QX4ZP" ? 8 : 1;
      station.Choose(type, com_port, &unit);
      std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
      ASSERT_NE(tnc->Kind(), TncKind::None);
      UnitPort& port = station.Port(com_port);
      port.TakeWritten();
      if (way == WayOut::EndAskedDuringIt) station.terminal.RequestEnd();
      try {
        tnc->SetTransmit(true);
        tnc->SendString(message);
        tnc->SetTransmit(false);
      } catch (const EndRequest&) {
        // As the console's wait after the message throws it.
      }
      for (int i = 0; i < 10; ++i) {
        tnc->GetChar();  // the DSP-232 sends a little of its queue
        station.timer.Advance(Ticks(5));
      }
      const std::string sent = port.TakeWritten();
      tnc.reset();
      const std::string last = station.serial_ports.Last(station.com_ports.Device(com_port))->TakeWritten();
      EXPECT_EQ(last, stop_then_shut_down) << "before: " << sent;
      EXPECT_NE(sent.find('R'), std::string::npos);  // the message had begun
    }
  }
}

// The unit puts a DLE before each SOH, DLE and ETB of the text; a frame ends only at an ETB without one.
TEST(AeaKinds, EscapedBytesInAReceivedFrameArriveAsThemselves) {
  for (std::string_view type : {"PK-232", "DSP-232"}) {
    SCOPED_TRACE(type);
    TncStation station;
    AeaUnit unit({});
    station.Choose(type, 1, &unit);
    std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
    const char rx_type = type == "PK-232" ? '?' : '0';
    station.Port(1).Answer(std::string("\x01") + rx_type + "A\x10\x17" + "B\x10\x01" + "C\x10\x10" + "D\x17");
    std::string received;
    while (const std::optional<char> ch = tnc->GetChar()) received += *ch;
    const std::string text =
        "A\x17"
        "B\x01"
        "C\x10"
        "D";
    EXPECT_EQ(received, type == "PK-232" ? text : inband::kNormal + text);
  }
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

// Esc ends keyboard transmit: the station is unkeyed, and the receive window is back in the normal colour
// for whatever comes in next.
TEST(Tnc, StoppingKeyboardTransmitUnkeysAndTurnsTheReceivedColourBack) {
  for (const std::string_view type : {"NONE", "KAM"}) {
    SCOPED_TRACE(type);
    TncStation station;
    SilentUnit unit;
    station.Choose(type, type == "NONE" ? 0 : 1, &unit);
    std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
    tnc->ToggleTransmit();
    tnc->SendString("TEST");
    ASSERT_TRUE(tnc->Keyed());
    tnc->StopTransmit();
    EXPECT_FALSE(tnc->Keyed());
    EXPECT_FALSE(tnc->Transmitting());
    ASSERT_FALSE(station.notices.received.empty());
    EXPECT_EQ(station.notices.received.back(), inband::kNormal);
  }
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
