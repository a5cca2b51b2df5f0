#include "console/editqso.h"

#include <gtest/gtest.h>

#include "console/commands.h"
#include "support/teststation.h"

namespace zebu {
namespace {

// The Edit QSO screen over a Roundup station, driven by the keys pressed beforehand.
struct EditFixture {
  EditFixture() {
    for (const auto& [command, key] : DefaultCommandKeys()) keys.Bind(command, key);
  }

  // Runs the screen; false when it was still open when the keys ran out.
  bool Run() {
    try {
      EditQsoScreen(ui, keys, terminal.Keys(ui.GetScreen()), station.Rules()).Run();
      return true;
    } catch (const EndRequest&) {
      return false;
    }
  }
  void Down(int fields) {
    for (int i = 0; i < fields; ++i) terminal.Press(keys::Down);
  }
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const StoredQso& stored : station.Rules().Contacts()) calls.push_back(stored.qso.Call);
    return calls;
  }

  TestStation station{Contest::ArrlRoundup};
  FakeTerminal terminal;
  FakeTimer timer;
  Ui ui{terminal, timer};
  KeyTable keys = KeyTable::Editing();
};

constexpr int kCallField = 4;
constexpr int kStateField = 9;

TEST(EditQso, AChangeIsScoredAsARestartWouldScoreIt) {
  EditFixture f;
  f.station.Log({"W1AW", "CT"});
  f.station.Log({"K1ZZ", "CT"});
  f.station.Log({"K2AA", "NJ"});
  // Back to the second contact, which counts no state, and make it Maine.
  f.terminal.Press({keys::F(7)});
  f.Down(kStateField);
  f.terminal.Press(keys::Ctrl('y'));
  f.terminal.PressText("ME");
  f.terminal.Press(keys::F(3));
  ASSERT_TRUE(f.Run());

  EXPECT_EQ(f.station.Contact("K1ZZ").qso.RecdQth, "ME");
  EXPECT_TRUE(f.station.Contact("K1ZZ").qso.QthMult);
  const int64_t live = f.station.Score();
  f.station.Restart();
  EXPECT_EQ(f.station.Score(), live);
  EXPECT_EQ(live, 3 * 3);
}

TEST(EditQso, ASearchKeepsTheChangeToTheContactShown) {
  EditFixture f;
  f.station.Log({"W1AW", "CT"});
  f.station.Log({"K1ZZ", "ME"});
  f.Down(kCallField);
  f.terminal.Press(keys::Ctrl('y'));
  f.terminal.PressText("K2AA");
  f.terminal.Press(keys::F(1));
  f.terminal.PressText("w1");
  f.terminal.Press({keys::Enter, keys::F(4)});
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.Calls(), (std::vector<std::string>{"W1AW", "K2AA"}));
}

TEST(EditQso, EscCancelsAndF4LeavesWithoutSaving) {
  EditFixture f;
  f.station.Log({"W1AW", "CT"});
  f.Down(kCallField);
  f.terminal.Press(keys::Ctrl('y'));
  f.terminal.PressText("K2AA");
  f.terminal.Press({keys::Esc, keys::F(3)});
  f.Down(kCallField);
  f.terminal.Press(keys::Ctrl('y'));
  f.terminal.PressText("K3BB");
  f.terminal.Press(keys::F(4));
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.Calls(), (std::vector<std::string>{"W1AW"}));
}

TEST(EditQso, ADateKeepsItsCentury) {
  EditFixture f;
  const StoredQso stored = f.station.Log({"W1AW", "CT"});
  ASSERT_EQ(FormatDate("yyyy", stored.qso.Date), "2026");
  // The date is shown as yy/mm/dd; the day is changed to the 2nd.
  f.terminal.PressText("260102");
  f.terminal.Press(keys::F(3));
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(FormatDate("yyyy-mm-dd", f.station.Contact("W1AW").qso.Date), "2026-01-02");
}

TEST(EditQso, DeletingTheOnlyContactLeavesTheScreen) {
  EditFixture f;
  f.station.Log({"W1AW", "CT"});
  f.station.Log({"K1ZZ", "ME"});
  // Any key but Enter keeps the contact.
  f.terminal.Press({keys::F(10), keys::Char('n'), keys::F(10), keys::Enter});
  f.terminal.Press({keys::F(10), keys::Enter});
  EXPECT_TRUE(f.Run());
  EXPECT_EQ(f.station.Rules().QsoCount(), 0);
  EXPECT_EQ(f.station.Score(), 0);
  // An empty log opens nothing.
  EXPECT_TRUE(f.Run());
}

TEST(EditQso, AContactWithoutACallIsNotDeletedByHand) {
  EditFixture f;
  f.station.Log({"W1AW", "CT"});
  f.Down(kCallField);
  f.terminal.Press(keys::Ctrl('y'));
  f.terminal.Press({keys::F(10), keys::Enter, keys::F(4)});
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.station.Rules().QsoCount(), 1);
}

}  // namespace
}  // namespace zebu
