/*
 * Runs the memo editor on a fake screen and compares its text, cursor and display after queued
 * keys. The fixture binds a few owner's commands, which end Run with their number and leave saving
 * or abandoning to the caller; otherwise Esc ends it. The editor keeps its text, cursor and
 * modified state from one Run to the next, so several tests go on from where the last run stopped.
 * The file test loads and saves through a fake file system, with failures switched on at the end.
 */
#include "tui/memo.h"

#include <map>

#include <gtest/gtest.h>

#include "support/fakefilesystem.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"

namespace zebu {
namespace {

constexpr int kSave = 35, kSaveAndLeave = 36, kAbandon = 37, kHelp = 38;

struct MemoFixture {
  FakeTerminal terminal;
  FakeTimer timer;
  Ui ui{terminal, timer};
  // Without a frame, the window's rows and columns are those of the screen, so the tests can use
  // screen positions directly.
  Window window{ui, WholeScreen, {.frame = kNoFrame}};
  MemoEditor editor;

  // The text gets rows 2 to 24, which makes a page of 23 rows and leaves row 1 to the owner.
  explicit MemoFixture(MemoSettings settings = {}) : editor(ui, window, 2, 24, settings, 0x07) {
    editor.BindCommand(kSave, keys::Ctrl('k'), keys::Char('s'));
    editor.BindCommand(kSaveAndLeave, keys::Ctrl('k'), keys::Char('x'));
    editor.BindCommand(kAbandon, keys::Ctrl('k'), keys::Char('q'));
    editor.BindCommand(kHelp, keys::F(1));
  }
  // The keys, then the text typed, then the keys after it.
  int Run(std::initializer_list<KeyWord> keys, std::string_view text = {},
          std::initializer_list<KeyWord> after = {keys::Esc}) {
    for (KeyWord key : keys) terminal.Press(key);
    for (char ch : text) terminal.Press(keys::Char(ch));
    for (KeyWord key : after) terminal.Press(key);
    return editor.Run(terminal.Keys(ui.GetScreen()));
  }
  // The editor ends its lines with CR LF, the last one included; dropping the CR lets the expected
  // texts use a plain \n.
  std::string Text() {
    std::string text = editor.Text();
    std::erase(text, '\r');
    return text;
  }
};

TEST(Memo, EveryCommandOfTheHelpList) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<KeyWord> keys;
    std::string typed;  // after the keys
    std::string result;
  };
  // The typed X marks where the keys have left the cursor. In "del joins lines", the first Del
  // pulls cd up to make abcd and the second removes the c, giving abd.
  const std::vector<Case> cases = {
      {"left, right", "abc", {keys::Right, keys::Right, keys::Left}, "X", "aXbc\n"},
      {"words", "one two three", {keys::CtrlRight, keys::CtrlRight, keys::CtrlLeft}, "X", "one Xtwo three\n"},
      {"word right to the next line", "one\n  two", {keys::CtrlRight}, "X", "one\n  Xtwo\n"},
      {"home, end", "abc", {keys::End}, "X", "abcX\n"},
      {"up, down", "abcdef\nxy\nlast", {keys::End, keys::Down, keys::Down}, "X", "abcdef\nxy\nlastX\n"},
      {"up and down keep the column", "abcdef\nxy", {keys::End, keys::Down, keys::Up}, "X", "abcdefX\nxy\n"},
      {"del joins lines", "ab\ncd", {keys::End, keys::Del, keys::Del}, "", "abd\n"},
      {"backspace joins lines", "ab\ncd", {keys::Down, keys::Backspace, keys::Backspace}, "", "acd\n"},
      {"ctrl-y deletes the line", "one\ntwo\nthree", {keys::Down, keys::Ctrl('y')}, "X", "one\nXthree\n"},
      {"ctrl-t deletes a word", "one  two three", {keys::Ctrl('t')}, "", "two three\n"},
      {"enter splits and indents",
       "  abc",
       {keys::Right, keys::Right, keys::Right, keys::Enter},
       "X",
       "  a\n  Xbc\n"},
      {"ins overwrites", "abc", {keys::Ins}, "XY", "XYc\n"},
      {"ctrl-q l restores the line",
       "abc\ndef",
       {keys::Del, keys::Del, keys::Ctrl('q'), keys::Char('L')},
       "X",
       "Xabc\ndef\n"},
      {"tab to the next stop", "abc", {keys::Right, keys::Tab}, "X", "a       Xbc\n"},
  };
  for (const Case& c : cases) {
    MemoFixture f;
    ASSERT_TRUE(f.editor.Load(c.text));
    std::vector<KeyWord> keys = c.keys;
    for (char ch : c.typed) keys.push_back(keys::Char(ch));
    keys.push_back(keys::Esc);
    for (KeyWord key : keys) f.terminal.Press(key);
    EXPECT_EQ(f.editor.Run(f.terminal.Keys(f.ui.GetScreen())), MemoEditor::kEsc) << c.what;
    EXPECT_EQ(f.Text(), c.result) << c.what;
  }
}

TEST(Memo, PagesScrollTheText) {
  MemoFixture f;
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "line " + std::to_string(i) + "\n";
  ASSERT_TRUE(f.editor.Load(text));
  // 23 rows to a page; the last page stays full.
  f.Run({keys::PgDn, keys::PgDn});
  EXPECT_EQ(f.editor.Cursor().first, 46);
  EXPECT_EQ(f.terminal.Row(2).substr(0, 8), "line 38 ");
  EXPECT_EQ(f.terminal.Row(24).substr(0, 8), "line 60 ");
  f.Run({keys::PgUp});
  EXPECT_EQ(f.editor.Cursor().first, 23);
  EXPECT_EQ(f.terminal.Row(2).substr(0, 8), "line 15 ");
}

TEST(Memo, TheOwnersCommandsEndTheRun) {
  MemoFixture f;
  // The second key of a pair matches in either case and also with Ctrl held, as the next line
  // shows.
  EXPECT_EQ(f.Run({keys::Ctrl('k'), keys::Char('S')}, "", {}), kSave);
  EXPECT_EQ(f.Run({keys::Ctrl('k'), keys::Ctrl('x')}, "", {}), kSaveAndLeave);
  EXPECT_EQ(f.Run({keys::Ctrl('k'), keys::Char('q')}, "", {}), kAbandon);
  EXPECT_EQ(f.Run({keys::F(1)}, "", {}), kHelp);
  // A pair without a command is dropped, leaving the text unmodified, and the Esc after it ends
  // the run.
  EXPECT_EQ(f.Run({keys::Ctrl('k'), keys::Char('z')}), MemoEditor::kEsc);
  EXPECT_FALSE(f.editor.Modified());
  EXPECT_EQ(f.Run({}, "a", {keys::Ctrl('k'), keys::Char('s')}), kSave);
  // The save command is just a number to the caller, so the text counts as modified until SaveFile
  // has succeeded.
  EXPECT_TRUE(f.editor.Modified());
}

TEST(Memo, WrapsWordsAtTheRightMarginUntilSwitchedOff) {
  MemoFixture f({.right_margin = 20});
  ASSERT_TRUE(f.editor.Load("  Indented"));
  f.Run({keys::End}, " text that runs past the margin");
  // "  Indented text that" is exactly 20 columns, so runs starts a new line, which takes over the
  // indent of two. With margin that line would reach 22, so it wraps again.
  EXPECT_EQ(f.Text(), "  Indented text that\n  runs past the\n  margin\n");
  EXPECT_TRUE(f.editor.Modified());

  MemoFixture off({.right_margin = 20});
  off.Run({keys::Ctrl('o'), keys::Char('w')}, "a line longer than twenty");
  EXPECT_EQ(off.Text(), "a line longer than twenty\n");
}

TEST(Memo, KeepsWithinTheSizeLimit) {
  MemoFixture f({.max_size = 10});
  EXPECT_FALSE(f.editor.Load("eleven bytes"));
  ASSERT_TRUE(f.editor.Load("abcdef"));  // 8 bytes with its line end
  // The g and h bring the 8 bytes to the limit of 10; the i is refused with the bell.
  f.Run({keys::End}, "ghi");
  EXPECT_EQ(f.Text(), "abcdefgh\n");
  EXPECT_EQ(f.terminal.Bells(), 1);
}

TEST(Memo, ShowsTheTextInItsRowsAndTabsBecomeBlanks) {
  MemoFixture f;
  // The tab becomes seven blanks, which puts the b in column 9, and the text ends at the \x1A
  // character.
  ASSERT_TRUE(f.editor.Load("a\tb\r\nsecond\x1Aignored"));
  f.Run({keys::Down, keys::End});
  EXPECT_EQ(f.terminal.Row(1).substr(0, 10), "          ");
  EXPECT_EQ(f.terminal.Row(2).substr(0, 10), "a       b ");
  EXPECT_EQ(f.terminal.Row(3).substr(0, 7), "second ");
  EXPECT_EQ(f.terminal.Cursor(), (Point{3, 7}));
  EXPECT_EQ(f.editor.Text(), "a       b\r\nsecond\r\n");
}

TEST(Memo, AClickPutsTheCursorThere) {
  MemoFixture f;
  ASSERT_TRUE(f.editor.Load("one\ntwo three"));
  // Text starts in row 2, so row 3 is the second line, and column 5 is the t of three.
  f.terminal.Click({3, 5});
  f.Run({}, "X");
  EXPECT_EQ(f.Text(), "one\ntwo Xthree\n");
}

TEST(MemoFiles, LoadsAndSavesWithABackup) {
  MemoFixture f({.max_size = 40});
  FakeFileSystem system;
  Files files(system);
  EXPECT_EQ(f.editor.LoadFile(files, "USERHELP.TXT"), MemoFileResult::Ok);  // not there: an empty text
  EXPECT_EQ(f.editor.Text(), "\r\n");
  system.SetFile("USERHELP.TXT", "old line\n");
  // The name is found whatever its case.
  EXPECT_EQ(f.editor.LoadFile(files, "userhelp.txt"), MemoFileResult::Ok);
  f.Run({keys::End}, " and more");
  // The true asks for a backup: the old bytes move to USERHELP.BAK unchanged, and the new file
  // gets CR LF line ends.
  EXPECT_EQ(f.editor.SaveFile(files, "USERHELP.TXT", true), MemoFileResult::Ok);
  EXPECT_FALSE(f.editor.Modified());
  EXPECT_EQ(system.FileBytes("USERHELP.TXT"), "old line and more\r\n");
  EXPECT_EQ(system.FileBytes("USERHELP.BAK"), "old line\n");

  system.SetFile("BIG.TXT", std::string(50, 'x'));
  EXPECT_EQ(f.editor.LoadFile(files, "BIG.TXT"), MemoFileResult::TooLarge);
  // A missing file in a place that exists loads as empty, but a missing directory is an error.
  EXPECT_EQ(f.editor.LoadFile(files, "NOSUCH\\DIR\\X.TXT"), MemoFileResult::InvalidPath);

  // With every open failing, the result tells a plain save from one with a backup. In both cases
  // the text stays modified and the file on disk keeps its bytes.
  system.FailEvery(FsOp::Open);
  f.Run({}, "!");
  EXPECT_EQ(f.editor.SaveFile(files, "USERHELP.TXT", false), MemoFileResult::WriteError);
  EXPECT_TRUE(f.editor.Modified());
  EXPECT_EQ(f.editor.SaveFile(files, "USERHELP.TXT", true), MemoFileResult::CreateError);
  EXPECT_EQ(system.FileBytes("USERHELP.TXT"), "old line and more\r\n");
}

}  // namespace
}  // namespace zebu
