// The QTC screens of the WAE contest on the fake terminal: keys and clicks in, the modem's text and the
// stored groups out.
#include "console/qtcscreens.h"

#include <gtest/gtest.h>

#include "console/commands.h"
#include "console/editqso.h"
#include "contest/rules/wae.h"
#include "stationfixture.h"
#include "support/teststation.h"

namespace zebu {
namespace {

constexpr KeyWord kAltA = keys::Alt('a'), kAltC = keys::Alt('c');

struct QtcFixture : StationFixture {
  QtcFixture() {
    RebuildKeys();
    for (const char* call : {"DL1ABC", "G3XYZ", "OH2BH"}) station.Log({.call = call, .serial = 7});
  }

  void RebuildKeys() {
    keys = KeyTable::Editing();
    for (const auto& [command, key] : DefaultCommandKeys()) keys.Bind(command, key);
    for (const auto& [command, key] : WaeCommandKeys()) keys.Bind(command, key);
    ++rebuilt;
  }
  TWaeContest& Wae() { return dynamic_cast<TWaeContest&>(station.Rules()); }
  // Runs `work` on the screens; false when a screen was still open when the keys ran out.
  template <class Work>
  bool Run(Work work) {
    try {
      work(screens);
      return true;
    } catch (const EndRequest&) {
      return false;
    }
  }
  // The screen row on which the receive window shows a text.
  int RowOf(std::string_view text) {
    ui.GetScreen().Present();
    for (int row = 1; row <= 25; ++row)
      if (terminal.Row(row).find(text) != std::string::npos) return row;
    ADD_FAILURE() << text << " is not on the screen";
    return 1;
  }
  int ColumnOf(int row, std::string_view text) { return static_cast<int>(terminal.Row(row).find(text)) + 1; }

  TestStation station{Contest::Wae};
  KeyTable keys;
  int rebuilt = 0;
  TMessageSender sender{{.settings = settings,
                         .clock = clock,
                         .serials = serials,
                         .tnc = Device(),
                         .ui = ui,
                         .notices = notices}};
  TSerialNumbers serials;
  // Between two keys, more text comes in on the line being received.
  KeyHook wait = [this, keys_in = terminal.Keys(ui.GetScreen())] {
    rx_win.PutString("RY");
    return keys_in();
  };
  ConsoleQtcScreens screens{{.ui = ui,
                             .keys = keys,
                             .rebuild_keys = [this] { RebuildKeys(); },
                             .wait = [this] { return wait(); },
                             .settings = settings,
                             .tnc = Device(),
                             .sender = sender,
                             .row0 = row0,
                             .notices = notices,
                             .receive_area = [this] { return rx_win.Win().Bounds(); },
                             .add_note = {}}};
};

TEST(QtcScreens, SendAGroupRepeatALineAndGiveTheKeysBack) {
  QtcFixture f;
  f.row0.Call = "DK0XX";
  f.Set("Send QTC", "Alt-A", "QSL? <1>");
  // Cancelled first: nothing is stored or marked, and the keys are the console's again.
  f.terminal.Press(kAltC);
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) { f.Wae().SendQtc("DK0XX", Band::M20, screens); }));
  EXPECT_EQ(f.Wae().QtcSendFile()->UsedRecs(), 0);
  EXPECT_EQ(f.station.Contact("DL1ABC").qso.RecdQth, "");
  EXPECT_EQ(f.keys.CommandOf(keys::F(1)), static_cast<EditCommand>(Command::F1));

  // Line 2 is emptied on the screen; F3 repeats line 3, Alt-A sends the group, Ctrl-J accepts it.
  f.terminal.Press(
      {keys::Tab, keys::Tab, keys::Tab, keys::Tab, keys::Ctrl('y'), keys::F(3), kAltA, keys::CtrlEnter});
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) { f.Wae().SendQtc("DK0XX", Band::M20, screens); }));
  const TQtcSendRec& group = f.Wae().QtcSendFile()->Current;
  const std::string line1 = TQtcSFile::LineText(group.Lines[0]), line3 = TQtcSFile::LineText(group.Lines[2]);
  EXPECT_EQ(line3.substr(4), "-OH2BH-007");
  EXPECT_EQ(f.tnc.sent, "[" + line3 + "  BK\r][\rQTC 001/02\r" + line1 + "  \r" + line3 + "  \rQSL? DK0XX]");
  EXPECT_EQ(group.Count, "02");
  EXPECT_EQ(f.station.Contact("DL1ABC").qso.RecdQth, "001");
  EXPECT_EQ(f.station.Contact("G3XYZ").qso.RecdQth, "");
  EXPECT_EQ(f.station.Contact("OH2BH").qso.RecdQth, "001");
  EXPECT_EQ(f.station.Told().messages, std::vector<std::string>{"QTC sent data saved to disk."});
  // The key map was made the console's after each screen; PutMsgs, which was missing, still is.
  EXPECT_EQ(f.rebuilt, 3);
  EXPECT_EQ(f.keys.CommandOf(kAltA), static_cast<EditCommand>(Command::PickSpot));
  EXPECT_EQ(f.settings.GetRaw("PutMsgs", "PROFILE"), "");
}

TEST(QtcScreens, PutMsgsStaysAsItWasAlsoWhenAScreenEndsByAnError) {
  QtcFixture f;
  f.Set("PROFILE", "PutMsgs", "True");
  // The keys run out while the screen is open: it ends by an exception.
  EXPECT_FALSE(f.Run([&](QtcScreens& screens) { f.Wae().SendQtc("DK0XX", Band::M20, screens); }));
  EXPECT_EQ(f.settings.GetRaw("PutMsgs", "PROFILE"), "True");
  EXPECT_EQ(f.keys.CommandOf(keys::F(1)), static_cast<EditCommand>(Command::F1));
  EXPECT_EQ(f.Wae().QtcSendFile()->UsedRecs(), 0);
}

TEST(QtcScreens, ReceiveAGroupByRightClicksWhileTextKeepsComing) {
  QtcFixture f;
  f.rx_win.PutString("\rQTC 12/3\r1234-DL1ABC-5678\r1235 DL2XYZ/P 567\r1236 F5AAA 089\r");
  f.ui.GetScreen().Present();
  const int header = f.RowOf("QTC 12/3");
  for (int row : {header, header + 1, header + 2, header + 3}) f.terminal.Click({row, 4}, keys::RightClick);
  f.terminal.Press(keys::CtrlEnter);
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) { f.Wae().ReceiveQtc("OK1XX", Band::M40, screens); }));

  const TQtcRecvRec& group = f.Wae().QtcRecvFile()->Current;
  EXPECT_EQ(group.Group, "12");
  EXPECT_EQ(group.Count, "3");
  EXPECT_EQ(group.Band, static_cast<uint8_t>(Band::M40));
  // All four digits of a serial, a portable suffix, and a leading zero.
  EXPECT_EQ(group.Lines[0], (TQtcLine{12 * 3600 + 34 * 60, "DL1ABC", 5678, 0}));
  EXPECT_EQ(group.Lines[1], (TQtcLine{12 * 3600 + 35 * 60, "DL2XYZ/P", 567, 0}));
  EXPECT_EQ(group.Lines[2], (TQtcLine{12 * 3600 + 36 * 60, "F5AAA", 89, 0}));
  EXPECT_EQ(f.Wae().QtcRecvFile()->UsedRecs(), 1);
  // Three countries on 20 m, x2, times 3 points and 3 lines.
  EXPECT_EQ(f.station.Score(), 6 * 6);
  EXPECT_EQ(f.settings.GetRaw("PutMsgs", "PROFILE"), "");
}

TEST(QtcScreens, ALeftClickFillsTheCurrentFieldWhenTheWordFits) {
  QtcFixture f;
  f.rx_win.PutString("\rQTC 12 012 05 0960 1234Z DL1ABC\r");
  f.ui.GetScreen().Present();
  const int row = f.RowOf("QTC 12 012");
  const auto click = [&](std::string_view word) {
    f.terminal.Click({row, f.ColumnOf(row, std::string(" ") + std::string(word) + " ") + 2});
  };
  // "12" is no group (three digits needed); "012" is, then "05" the count; "0960" is no time, "1234Z" is.
  for (std::string_view word : {"12", "012", "05", "0960", "1234Z", "DL1ABC"}) click(word);
  f.terminal.Press(keys::CtrlEnter);
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) { f.Wae().ReceiveQtc("OK1XX", Band::M20, screens); }));
  const TQtcRecvRec& group = f.Wae().QtcRecvFile()->Current;
  EXPECT_EQ(group.Group, "012");
  EXPECT_EQ(group.Count, "05");
  EXPECT_EQ(group.Lines[0].Time, 12 * 3600 + 34 * 60);
  EXPECT_EQ(group.Lines[0].Call, "DL1ABC");
}

TEST(QtcScreens, ASearchInTheEditScreenKeepsTheShownGroupsChanges) {
  QtcFixture f;
  const auto accept = [](TQtcSendRec&, std::string_view) { return true; };
  f.Wae().QtcSendFile()->SendQtc("W1AW", Band::M20, false, nullptr, accept);
  f.station.Log({.call = "I2XX", .serial = 9});
  f.Wae().QtcSendFile()->SendQtc("K1ZZ", Band::M20, false, nullptr, accept);
  // Group 001 is shown. Its call becomes W1AB; then F1 searches K1ZZ.
  f.terminal.Press({keys::Tab, keys::Tab, keys::Ctrl('y')});
  f.terminal.PressText("W1AB");
  f.terminal.Press(keys::F(1));
  f.terminal.PressText("K1ZZ");
  f.terminal.Press({keys::Enter, keys::CtrlEnter});
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) { f.Wae().EditSentQtcs(screens); }));
  EXPECT_EQ(f.Wae().QtcSendFile()->LinesSentTo("W1AB"), 3);
  EXPECT_EQ(f.Wae().QtcSendFile()->LinesSentTo("W1AW"), 0);
  EXPECT_EQ(f.Wae().QtcSendFile()->LinesSentTo("K1ZZ"), 1);
}

TEST(QtcScreens, ATakenGroupNumberInTheEditScreenIsToldAndKeptOnTheScreen) {
  QtcFixture f;
  const auto accept = [](TQtcSendRec&, std::string_view) { return true; };
  f.Wae().QtcSendFile()->SendQtc("W1AW", Band::M20, false, nullptr, accept);
  f.station.Log({.call = "I2XX", .serial = 9});
  f.Wae().QtcSendFile()->SendQtc("K1ZZ", Band::M20, false, nullptr, accept);
  // Group 001 becomes 002, which is taken: Ctrl-J is refused, and F8 too; 003 is free.
  f.terminal.Press(keys::Ctrl('y'));
  f.terminal.PressText("002");
  f.terminal.Press({keys::CtrlEnter, keys::F(8), keys::Ctrl('y')});
  f.terminal.PressText("003");
  f.terminal.Press(keys::CtrlEnter);
  // The refusal is on the screen's own bottom line, whole, while the screen waits for the next key.
  const std::string refusal = "QTC group 002 is stored already: the changes are not saved.";
  int refused_keys = 0;
  f.wait = [&, keys_in = f.terminal.Keys(f.ui.GetScreen())] {
    f.ui.GetScreen().Present();
    if (f.terminal.Row(25).find(refusal) != std::string::npos) ++refused_keys;
    return keys_in();
  };
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) { f.Wae().EditSentQtcs(screens); }));
  // From each refusal to the next command: F8; then Ctrl-Y, 0, 0, 3 and Ctrl-Enter.
  EXPECT_EQ(refused_keys, 6);
  EXPECT_TRUE(f.Wae().QtcSendFile()->FindKey(1, "003"));
  EXPECT_FALSE(f.Wae().QtcSendFile()->FindKey(1, "001"));
  EXPECT_EQ(f.Wae().QtcSendFile()->LinesSentTo("W1AW"), 3);
}

TEST(QtcScreens, ARefusedGroupNumberIsShownWholeWhenTheSendScreenOpensAgain) {
  QtcFixture f;
  // 000 is refused; the screen opens again on the group number and says why until the next command.
  f.terminal.Press({keys::ShiftTab, keys::ShiftTab, keys::Ctrl('y')});
  f.terminal.PressText("000");
  f.terminal.Press({keys::CtrlEnter, keys::Ctrl('y')});
  f.terminal.PressText("004");
  f.terminal.Press(keys::CtrlEnter);
  std::vector<std::string> bottom_rows;
  f.wait = [&, keys_in = f.terminal.Keys(f.ui.GetScreen())] {
    f.ui.GetScreen().Present();
    bottom_rows.push_back(f.terminal.Row(25));
    return keys_in();
  };
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) { f.Wae().SendQtc("DK0XX", Band::M20, screens); }));
  EXPECT_EQ(f.Wae().QtcSendFile()->Current.Group, "004");
  ASSERT_EQ(bottom_rows.size(), 12u);
  EXPECT_EQ(bottom_rows[6].find(kGroupNumbersRefusal), std::string::npos);
  EXPECT_NE(bottom_rows[7].find(kGroupNumbersRefusal), std::string::npos);
}

TEST(QtcScreens, AStoredBandAboveTheFiveIsShownAs80mAndStoredOnlyWhenStepped) {
  QtcFixture f;
  TQtcSFile& file = *f.Wae().QtcSendFile();
  file.SendQtc("W1AW", Band::M20, false, nullptr, [](TQtcSendRec& group, std::string_view) {
    group.Band = 7;
    return true;
  });
  const auto stored_band = [&] { return DecodeSendRec(file.ReadRecord(file.CurrentRef)).Band; };
  ASSERT_EQ(stored_band(), 7);
  std::string band_shown;
  f.wait = [&, keys_in = f.terminal.Keys(f.ui.GetScreen())] {
    f.ui.GetScreen().Present();
    band_shown = f.terminal.Row(19).substr(27, 2);
    return keys_in();
  };
  f.terminal.Press(keys::CtrlEnter);
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) { f.Wae().EditSentQtcs(screens); }));
  EXPECT_EQ(band_shown, "80");
  EXPECT_EQ(stored_band(), 7);
  // A blank steps up from the 80 m shown: 40 m is stored.
  f.terminal.Press(keys::ShiftTab);
  f.terminal.PressText(" ");
  f.terminal.Press(keys::CtrlEnter);
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) { f.Wae().EditSentQtcs(screens); }));
  EXPECT_EQ(band_shown, "40");
  EXPECT_EQ(stored_band(), 1);
}

TEST(QtcScreens, EditingAnEmptyFileOpensNothingAndWritesNothing) {
  QtcFixture f;
  const std::optional<std::string> before = f.station.Disk().FileBytes(QtcStem("TEST") + "S.DAT");
  f.terminal.Press(keys::CtrlEnter);
  ASSERT_TRUE(f.Run([&](QtcScreens& screens) {
    f.Wae().EditSentQtcs(screens);
    f.Wae().EditReceivedQtcs(screens);
  }));
  EXPECT_EQ(f.station.Disk().FileBytes(QtcStem("TEST") + "S.DAT"), before);
  EXPECT_EQ(f.notices.messages,
            (std::vector<std::string>{"No QTC groups are on file.", "No QTC groups are on file."}));
  EXPECT_TRUE(f.terminal.KeysLeft());
}

TEST(QtcScreens, TheWaeEditQsoScreenEditsTheSerialAndTheComments) {
  QtcFixture f;
  f.terminal.Press({keys::Down, keys::Down, keys::Down, keys::Down, keys::Down, keys::Down, keys::Down,
                    keys::Down, keys::Down, keys::Ctrl('y')});
  f.terminal.PressText("0123");
  f.terminal.Press(keys::F(3));
  KeyTable edit_keys = KeyTable::Editing();
  for (const auto& [command, key] : DefaultCommandKeys()) edit_keys.Bind(command, key);
  try {
    EditQsoScreen(f.ui, edit_keys, f.terminal.Keys(f.ui.GetScreen()), f.station.Rules()).Run();
  } catch (const EndRequest&) {
    ADD_FAILURE() << "the Edit QSO screen is still open";
  }
  EXPECT_EQ(f.station.Contact("OH2BH").qso.RecdSerial, 123);
}

}  // namespace
}  // namespace zebu
