// Built loggers with a modem on a pseudo-terminal: a call comes off the air, is caught and taken, the
// exchange goes out and the contact is logged; the transmitter is unkeyed however the logger ends.
#include <signal.h>

#include <iostream>
#include <random>

#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/ptyunits.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 15s;

StationFolder ModemStation(const std::string& name, const std::string& type, const PtyUnit& unit,
                           const std::string& more = "") {
  StationFolder folder(name);
  folder.Put("ZEBU.INI", "[Profile]\r\nCall=W9XYZ\r\nQth=IL\r\nAge=44\r\n[TNC1]\r\nType=" + type +
                             "\r\nComPort=1\r\n[COM1]\r\nDevice=" + unit.Device() + "\r\nBaudRate=9600\r\n" +
                             more);
  return folder;
}

void Dump(const TmuxSession& session) {
  for (const std::string& row : session.Screen()) std::cerr << row << "\n";
}

// Logs K1ZZ in MA and leaves the logger, which must still take both.
void LogAContactAndLeave(TmuxSession& zebu) {
  zebu.Type("K1ZZ");
  zebu.Send({"Tab"});
  zebu.Type("MA");
  zebu.Send({"End"});
  EXPECT_TRUE(zebu.WaitFor("K1ZZ         MA", kLimit)) << (Dump(zebu), "");
  zebu.Send({"M-q"});
  ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?", kLimit)) << (Dump(zebu), "");
  zebu.Send({"y"});
  EXPECT_EQ(zebu.WaitForExit(10s), 0);
}

struct ModemCase {
  const char* type;
  std::unique_ptr<UnitBehaviour> (*behaviour)();
  const char* shut_down;  // what the unit hears last
};

const ModemCase kModems[] = {
    {"KAM", KamBehaviour, "\x03X"},
    {"PK-232", Pk232Behaviour, "\x01OHON\x17"},
    {"DXP38", Dxp38Behaviour, "\x80\x4d\x80\x41"},  // the level reports off
};

TEST(ModemStory, ACallIsCaughtTakenAnsweredAndLogged) {
  for (const ModemCase& modem : kModems) {
    SCOPED_TRACE(modem.type);
    PtyUnit unit(modem.behaviour());
    const StationFolder folder = ModemStation(std::string("story-") + modem.type, modem.type, unit);
    TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW STORY");
    ASSERT_TRUE(zebu.WaitFor("Ready", 30s)) << (Dump(zebu), "");

    unit.Receive("CQ DE W1AW W1AW\r");
    ASSERT_TRUE(zebu.WaitFor("CQ DE W1AW W1AW", kLimit)) << (Dump(zebu), "");
    zebu.Send({"Home"});
    zebu.Send({"Tab"});
    zebu.Type("CT");
    zebu.Send({"F2"});
    EXPECT_TRUE(unit.WaitOnAir("W1AW 599 IL IL DE W9XYZ K", kLimit)) << unit.Heard();
    EXPECT_TRUE(unit.WaitKeyed(false, kLimit));
    zebu.Send({"End"});
    EXPECT_TRUE(zebu.WaitFor("W1AW         CT  0000 59 0001", kLimit)) << (Dump(zebu), "");

    zebu.Send({"M-q"});
    ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?", kLimit));
    zebu.Send({"y"});
    EXPECT_EQ(zebu.WaitForExit(), 0);
    EXPECT_TRUE(unit.Heard().ends_with(modem.shut_down)) << unit.Heard();
  }
}

// Alt-L and Alt-F put the unit into letters and figures from the main screen.
TEST(ModemStory, AltLAndAltFForceLettersAndFigures) {
  PtyUnit unit(KamBehaviour());
  const StationFolder folder = ModemStation("shift-KAM", "KAM", unit);
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW SHIFT");
  ASSERT_TRUE(zebu.WaitFor("Ready", 30s)) << (Dump(zebu), "");
  zebu.Send({"M-l"});
  EXPECT_TRUE(unit.WaitHeard("\x0c", kLimit)) << unit.Heard();
  zebu.Send({"M-f"});
  EXPECT_TRUE(unit.WaitHeard("\x0c\x0e", kLimit)) << unit.Heard();
}

// The operator keys the transmitter with Alt-K and types live; the logger is then ended by a signal.
TEST(ModemStory, AHangUpOrTerminateUnkeysTheTransmitter) {
  for (int signal_number : {SIGTERM, SIGHUP}) {
    for (const ModemCase& modem : kModems) {
      SCOPED_TRACE(std::string(modem.type) + " signal " + std::to_string(signal_number));
      PtyUnit unit(modem.behaviour());
      const StationFolder folder = ModemStation(std::string("signal-") + modem.type, modem.type, unit);
      TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW SIGNAL");
      ASSERT_TRUE(zebu.WaitFor("Ready", 30s)) << (Dump(zebu), "");
      zebu.Send({"F1"});  // a CQ, to have the unit back in receive after a message
      ASSERT_TRUE(unit.WaitOnAir("CQ ARRL RU DE W9XYZ", kLimit)) << unit.Heard();
      ASSERT_TRUE(unit.WaitKeyed(false, kLimit));
      zebu.Send({"M-k"});
      ASSERT_TRUE(unit.WaitKeyed(true, kLimit)) << unit.Heard();
      zebu.Type("TEST");
      ASSERT_TRUE(unit.WaitOnAir("TEST", kLimit)) << unit.Heard();

      const std::optional<int> pid = zebu.ProgramPid("zebu");
      ASSERT_TRUE(pid);
      kill(*pid, signal_number);
      EXPECT_TRUE(unit.WaitKeyed(false, kLimit)) << unit.Heard();
      EXPECT_TRUE(unit.WaitHeard(modem.shut_down, kLimit)) << unit.Heard();
      EXPECT_TRUE(zebu.WaitForExit().has_value());
    }
  }
}

// A long CQ under way from the DSP-232, which sends it from its own queue with the unkey queued behind it,
// when the logger ends by each of its ways out, or when the work sheet puts another kind in its place. The
// unit hears the abort and the unkey before its shut-down, and nothing of the message after them.
TEST(ModemStory, EveryWayOutStopsALongMessageBeforeTheShutDown) {
  enum class Way { AltQ, Terminate, HangUp, FatalStop, NewKind };
  const struct {
    Way way;
    const char* name;
  } ways[] = {{Way::AltQ, "Alt-Q"},
              {Way::Terminate, "SIGTERM"},
              {Way::HangUp, "SIGHUP"},
              {Way::FatalStop, "a full log"},
              {Way::NewKind, "a new kind"}};
  constexpr std::string_view kCq = "CQ ARRL RU DE W9XYZ W9XYZ CQ";
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    PtyUnit unit(Pk232Behaviour());
    StationFolder folder(std::string("wayout-") + std::to_string(static_cast<int>(way.way)));
    // Half a second a character, and a log that holds one contact.
    folder.Put("ZEBU.INI",
               "[Profile]\r\nCall=W9XYZ\r\nQth=IL\r\nAge=44\r\nMaxQsos=1\r\n[TNC1]\r\n"
               "Type=DSP-232\r\nComPort=1\r\nTxDelayTics=9\r\n[COM1]\r\nDevice=" +
                   unit.Device() + "\r\nBaudRate=9600\r\n");
    TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW WAYOUT");
    ASSERT_TRUE(zebu.WaitFor("Ready", 30s)) << (Dump(zebu), "");
    zebu.Send({"F1"});
    ASSERT_TRUE(unit.WaitOnAir("CQ ARRL", kLimit)) << unit.Heard();
    switch (way.way) {
      case Way::AltQ:
        zebu.Send({"M-q"});
        ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?", kLimit));
        zebu.Send({"y"});
        break;
      case Way::Terminate:
      case Way::HangUp: {
        const std::optional<int> pid = zebu.ProgramPid("zebu");
        ASSERT_TRUE(pid);
        kill(*pid, way.way == Way::Terminate ? SIGTERM : SIGHUP);
        break;
      }
      case Way::FatalStop:
        zebu.Type("K1ZZ");
        zebu.Send({"Tab"});
        zebu.Type("MA");
        zebu.Send({"End"});
        break;
      case Way::NewKind:
        zebu.Send({"M-i"});
        ASSERT_TRUE(zebu.WaitFor("Work Sheet", kLimit)) << (Dump(zebu), "");
        zebu.Send({"BTab"});  // the last field, the modem
        zebu.Type("\x1bOm");  // the grey "-" as a keypad sends it: one kind back
        ASSERT_TRUE(zebu.WaitFor("BAUDOT-DRV", kLimit)) << (Dump(zebu), "");
        zebu.Send({"C-j"});
        break;
    }
    ASSERT_TRUE(unit.WaitHeard("\x01OHON\x17", kLimit)) << unit.Heard();
    EXPECT_FALSE(unit.Keyed());
    const std::string heard = unit.Heard();
    const size_t keyed = heard.rfind("\x01OXM\x17");
    const size_t stop = heard.find("\x01OTC\x17\x01ORC\x17", keyed);
    const size_t shut_down = heard.find("\x01OHON\x17", keyed);
    ASSERT_NE(keyed, std::string::npos) << heard;
    EXPECT_LT(stop, shut_down) << heard;
    EXPECT_EQ(heard.find("\x01 ", stop), std::string::npos) << heard;  // no more of the message
    EXPECT_LT(unit.OnAir().size(), kCq.size()) << unit.OnAir();        // it was still under way
    if (way.way == Way::NewKind) {
      zebu.Send({"M-q"});
      ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?", kLimit)) << (Dump(zebu), "");
      zebu.Send({"y"});
    }
    const std::optional<int> code = zebu.WaitForExit();
    ASSERT_TRUE(code.has_value());
    if (way.way == Way::FatalStop) {
      EXPECT_EQ(*code, 1);
    }
  }
}

// Line noise: every byte value, in bursts, on the line from the unit. The logger shows only glyphs (the
// terminal would show anything else as a change of its own state), keeps answering and logs a contact.
TEST(ModemStory, RandomBytesIntoEveryKindsReceiverLeaveALoggerThatLogs) {
  for (const char* type : {"AEA Cmd", "AMT", "BAUDOT-DRV", "DSP-232", "QX4ZP", "KAM", "MFJ-1278", "PTC-I",
                           "PTC-II", "PK-232", "PK-900", "USER-DEF", "UTU"}) {
    SCOPED_TRACE(type);
    // The AEA kinds start only with a unit that answers; the noise comes once they run.
    const bool aea = std::string(type).starts_with("PK") || std::string(type) == "DSP-232";
    PtyUnit unit(aea ? Pk232Behaviour() : KamBehaviour());
    const StationFolder folder = ModemStation(std::string("noise-") + type, type, unit);
    TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW NOISE");
    ASSERT_TRUE(zebu.WaitFor("Ready", 30s)) << (Dump(zebu), "");
    std::mt19937 random(std::hash<std::string>{}(type));
    for (int burst = 0; burst < 20; ++burst) {
      std::string noise;
      for (int i = 0; i < 500; ++i) noise += static_cast<char>(random() % 256);
      unit.Inject(noise);
    }
    std::this_thread::sleep_for(500ms);
    zebu.Send({"M-w"});  // wipe the entry, whatever the noise left in it
    LogAContactAndLeave(zebu);
  }
}

// A unit that never answers: the start-up gives up by itself or at Esc, and the logger logs.
TEST(ModemStory, ASilentUnitLeavesALoggerThatLogs) {
  for (const char* type : {"KAM", "PK-232", "AEA Cmd", "DSP-232", "PK-900", "MFJ-1278"}) {
    SCOPED_TRACE(type);
    PtyUnit unit(SilentBehaviour());
    const StationFolder folder = ModemStation(std::string("silent-") + type, type, unit);
    TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW SILENT");
    // Esc leaves a long wait at once; it is pressed a few times, as an operator would.
    for (int i = 0; i < 5 && !zebu.WaitFor("Ready", 1s); ++i) zebu.Send({"Escape"});
    ASSERT_TRUE(zebu.WaitFor("Ready", 60s)) << (Dump(zebu), "");
    LogAContactAndLeave(zebu);
  }
}

// Under -NOW the start-up sheet counts as accepted: Esc on a later one cancels it and the logger runs on.
// A kind changed on the sheet shuts the old unit down and starts the new one at once.
TEST(ModemStory, TheWorkSheetChangesTheKindAndEscOnlyCancels) {
  PtyUnit unit(KamBehaviour());
  const StationFolder folder = ModemStation("sheet", "KAM", unit);
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW SHEET");
  ASSERT_TRUE(zebu.WaitFor("Ready", 30s)) << (Dump(zebu), "");
  zebu.Send({"M-i"});
  ASSERT_TRUE(zebu.WaitFor("Work Sheet", kLimit)) << (Dump(zebu), "");
  zebu.Send({"Escape"});
  EXPECT_TRUE(zebu.WaitFor("<esc> Pressed, changes cancelled", kLimit)) << (Dump(zebu), "");
  EXPECT_FALSE(zebu.WaitForExit(300ms).has_value());

  zebu.Send({"M-i"});
  ASSERT_TRUE(zebu.WaitFor("Work Sheet", kLimit));
  zebu.Send({"BTab"});  // the last field, the modem
  zebu.Type("\x1bOk");  // the grey "+" as a keypad sends it: one kind on
  ASSERT_TRUE(zebu.WaitFor("MFJ-1278", kLimit)) << (Dump(zebu), "");
  zebu.Send({"C-j"});
  EXPECT_TRUE(unit.WaitHeard("\x03X", kLimit)) << unit.Heard();        // the KAM's shut-down
  EXPECT_TRUE(unit.WaitHeard("\x03MODE HB,45", 10s)) << unit.Heard();  // the MFJ-1278's start-up
  zebu.Send({"M-q"});
  ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?", 10s)) << (Dump(zebu), "");
  zebu.Send({"y"});
  EXPECT_EQ(zebu.WaitForExit(10s), 0);
}

// A unit chosen on the work sheet while the logger runs is the one that every sender uses from then on: the
// function keys, the automatic CQ, SENDFILE and the QTC screen. The old one was NONE, which has no port, so
// whatever the line hears comes from the new unit.
TEST(ModemStory, EverySenderGoesThroughTheUnitChosenOnTheWorkSheet) {
  PtyUnit unit(KamBehaviour());
  const StationFolder folder =
      ModemStation("replaced", "NONE", unit, "[CURRENT]\r\nContest=WAEDC RTTY Contest\r\n");
  folder.Put("CQ.TXT", "CQ FROM A FILE\r\n");
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW WAE");
  ASSERT_TRUE(zebu.WaitFor("Ready", 30s)) << (Dump(zebu), "");
  for (const char* call : {"DL1ABC", "G3XYZ"}) {
    zebu.Type(call);
    zebu.Send({"Tab"});
    zebu.Type("7");
    zebu.Send({"End"});
    ASSERT_TRUE(zebu.WaitFor(std::string(call) + " ", kLimit)) << (Dump(zebu), "");
  }

  zebu.Send({"M-i"});
  ASSERT_TRUE(zebu.WaitFor("Work Sheet", kLimit)) << (Dump(zebu), "");
  zebu.Send({"BTab"});    // the last field, the modem
  zebu.Type("++++++++");  // NONE, then round to the eighth kind
  ASSERT_TRUE(zebu.WaitFor("KAM", kLimit)) << (Dump(zebu), "");
  zebu.Send({"C-j"});
  ASSERT_TRUE(unit.WaitHeard("ECHO ON\r", kLimit)) << unit.Heard();  // the KAM's start-up

  zebu.Send({"F1"});
  EXPECT_TRUE(unit.WaitOnAir("CQ WAE DE W9XYZ W9XYZ CQ", kLimit)) << unit.Heard();
  EXPECT_TRUE(unit.WaitKeyed(false, kLimit));

  zebu.Type("RPT 5 2");  // F5 every two seconds
  zebu.Send({"Tab"});
  EXPECT_TRUE(unit.WaitOnAir("QRV QTC? DE W9XYZ K", kLimit)) << unit.Heard();
  zebu.Send({"M-w"});  // any command stops it
  EXPECT_TRUE(unit.WaitKeyed(false, kLimit));

  zebu.Type("SENDFILE");
  zebu.Send({"Tab"});
  ASSERT_TRUE(zebu.WaitFor("File to send:", kLimit)) << (Dump(zebu), "");
  zebu.Type("CQ.TXT");
  zebu.Send({"Enter"});
  EXPECT_TRUE(unit.WaitOnAir("CQ FROM A FILE\r", kLimit)) << unit.Heard();
  EXPECT_TRUE(unit.WaitKeyed(false, kLimit));

  zebu.Type("DK0XX");
  zebu.Send({"C-s"});
  ASSERT_TRUE(zebu.WaitFor("Send QTC Data", kLimit)) << (Dump(zebu), "");
  zebu.Send({"F1"});
  EXPECT_TRUE(unit.WaitOnAir("DL1ABC", kLimit)) << unit.Heard();
  EXPECT_TRUE(unit.WaitKeyed(false, kLimit));
  zebu.Send({"C-j"});
  EXPECT_TRUE(zebu.WaitFor("QTC sent data saved to disk.", kLimit)) << (Dump(zebu), "");

  zebu.Send({"M-q"});
  ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?", kLimit)) << (Dump(zebu), "");
  zebu.Send({"y"});
  EXPECT_EQ(zebu.WaitForExit(10s), 0);
}

// Esc takes the station off the air in keyboard transmit and in talk mode, where the operator has keyed the
// unit by its own command; the unit never hears it as a character.
TEST(ModemStory, EscUnkeysInKeyboardTransmitAndInTalkMode) {
  PtyUnit unit(KamBehaviour());
  const StationFolder folder = ModemStation("escape", "KAM", unit);
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW ESCAPE");
  ASSERT_TRUE(zebu.WaitFor("Ready", 30s)) << (Dump(zebu), "");

  zebu.Send({"M-k"});
  ASSERT_TRUE(unit.WaitKeyed(true, kLimit)) << unit.Heard();
  zebu.Type("TEST");
  ASSERT_TRUE(unit.WaitOnAir("TEST", kLimit)) << unit.Heard();
  zebu.Send({"Escape"});
  EXPECT_TRUE(unit.WaitKeyed(false, kLimit)) << unit.Heard();
  EXPECT_TRUE(zebu.WaitFor("╡W╞", kLimit)) << (Dump(zebu), "");  // the key bar is back from "Kbd"

  zebu.Send({"M-t"});
  ASSERT_TRUE(unit.WaitHeard("\x03X", kLimit)) << unit.Heard();  // into the KAM's command interpreter
  zebu.Send({"C-c"});
  zebu.Type("T");
  ASSERT_TRUE(unit.WaitKeyed(true, kLimit)) << unit.Heard();
  zebu.Send({"Escape"});
  EXPECT_TRUE(unit.WaitKeyed(false, kLimit)) << unit.Heard();
  zebu.Send({"M-t"});

  zebu.Send({"M-q"});
  ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?", kLimit)) << (Dump(zebu), "");
  zebu.Send({"y"});
  EXPECT_EQ(zebu.WaitForExit(10s), 0);
  EXPECT_EQ(unit.Heard().find('\x1b'), std::string::npos) << unit.Heard();
}

// A card that is not there ends the program; the reason stays on the restored terminal.
TEST(ModemStory, AMissingCardEndsTheLoggerWithItsReasonReadable) {
  for (const char* type : {"P38", "PCI-4000", "PCI-3000"}) {
    SCOPED_TRACE(type);
    PtyUnit unit(SilentBehaviour());
    const StationFolder folder = ModemStation(std::string("card-") + type, type, unit);
    TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW CARD");
    EXPECT_EQ(zebu.WaitForExit(60s), 1) << (Dump(zebu), "");
    bool named = false;
    for (const std::string& row : zebu.Screen()) named = named || row.find(type) != std::string::npos;
    EXPECT_TRUE(named) << (Dump(zebu), "");
  }
}

// The call queue's F10 logs the contact being typed and calls the next station: each contest's default text
// thanks the one just logged and sends the next one the exchange, as F2 would.
class CallQueueF10 : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(CallQueueF10, ThanksTheLastStationAndSendsTheNextOneTheExchange) {
  const auto [contest, id] = GetParam();
  PtyUnit unit(KamBehaviour());
  const StationFolder folder = ModemStation(std::string("queue-") + id, "KAM", unit,
                                            "[CURRENT]\r\nContest=" + std::string(contest) + "\r\n");
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW -NOADVICE QUEUE");
  ASSERT_TRUE(zebu.WaitFor("Ready", 30s)) << (Dump(zebu), "");
  zebu.Type("W1AW");
  unit.Receive("DE K2AA K2AA\r");
  ASSERT_TRUE(zebu.WaitFor("DE K2AA K2AA", kLimit)) << (Dump(zebu), "");
  zebu.Send({"M-c"});
  ASSERT_TRUE(zebu.WaitFor(" 1 : K2AA", kLimit)) << (Dump(zebu), "");
  zebu.Send({"F10"});
  ASSERT_TRUE(unit.WaitOnAir("W1AW TU K2AA ", kLimit)) << unit.OnAir();
  ASSERT_TRUE(unit.WaitKeyed(false, kLimit));
  const std::string thanks = unit.OnAir();
  EXPECT_TRUE(zebu.WaitFor(" W1AW ", kLimit)) << (Dump(zebu), "");  // logged, in the rows below

  zebu.Send({"F2"});
  ASSERT_TRUE(unit.WaitOnAir(thanks + "K2AA", kLimit)) << unit.OnAir();
  ASSERT_TRUE(unit.WaitKeyed(false, kLimit));
  // The same exchange, serial included; the time of day it sends may have moved on to the next minute.
  const auto minutes_out = [](std::string text) {
    for (size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
      if (colon >= 2 && colon + 2 < text.size()) text.replace(colon - 2, 5, "hh:mm");
    }
    return text;
  };
  EXPECT_EQ(minutes_out(thanks), minutes_out("W1AW TU " + unit.OnAir().substr(thanks.size())));
}

INSTANTIATE_TEST_SUITE_P(
    EveryContest, CallQueueF10,
    ::testing::Values(std::pair{"ARRL RTTY Roundup", "ARRL"}, std::pair{"CQ WW RTTY Contest", "CQWW"},
                      std::pair{"BARTG RTTY Contest", "BART"}, std::pair{"DX-Pedition Mode", "DXPD"},
                      std::pair{"SARTG Worldwide", "SART"}, std::pair{"JARTS WW RTTY", "JART"},
                      std::pair{"CQ/RJ WW RTTY WPX", "WPXC"}, std::pair{"VOLTA RTTY DX", "VOLT"},
                      std::pair{"WAEDC RTTY Contest", "WAED"}, std::pair{"NA QSO Party", "NAQP"},
                      std::pair{"ANARTS WW Digital", "ANAR"}, std::pair{"EAWW RTTY Contest", "EAWW"},
                      std::pair{"SP-DX RTTY Contest", "SPDX"}, std::pair{"ARI International", "ARII"},
                      std::pair{"Russian RTTY WW", "RRWW"}, std::pair{"TARA Sprint", "TARA"},
                      std::pair{"Internet Sprint", "SPRI"}, std::pair{"ARRL Field Day", "ARFD"},
                      std::pair{"High Speed Sprint", "HSSC"}, std::pair{"SCC RTTY Champions", "SCCC"},
                      std::pair{"BARTG RTTY Sprint", "BSPR"}),
    [](const auto& contest) { return std::string(contest.param.second); });

}  // namespace
}  // namespace zebu
