// The small screens of the console: the clock dialog, the shell, notes and the file editor.
#include <gtest/gtest.h>

#include "console/fileeditor.h"
#include "console/notes.h"
#include "console/setclock.h"
#include "console/shell.h"
#include "support/testbench.h"

namespace zebu {
namespace {

struct ScreenFixture : TestBench {
  ScreenFixture() {
    // The callback holds this fixture's address, so the fixture must not be copied or moved once
    // it is built.
    timer.SetNews([this] { return terminal.InputWaiting(); });
  }
  // The main screen's place, so that the terminal is full-screen.
  Window main{ui, WholeScreen, {.frame = kNoFrame}};
  // Declared after the main window, so it is built on top of that one and goes away first. Its
  // messages appear on row 25, where the tests below look for them.
  TMsgWin msg_win{ui, settings};
  KeyTable keys = KeyTable::Editing();
};

TEST(SetDateTime, MovesThePcClockAndTheOffset) {
  ScreenFixture f;
  const WallTime host_before = f.timer.HostUtc();
  // Date, Enter, time, Enter, then a plus that raises the offset from 0 to 1 hour.
  f.terminal.Type("20251215\r101500\r+");
  f.terminal.Type("\n");  // Ctrl-J
  ASSERT_TRUE(SetDateTime(f.ui, f.keys, f.clock));
  const DateTime local = f.clock.Local();
  EXPECT_EQ(FormatDate("yyyy-mm-dd", local.date), "2025-12-15");
  // The clock runs on while the dialog closes, so 10:15:00, or 36900 seconds, is allowed 2 seconds
  // of drift.
  EXPECT_NEAR(local.time.count(), 10 * 3600 + 15 * 60, 2);
  EXPECT_EQ(f.clock.HoursFromUtc(), 1);
  EXPECT_EQ(f.settings.GetString("HoursFromUtc", "PROFILE"), "1");
  EXPECT_FALSE(f.settings.GetString("Adjust", "CLOCK").empty());
  // The host's clock runs on as it did.
  EXPECT_LT(f.timer.HostUtc() - host_before, std::chrono::minutes(1));
}

TEST(SetDateTime, CancellingChangesNothing) {
  ScreenFixture f;
  f.terminal.Type("20251215\r-\x1b");
  EXPECT_FALSE(SetDateTime(f.ui, f.keys, f.clock));
  EXPECT_EQ(f.clock.HoursFromUtc(), 0);
  // The settings file does not even exist afterwards: nothing is written before the dialog is
  // accepted.
  EXPECT_FALSE(f.disk.Exists("ZEBU.INI"));
}

TEST(SetDateTime, TheOffsetWrapsAtTwentyThreeHours) {
  ScreenFixture f;
  f.clock.SetHoursFromUtc(23);
  // Two Enters pass the date and the time as they stand. The plus then steps from 23 to -23, not
  // to 24 or 0.
  f.terminal.Type("\r\r+\n");
  ASSERT_TRUE(SetDateTime(f.ui, f.keys, f.clock));
  EXPECT_EQ(f.clock.HoursFromUtc(), -23);
}

// Starts no real shell: it notes the terminal's mode at the moment of the call, so a test can tell
// whether the terminal was handed over beforehand.
class FakeMachine : public Machine {
 public:
  explicit FakeMachine(FakeTerminal& terminal) : terminal_(terminal) {}
  // Given in bytes; DosShell prints it divided by 1024, as 640 K.
  int64_t FreeMemory() const override { return 640 * 1024; }
  void RunShell() override {
    mode_in_shell = terminal_.Mode();
    ++runs;
    // Thrown after the mode and the count are noted, so a failed start is recorded too.
    if (fails) throw IoError(IoStatus::FileNotFound, "sh", "could not be started");
  }
  FakeTerminal& terminal_;
  // Starts as the mode the shell must not see, so a shell that was never run cannot pass the check
  // for Lines.
  TerminalMode mode_in_shell = TerminalMode::FullScreen;
  int runs = 0;
  bool fails = false;
};

TEST(DosShell, HandsTheTerminalOverAndTakesTheScreenBack) {
  ScreenFixture f;
  f.main.Write(3, 5, "the main screen");
  f.ui.GetScreen().Present();
  FakeMachine machine(f.terminal);
  // Queued beforehand to answer "Press any key to continue", which would otherwise wait for input.
  f.terminal.Type("x");
  DosShell(f.ui, f.terminal, machine, f.msg_win);
  EXPECT_EQ(machine.runs, 1);
  EXPECT_EQ(machine.mode_in_shell, TerminalMode::Lines);
  EXPECT_EQ(
      f.terminal.Printed(),
      "Type EXIT to return to ZEBU\nApproximately 640 K bytes available.\nPress any key to continue...\n");
  EXPECT_EQ(f.terminal.Mode(), TerminalMode::FullScreen);
  // The test calls no Present after the shell: DosShell itself has to bring the terminal's picture
  // back.
  EXPECT_EQ(f.terminal.TextAt({3, 5}, 15), "the main screen");
}

TEST(DosShell, AShellThatCannotStartIsReported) {
  ScreenFixture f;
  FakeMachine machine(f.terminal);
  machine.fails = true;
  f.terminal.Type("x");
  DosShell(f.ui, f.terminal, machine, f.msg_win);
  f.ui.GetScreen().Present();
  // These 37 characters are the prefix and the exception's own text; the name "sh" is not shown.
  EXPECT_EQ(f.terminal.TextAt({25, 1}, 37), "DOS Shell Error: could not be started");
  EXPECT_EQ(f.terminal.Mode(), TerminalMode::FullScreen);
}

TEST(AddNote, TheFirstNoteStartsTheFileWithItsHeading) {
  ScreenFixture f;
  f.terminal.Type("Heard VP8 on 20\r");
  AddNote(f.msg_win, f.files, f.clock, f.trace, "TEST.NOT", Band::M20);
  f.terminal.Type("QSY\r");
  AddNote(f.msg_win, f.files, f.clock, f.trace, "TEST.NOT", Band::M40);
  f.terminal.Type("\r");  // an empty note is none
  AddNote(f.msg_win, f.files, f.clock, f.trace, "TEST.NOT", Band::M40);
  // The heading comes once, though the file is written by separate calls. A row holds the date as
  // yymmdd, the time, the band in metres and the text, so the note on M40 reads 40. The empty
  // third note leaves no row.
  EXPECT_EQ(f.disk.FileBytes("TEST.NOT"),
            "Notes File\r\n\r\nDate     Time  Band Note\r\n"
            "260101 00:00 20 Heard VP8 on 20\r\n"
            "260101 00:00 40 QSY\r\n");
}

TEST(AddNote, ANotesFileThatCannotBeWrittenIsReported) {
  ScreenFixture f;
  // Makes each write to the disk fail. AddNote must turn that into a message and not let the
  // exception out.
  f.disk.FailEvery(FsOp::Write);
  f.terminal.Type("lost\r");
  AddNote(f.msg_win, f.files, f.clock, f.trace, "TEST.NOT", Band::M20);
  f.ui.GetScreen().Present();
  EXPECT_EQ(f.terminal.TextAt({25, 1}, 39), "Fatal IO Error, unable to write to disk");
}

TEST(EditFile, SavesAShippedTextInTheStationFolder) {
  ScreenFixture f;
  f.disk.SetFile("/shipped/USERHELP.TXT", "line one\r\n");
  // The 100 comes back as 64 at the end of the test: the editor stores the size it settled on.
  f.settings.SetString("MaxFileSize", "EDITOR", "100");
  // The cursor starts at the top of the file, so this lands before "line one".
  f.terminal.Type("new ");
  f.terminal.Type("\x0bx");  // Ctrl-K X
  EditFile(f.ui, f.files, f.settings, f.trace, WaitForKeys(f.ui), "USERHELP.TXT");
  EXPECT_EQ(f.disk.FileBytes("USERHELP.TXT"), "new line one\r\n");
  // The text was read from the shipped folder but saved under the plain name, so the shipped copy
  // keeps its bytes.
  EXPECT_EQ(f.disk.FileBytes("/shipped/USERHELP.TXT"), "line one\r\n");
  EXPECT_EQ(f.settings.GetString("MaxFileSize", "EDITOR"), "64");
}

TEST(EditFile, AsksBeforeDroppingAChange) {
  ScreenFixture f;
  f.disk.SetFile("NOTES.TXT", "text\r\n");
  // Esc on a change asks; N goes back to the text, Y leaves without saving.
  f.terminal.Press({keys::Char('x'), keys::Esc, keys::Char('n'), keys::Esc, keys::Char('y')});
  EditFile(f.ui, f.files, f.settings, f.trace, f.terminal.Keys(f.ui.GetScreen()), "NOTES.TXT");
  EXPECT_EQ(f.disk.FileBytes("NOTES.TXT"), "text\r\n");
  // No key may be left over: had N closed the editor, the second Esc and the Y would still be
  // waiting.
  EXPECT_FALSE(f.terminal.KeysLeft());
}

}  // namespace
}  // namespace zebu
