/*
 * Checks the one-line editor and the yes/no question on the form fixture's window. Keys are queued
 * first, then the call reads them through the terminal's hook, and both the answer and what is
 * left on the screen are compared.
 */
#include "tui/lineeditor.h"

#include <gtest/gtest.h>

#include "tui/formfixture.h"

namespace zebu {
namespace {

// Esc also gives nullopt, so a line that runs out of keys is reported as a failure here, or the
// two would look alike.
std::optional<std::string> Read(FormFixture& f, LineRequest request) {
  try {
    return ReadLine(f.ui, f.window, f.terminal.Keys(f.ui.GetScreen()), request);
  } catch (const EndRequest&) {
    ADD_FAILURE() << "the line was never ended";
    return std::nullopt;
  }
}

TEST(LineEditor, EditsTheDefaultFromItsEnd) {
  FormFixture f;
  f.terminal.PressText("S");
  f.terminal.Press({keys::Home, keys::Del});
  f.terminal.PressText("Z");
  f.terminal.Press({keys::Ins});
  f.terminal.PressText("EE");
  f.terminal.Press({keys::Enter});
  // NOTE becomes NOTES, then OTES after Home and Del, ZOTES with the inserted Z, and ZEEES once EE
  // has overwritten OT.
  EXPECT_EQ(Read(f, {.row = 2, .column = 1, .prompt = "Note: ", .width = 10, .text = "NOTE"}), "ZEEES");
  EXPECT_EQ(f.Shown(2, 1, 16), "Note: ZEEES     ");
}

TEST(LineEditor, EscGivesNothingEvenWithADefault) {
  FormFixture f;
  f.terminal.PressText("more");
  f.terminal.Press(keys::Esc);
  EXPECT_EQ(Read(f, {.prompt = "File: ", .text = "LOG.BIN"}), std::nullopt);
}

TEST(LineEditor, WordMovesSkipBlanks) {
  FormFixture f;
  f.terminal.Press({keys::CtrlLeft, keys::CtrlLeft, keys::Ctrl('t'), keys::Enter});
  // Two words back from the end is THE, and Ctrl-T deletes it with both blanks behind it.
  EXPECT_EQ(Read(f, {.width = 30, .text = "SEND THE  FILE"}), "SEND FILE");
}

TEST(YesNoQuestion, TakesYOrNAndEnterForTheDefault) {
  struct Case {
    KeyWord key;
    bool default_answer;
    bool answer;
  };
  for (const Case& c :
       {Case{keys::Char('y'), false, true}, Case{keys::Char('N'), true, false}, Case{keys::Enter, true, true},
        Case{keys::Enter, false, false}, Case{keys::Esc, true, false}}) {
    FormFixture f;
    // The x is no answer and is passed over; Esc means no even when the default is yes.
    f.terminal.Press({keys::Char('x'), c.key});
    EXPECT_EQ(AskYesNo(f.window, f.terminal.Keys(f.ui.GetScreen()), {1, 1}, "Exit to DOS (Y/N) ?", 0x07,
                       c.default_answer),
              c.answer);
    EXPECT_EQ(f.Shown(1, 1, 21), std::string("Exit to DOS (Y/N) ? ") + (c.answer ? "Y" : "N"));
  }
}

}  // namespace
}  // namespace zebu
