/*
 * Runs the contact editor from keys laid up in a fake terminal and compares the station's log and
 * score afterwards. A test logs contacts, presses keys, then calls Run, whose result tells whether
 * the screen closed or still wanted a key. The screen opens at the newest contact with the date as
 * its first field, so the number of Down presses decides which field is changed. The last tests
 * check the rows and the year limits that depend on the contest.
 */
#include "console/editqso.h"

#include <gtest/gtest.h>

#include "console/commands.h"
#include "support/teststation.h"

namespace zebu {
namespace {

// The Edit QSO screen over a Roundup station, driven by the keys pressed beforehand.
struct EditFixture {
  explicit EditFixture(Contest contest = Contest::ArrlRoundup) : station(contest) {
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

  TestStation station;
  FakeTerminal terminal;
  FakeTimer timer;
  // Built from terminal and timer, so both must be declared before it.
  Ui ui{terminal, timer};
  KeyTable keys = KeyTable::Editing();
};

constexpr int kCallField = 4;
// Nine fields down lies the contest's own first field: the state in the Roundup, the received year
// in Scc.
constexpr int kStateField = 9;

TEST(EditQso, AChangeIsScoredAsARestartWouldScoreIt) {
  EditFixture f;
  f.station.Log({"W1AW", "CT"});
  f.station.Log({"K1ZZ", "CT"});
  f.station.Log({"K2AA", "NJ"});
  // Back to the second contact, which counts no state, and make it Maine.
  f.terminal.Press({keys::F(7)});
  f.Down(kStateField);
  // Ctrl-Y empties the field first, so the typed text replaces the old one instead of mixing with
  // it.
  f.terminal.Press(keys::Ctrl('y'));
  f.terminal.PressText("ME");
  f.terminal.Press(keys::F(3));
  ASSERT_TRUE(f.Run());

  EXPECT_EQ(f.station.Contact("K1ZZ").qso.RecdQth, "ME");
  EXPECT_TRUE(f.station.Contact("K1ZZ").qso.QthMult);
  // The score is taken before the restart, which works it out afresh from the stored contacts;
  // both must agree.
  const int64_t live = f.station.Score();
  f.station.Restart();
  EXPECT_EQ(f.station.Score(), live);
  // Three contacts times the states CT, ME and NJ. Before the change the CT of K1ZZ was a repeat,
  // which left two states.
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
  // F4 saves nothing, so K2AA can only have been stored when the search left that contact.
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
  // The two digits typed below say nothing of the century. This makes sure that the stored date
  // lies in 2026 to begin with, so the year expected at the end is one that was kept.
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
  // K1ZZ was shown first and is gone by now, so this deletes W1AW, the last one left.
  f.terminal.Press({keys::F(10), keys::Enter});
  // No F3 or F4 was pressed: the screen closes by itself once the log is empty, or Run would give
  // false for want of a key.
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
  // With the call emptied, F10 and Enter leave the contact in place, and F4 leaves without storing
  // the empty field.
  f.terminal.Press({keys::F(10), keys::Enter, keys::F(4)});
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.station.Rules().QsoCount(), 1);
}

// The contest's own rows below the common ones: each label at the same column, one row after another, with
// the field of the contact that it is bound to two columns after the widest label.
TEST(EditQso, EachContestAddsItsOwnRows) {
  struct Row {
    std::string_view label, value;  // an empty value is not looked at
  };
  // An exchange lists call, place, band, serial, zone and extra text; Scc carries the year in the
  // serial's place.
  const struct {
    Contest contest;
    Exchange exchange;
    std::vector<Row> rows;
  } cases[] = {
      {Contest::Cqww,
       {"DL1ABC", "", Band::M20, 0, 14, "NICE"},
       {{"State/Prov", ""}, {"CQ Zone", "14"}, {"Comments", "NICE"}}},
      {Contest::Scc,
       {"DL1ABC", "", Band::M20, 1975, 0, "NICE"},
       {{"Rec'd Year", "1975"}, {"Comments", "NICE"}}},
      {Contest::FieldDay, {"W1AW", "CT", Band::M20, 0, 0, "3A"}, {{"Precident", "3A"}, {"Section", "CT"}}},
      {Contest::InternetSprint,
       {"W1AW", "CT", Band::M20, 12, 0, "BOB"},
       {{"State/Prov", "CT"}, {"Op Name", "BOB"}, {"Rec'd Ser#", "12"}}},
      {Contest::RussianWw,
       {"DL1ABC", "", Band::M20, 0, 14, "NICE"},
       {{"Oblast", ""}, {"CQ Zone", "14"}, {"Comments", "NICE"}}},
      {Contest::DxPedition,
       {"W1AW", "CT", Band::M20, 0, 0, "NICE"},
       {{"QTH Abbrev", "CT"}, {"Comments", "NICE"}}},
      {Contest::Ari,
       {"DL1ABC", "", Band::M20, 7, 0, "NICE"},
       {{"I Province", ""}, {"Rec'd Ser#", "7"}, {"Comments", "NICE"}}},
      {Contest::SpDx,
       {"DL1ABC", "", Band::M20, 7, 0, "NICE"},
       {{"SP Province", ""}, {"Rec'd Ser#", "7"}, {"Comments", "NICE"}}},
      {Contest::EaWw,
       {"DL1ABC", "", Band::M20, 7, 0, "NICE"},
       {{"EA Province", ""}, {"Rec'd Ser#", "7"}, {"Comments", "NICE"}}},
      {Contest::Wae, {"W1AW", "", Band::M20, 7, 0, "NICE"}, {{"Rec'd Ser#", "7"}, {"Comments", "NICE"}}},
      {Contest::ArrlRoundup,
       {"DL1ABC", "", Band::M20, 7, 0, "NICE"},
       {{"State/Prov", ""}, {"Rec'd Ser#", "7"}, {"Comments", "NICE"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.contest));
    EditFixture f(c.contest);
    f.station.Log(c.exchange);
    // No key is pressed, so the screen as first drawn stays in the terminal for the search below.
    ASSERT_FALSE(f.Run());  // still open when the keys run out
    const std::vector<std::string> screen = f.terminal.Rows();
    std::optional<std::pair<size_t, size_t>> first;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const std::string label = std::string(c.rows[i].label) + " ";
      size_t row = 0, column = std::string::npos;
      for (; row < screen.size(); ++row) {
        column = screen[row].find(label);
        if (column != std::string::npos) break;
      }
      ASSERT_LT(row, screen.size()) << c.rows[i].label;
      // The first label fixes the column and the starting row; label i must then stand i rows
      // below it.
      if (!first) first = std::pair(row, column);
      EXPECT_EQ(row, first->first + i) << c.rows[i].label;
      EXPECT_EQ(column, first->second) << c.rows[i].label;
      if (!c.rows[i].value.empty()) {
        // A value starts 12 columns right of the start of its label, so the values line up
        // whatever the label's length.
        EXPECT_EQ(screen[row].substr(column + 12, c.rows[i].value.size()), c.rows[i].value)
            << c.rows[i].label;
      }
    }
  }
}

// The year field takes the years that the exchange advisor takes.
TEST(EditQso, TheSccYearTakesEveryYearOfTheAdvisor) {
  // 1900 and 2155 are the ends of the range, 256 years in all; 2156 is refused and the logged 1975
  // stays.
  for (const auto& [typed, kept] :
       {std::pair{"2100", 2100}, {"1900", 1900}, {"2155", 2155}, {"2156", 1975}}) {
    SCOPED_TRACE(typed);
    EditFixture f(Contest::Scc);
    f.station.Log({"DL1ABC", "", Band::M20, 1975});
    f.Down(kStateField);
    f.terminal.Press(keys::Ctrl('y'));
    f.terminal.PressText(typed);
    // F3 stores an accepted year. Esc and F4 are there to get out without saving after a refused
    // one, and the result of Run is not looked at.
    f.terminal.Press({keys::F(3), keys::Esc, keys::F(4)});
    f.Run();
    EXPECT_EQ(f.station.Contact("DL1ABC").qso.RecdSerial, kept);
  }
}

}  // namespace
}  // namespace zebu
