/*
 * Checks how message texts are filled in from the contact, the station settings and the clock, and
 * what then goes to the transmitter. Expand replaces tags in a text alone, while Send takes a
 * whole function-key buffer through the sender and returns what the fake device received. Sending
 * can also change the contact in row0, by giving it a serial number or a sent time, so a second
 * Send in a test depends on the first. The last tests cover sending a text file and stepping the
 * band.
 */
#include "console/macros.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stationfixture.h"

namespace zebu {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;

struct MacroFixture : StationFixture {
  TSerialNumbers serials;
  TSettingsFile friends{files, "FRIEND.INI"};
  TQsoRecord last;
  std::vector<int> serials_told;
  // last_qso reads last when it is called, so a test can still fill that contact after the sender
  // is built.
  TMessageSender sender{{.settings = settings,
                         .clock = clock,
                         .serials = serials,
                         .tnc = Device(),
                         .ui = ui,
                         .notices = notices,
                         .dupes = &contest.dupes,
                         .friends = &friends,
                         .last_qso = [this] { return last; },
                         .qso_count = [] { return 7; },
                         .serial_taken = [this](Band, int serial) { serials_told.push_back(serial); },
                         .keys = terminal.Keys(ui.GetScreen())}};

  // The clock says 14:05 on 7 March 2026 and the contact 13:07 on 25 December 1999, so a tag that
  // took the wrong time would show. RecdExtra holds seconds of the day here: 9 * 3600 + 30 * 60
  // comes out as 0930.
  MacroFixture() {
    timer.SetHostUtc(sys_days{2026y / 3 / 7} + 14h + 5min);
    row0.Call = "K1ABC";
    row0.Date = DayNumberOf(1999y / 12 / 25);
    row0.Time = TimeOfDay(13 * 3600 + 7 * 60);
    row0.Band = Band::M15;
    row0.RecdQth = "CT";
    row0.RecdSerial = 7;
    row0.RecdZone = 5;
    // Only two digits are stored; the tag adds the last one and gives 579.
    row0.RecdRs = 57;
    row0.RecdExtra = 9 * 3600 + 30 * 60;
    row0.SentTime = TimeOfDay(23 * 3600 + 59 * 60);
  }
  std::string Expand(std::string text, size_t limit = 150) {
    sender.ExpandMacros(text, limit, row0);
    return text;
  }
  std::string Send(int code) {
    // Cleared first, so the result is this buffer alone. The square brackets in it mark where the
    // transmitter is keyed and released.
    tnc.sent.clear();
    sender.SendBuffer(code, row0);
    return tnc.sent;
  }
};

TEST(MacroTags, GiveTheContactTheStationAndTheTime) {
  MacroFixture station;
  station.Set("PROFILE", "Call", " W9XYZ ");
  station.Set("PROFILE", "Qth", "IL");
  station.Set("PROFILE", "CQZone", "4");
  station.Set("PROFILE", "Age", "55");
  station.Set("PROFILE", "DateMask", "DDMMYY");
  station.last.Call = "N2XX";
  station.last.SentQth = "IL";
  station.last.SentSerial = 12;
  station.last.SentZone = 4;
  station.last.SentRs = 58;
  station.last.SentTime = TimeOfDay(3600 + 2 * 60);
  station.last.RecdQth = "NY";
  station.contest.Work("K1ABC", Band::M15);  // at 01:00
  // The section is the tag's name and the key is the call. The TU tag has no entry for K1ABC and
  // becomes empty, which leaves two blanks before the next call.
  station.friends.SetString("K1ABC", "HI", "HI JOE");
  const std::pair<const char*, const char*> cases[] = {
      {"<1> <2> <9>", "K1ABC CT CT"},
      {"<3> <4> <5> <6>", "0930 007 05 579"},
      {"<7>|<7A>|<7B>|<7C>|<7D>|<7E>", "25Dec.1999|99/12/25|12/25/99|1999.XII.25|1999.Dec.25|Saturday"},
      {"<8A> <8B> <13>", "13:07Z 13:07 2359"},
      {"<11>/<12>/<15>/<16>/<19>", "W9XYZ/IL/4/599/55"},
      {"<20A>|<20C>|<20E>|<21A>|<21B>", "26/03/07|2026.III.7|Saturday|14:05Z|14:05"},
      {"<22A>m <22B>MHz", "15m 21MHz"},
      {"<23A> <23B>", "01:00Z 01:00"},
      {"<31> <32> <33> <34> <35> <36> <39>", "N2XX IL 0102 012 04 589 NY"},
      {"A<CR>B<SP>C", "A\rB C"},
      {"<HI> <TU> <1> <1>", "HI JOE  K1ABC K1ABC"},
      {"<99> <BT>", "<99> <BT>"},
  };
  for (const auto& [text, expanded] : cases) EXPECT_EQ(station.Expand(text), expanded) << text;
}

TEST(MacroTags, AValueIsNeverExpandedAgain) {
  MacroFixture station;
  station.row0.Call = "<1>";
  station.friends.SetString("<1>", "HI", "<HI><TU><2>");
  // The call and the friend text both contain tags, which must stay as text: searching replaced
  // text again would turn the first tag into itself without end.
  EXPECT_EQ(station.Expand("<1> <HI>"), "<1> <HI><TU><2>");
}

TEST(MacroTags, ATagWhoseObjectIsMissingStays) {
  StationFixture base;
  TSerialNumbers serials;
  // Neither dupes nor friends are given, so the tags that need them stay. A friend file that
  // merely lacks the call gives an empty text instead.
  TMessageSender sender{{.settings = base.settings,
                         .clock = base.clock,
                         .serials = serials,
                         .tnc = base.Device(),
                         .ui = base.ui,
                         .notices = base.notices}};
  std::string text = "<23A> <HI> <TU> <1>";
  base.row0.Call = "K1ABC";
  sender.ExpandMacros(text, 150, base.row0);
  EXPECT_EQ(text, "<23A> <HI> <TU> K1ABC");
}

TEST(MacroTags, StopReplacingOnceTheTextHasReachedItsLimit) {
  MacroFixture station;
  station.friends.SetString("K1ABC", "HI", std::string(149, 'x'));
  // <1> and <HI> come before <TU> in the table: once <HI> is replaced the text is too long for <TU>.
  EXPECT_EQ(station.Expand("<TU><1><HI>"), "<TU>K1ABC" + std::string(149, 'x'));
  // Nothing grows past 255.
  station.friends.SetString("K1ABC", "TU", std::string(200, 'y'));
  // The first replacement gives 200 + 4 = 204 characters, still under 250, so the second is made
  // too and its 400 are cut to 255.
  EXPECT_EQ(station.Expand("<TU><TU>", 250).size(), 255u);
}

TEST(MessageBuffers, TakeTheSerialOnceAndSendTheOneTheContactHas) {
  MacroFixture station;
  station.Set("FKEYS", "F2", "<1> 599 <14> <14>");
  // The first tag takes a number and the second repeats it, since the contact then has one in
  // SentSerial.
  EXPECT_EQ(station.Send(47), "[K1ABC 599 001 001]");
  // Another station takes the next number meanwhile: this contact keeps its own.
  station.serials.RaiseTo(Band::M20, 5);
  EXPECT_EQ(station.Send(47), "[K1ABC 599 001 001]");
  EXPECT_EQ(station.row0.SentSerial, 1);
  // Told once, although four tags went out in two buffers.
  EXPECT_THAT(station.serials_told, ElementsAre(1));
}

TEST(MessageBuffers, TakeABandSerialForTheBandTag) {
  MacroFixture station;
  station.Set("FKEYS", "SF1", "NR <14A>");
  // The contact is on M15, so the next number there is 3 + 1 = 4.
  station.serials.RaiseTo(Band::M15, 3);
  EXPECT_EQ(station.Send(93), "[NR 004]");
  EXPECT_EQ(station.serials.BandCount(Band::M15), 4);
}

TEST(MessageBuffers, StampTheSentTimeAtTheFirstBufferOnly) {
  MacroFixture station;
  station.Set("FKEYS", "F3", "TIME <13>");
  station.Set("FKEYS", "F4", "AGAIN <13>");
  // The stamp replaces the 23:59 that the fixture put in the row.
  EXPECT_EQ(station.Send(48), "[TIME 1405]");
  station.timer.Advance(minutes(3));
  EXPECT_EQ(station.Send(49), "[AGAIN 1405]");
  EXPECT_TRUE(station.sender.TimeStamped());
  station.sender.ClearTimeStamp();
  // Only after the stamp is cleared is the clock read again: 14:05 plus three minutes.
  EXPECT_EQ(station.Send(49), "[AGAIN 1408]");
}

TEST(MessageBuffers, SendTheFullReportWhenTwoDigitsAreStored) {
  MacroFixture station;
  station.Set("FKEYS", "F2", "UR <16>");
  EXPECT_EQ(station.Send(47), "[UR 599]");
  station.Set("PROFILE", "UsualRST", "57");
  EXPECT_EQ(station.Send(47), "[UR 579]");
}

TEST(MessageBuffers, AskForTheBreakTextAndSendTheRestAfterEsc) {
  MacroFixture station;
  station.Set("FKEYS", "F5", "A <BT>B<BT>C");
  station.terminal.PressText("qsl");
  // Enter ends the answer to the first BT tag and Esc answers the second with nothing; B and C
  // still go out.
  station.terminal.Press({keys::Enter, keys::Esc});
  EXPECT_EQ(station.Send(50), "[A QSLBC]");
}

TEST(MessageBuffers, LeaveTheKeyAloneWhileTheOperatorTransmits) {
  MacroFixture station;
  station.Set("FKEYS", "F1", "CQ");
  station.tnc.SetKeyboardTransmit(true);
  // No brackets: the operator is already transmitting, so the buffer must neither key the
  // transmitter nor release it.
  EXPECT_EQ(station.Send(46), "CQ");
  EXPECT_EQ(station.Send(60), "");  // no buffer
}

TEST(MessageBuffers, AnOverlongBufferIsCut) {
  MacroFixture station;
  station.Set("FKEYS", "F6", std::string(160, 'z'));
  EXPECT_EQ(station.Send(51), "[" + std::string(150, 'z') + "]");
}

TEST(SendTextFile, SendsEachLineAndWaitsASecondForEachTilde) {
  MacroFixture station;
  station.files.Replace("QSL.TXT", "CQ~TEST\r\nDE W9XYZ\r\n");
  station.terminal.Type("qsl.txt\r");
  TMsgWin msg_win(station.ui, station.settings);
  const Instant start = station.timer.Now();
  station.sender.SendTextFile(station.files, msg_win);
  // The tilde goes out as a zero byte and each line end as one carriage return. The length 19 must
  // be given, as a string built from the text alone would end at that zero.
  EXPECT_EQ(station.tnc.sent, std::string("[CQ\0TEST\rDE W9XYZ\r]", 19));
  EXPECT_GE(station.timer.Now() - start, seconds(1));
}

TEST(SendTextFile, SaysWhichFileItCouldNotOpen) {
  MacroFixture station;
  station.terminal.Type("NONE.TXT\r");
  TMsgWin msg_win(station.ui, station.settings);
  station.sender.SendTextFile(station.files, msg_win);
  // The message reaches the terminal's cells only with Present.
  station.ui.GetScreen().Present();
  EXPECT_EQ(station.terminal.TextAt({25, 1}, 24), "Unable to open: NONE.TXT");
  EXPECT_EQ(station.tnc.sent, "");
}

TEST(BandStep, WrapsRoundAndKeepsTheBand) {
  MacroFixture station;
  std::vector<Band> tuned;
  station.row0.Band = Band::M10;
  BandStep(true, station.row0, station.settings, [&](Band band) { tuned.push_back(band); });
  EXPECT_EQ(station.row0.Band, Band::M80);
  EXPECT_EQ(station.settings.GetRaw("Band", "CURRENT"), "80");
  // No tuning function is given here and the step still works, so tuned keeps only the first band.
  BandStep(false, station.row0, station.settings, {});
  EXPECT_EQ(station.row0.Band, Band::M10);
  BandStep(false, station.row0, station.settings, {});
  EXPECT_EQ(station.row0.Band, Band::M15);
  EXPECT_THAT(tuned, ElementsAre(Band::M80));
}

}  // namespace
}  // namespace zebu
