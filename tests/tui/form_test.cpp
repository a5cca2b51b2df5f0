/*
 * Drives forms with queued keys and clicks, then checks the bound variables, the screen and the
 * command that ended the run. A form test adds fields to the form of a FormFixture, queues its
 * input and then calls Run, which works through the queue. Run gives a command number when a key
 * such as Ctrl-Enter ends the form; when the keys run out first, the fixture turns the EndRequest
 * into nullopt. The last test needs no form and checks how a key table follows remapped keys.
 */
#include "tui/form.h"

#include <gtest/gtest.h>

#include "host/text.h"
#include "tui/formfixture.h"

namespace zebu {
namespace {

// A command the form has no action of its own for, so a key bound to it ends Run, which returns
// this number.
constexpr int kLogQso = 58;

TEST(Form, TypesAndMovesWithTabEnterAndArrows) {
  FormFixture f;
  std::string call;
  std::string qth;
  int serial = 0;
  // The ! picture turns letters into capitals, so w1aw is stored as W1AW.
  f.form.AddText(1, 1, "!!!!!!!!!!!!", call);
  f.form.AddText(1, 14, "!!!", qth);
  f.form.AddNumber(2, 1, "9999", serial, 0, 9999);
  f.terminal.PressText("w1aw");
  f.terminal.Press({keys::Tab});
  f.terminal.PressText("ct");
  f.terminal.Press({keys::Enter});
  f.terminal.PressText("17");
  // Up goes by position, not by the order of adding: from the serial in column 1 it reaches the
  // call above, not the qth added just before it. End then puts /4 behind W1AW.
  f.terminal.Press({keys::Up, keys::End});
  f.terminal.PressText("/4");
  f.terminal.Press(keys::CtrlEnter);
  EXPECT_EQ(f.Run(), Form::kAccept);
  EXPECT_EQ(call, "W1AW/4");
  EXPECT_EQ(qth, "CT");
  EXPECT_EQ(serial, 17);
  EXPECT_EQ(f.Shown(1, 1, 16), "W1AW/4       CT ");
}

TEST(Form, TheFirstKeyInANumberReplacesItButATextIsAddedTo) {
  FormFixture f;
  int power = 1500;
  std::string name = "JIM";
  f.form.AddNumber(1, 1, "9999", power, 0, 9999);
  f.form.AddText(2, 1, "XXXXXXXXXX", name);
  f.terminal.PressText("100");
  f.terminal.Press(keys::Tab);
  // A text field is entered with the cursor at its start, so without End the letters would go in
  // front of JIM.
  f.terminal.Press({keys::End});
  f.terminal.PressText("MY");
  f.terminal.Press(keys::CtrlEnter);
  EXPECT_EQ(f.Run(), Form::kAccept);
  EXPECT_EQ(power, 100);
  EXPECT_EQ(name, "JIMMY");
}

TEST(Form, ANumberOutOfRangeKeepsTheOperatorInTheField) {
  FormFixture f;
  int rst = 59;
  int other = 0;
  f.form.AddNumber(1, 1, "99", rst, 11, 59);
  f.form.AddNumber(2, 1, "99", other, 0, 99);
  // 65 is above the limit of 59, so Tab rings the bell, stores nothing and stays; the next digit
  // then replaces the 65 instead of joining it.
  f.terminal.PressText("65");
  f.terminal.Press(keys::Tab);
  f.terminal.PressText("55");  // still in the first field, which is typed afresh
  f.terminal.Press(keys::Tab);
  f.terminal.PressText("7");
  f.terminal.Press(keys::CtrlEnter);
  EXPECT_EQ(f.Run(), Form::kAccept);
  EXPECT_EQ(f.terminal.Bells(), 1);
  EXPECT_EQ(rst, 55);
  EXPECT_EQ(other, 7);
}

TEST(Form, ACommandKeyTakesTheHalfTypedFieldWithIt) {
  FormFixture f;
  // The new binding takes End away from its editing command, so the key ends the run instead of
  // moving the cursor.
  f.keys.Bind(static_cast<EditCommand>(kLogQso), keys::End);
  std::string call;
  f.form.AddText(1, 1, "!!!!!!!!!!!!", call);
  f.terminal.PressText("dl1");
  f.terminal.Press(keys::End);
  EXPECT_EQ(f.Run(), kLogQso);
  // The field is stored before Run returns, so the owner of the command can work with the call as
  // typed, without a Tab first.
  EXPECT_EQ(call, "DL1");
  EXPECT_EQ(f.form.CurrentField(), 0);
}

TEST(Form, ARefusedNumberIsTypedAfreshAndTheNextFieldTakesItsOwn) {
  FormFixture f;
  int zone = 0;
  TimeOfDay time{};
  f.form.AddNumber(1, 1, "99", zone, 0, 40).ZeroPadded();
  f.form.AddTime(1, 4, "hhmm", time);
  f.terminal.PressText("51");
  f.terminal.Press(keys::Tab);  // refused, and typed afresh
  f.terminal.PressText("12");
  f.terminal.Press(keys::Tab);
  f.terminal.PressText("0930");
  // Leaving the time field stores 0930 as 34200 seconds but does not end the form, so Run gives
  // nullopt when the keys run out.
  f.terminal.Press(keys::Tab);
  EXPECT_EQ(f.Run(), std::nullopt);
  EXPECT_EQ(f.terminal.Bells(), 1);
  EXPECT_EQ(zone, 12);
  EXPECT_EQ(time.count(), 9 * 3600 + 30 * 60);
  EXPECT_EQ(f.Shown(1, 1, 7), "12 0930");
}

TEST(Form, ALongFieldScrollsWithinTheColumnsItShows) {
  FormFixture f;
  std::string message(30, 'A');
  std::string after;
  // The text may grow to 40 characters, but 10 columns show it, so the field has to scroll to keep
  // the cursor in view.
  f.form.AddText(1, 1, std::string(40, '!'), message).Shown(10);
  f.form.AddText(1, 12, "XXX", after);
  EXPECT_EQ(f.Shown(1, 1, 14), "AAAAAAAAAA    ");
  f.terminal.Press(keys::End);
  f.terminal.PressText("bc");
  // With 32 characters and the cursor behind the last, the columns show offsets 23 to 32. Column 5
  // is therefore offset 27, and the D goes in there, not at offset 4 of the text.
  f.terminal.Click(f.window.ToScreen(1, 5));
  f.terminal.PressText("d");
  EXPECT_EQ(f.Run(), std::nullopt);
  EXPECT_EQ(f.Shown(1, 1, 10), "AAAADAAABC");
  EXPECT_EQ(f.terminal.Cursor(), f.window.ToScreen(1, 6));
  // The field takes up the 10 columns it shows, not the 40 of its picture, so column 11 belongs to
  // no field.
  EXPECT_EQ(f.form.FieldAt(f.window.ToScreen(1, 11)), -1);
}

TEST(Form, ARedrawLeavesTheFieldBeingTypedAlone) {
  FormFixture f;
  std::string call;
  TimeOfDay time{3600};
  f.form.AddText(1, 1, "!!!!!!!!!!!!", call);
  f.form.AddTime(1, 14, "hhmm", time);
  // The idle poll stamps the time and redraws while the operator types.
  KeyHook keys = f.terminal.Keys(f.ui.GetScreen());
  int waits = 0;
  f.form.SetKeyHook([&] {
    // From the second wait on, the first letter has been typed, so the redraw must not put the
    // changed variable over the operator's text.
    if (++waits > 1) call = "SOMETHING";
    time += TimeOfDay(60);
    f.form.Redraw();
    return keys();
  });
  f.terminal.PressText("ok1");
  EXPECT_EQ(f.Run(), std::nullopt);
  // The hook runs four times, once for each of the three keys and once more to find the queue
  // empty. It adds its minute before asking for a key, so 01:00 has become 01:04.
  EXPECT_EQ(f.Shown(1, 1, 17), "OK1          0104");
}

TEST(Form, ProtectedFieldsAreSkippedAndClicksMoveBetweenFields) {
  FormFixture f;
  std::string a = "AAA", mults = "MULT", b;
  f.form.AddText(1, 1, "XXXX", a);
  f.form.AddText(1, 5, "XXXXX", mults).Protect();
  f.form.AddText(1, 11, "XXX", b);
  // Tab passes over the protected field between the two and lands in b.
  f.terminal.Press(keys::Tab);
  f.terminal.PressText("B");
  // The click puts the cursor on the second A, and the X is inserted before it: AAA becomes AXAA,
  // which just fills the four places.
  f.terminal.Click(f.window.ToScreen(1, 2));
  f.terminal.PressText("X");
  f.terminal.Click(f.window.ToScreen(1, 6));  // on the protected field: nothing
  f.terminal.Click({25, 80});                 // outside every field: nothing, as no command has it
  f.terminal.Press(keys::CtrlEnter);
  EXPECT_EQ(f.Run(), Form::kAccept);
  EXPECT_EQ(b, "B");
  EXPECT_EQ(a, "AXAA");
  EXPECT_EQ(mults, "MULT");
}

TEST(Form, ClicksBoundToACommandAreHandedBack) {
  FormFixture f;
  f.keys.Bind(static_cast<EditCommand>(53), keys::LeftClick);
  std::string a;
  f.form.AddText(1, 1, "XXX", a);
  // The click lies outside the window. Because its key has a command, it ends the run, and
  // ClickedAt keeps the screen position for the caller.
  f.terminal.Click({3, 70});
  EXPECT_EQ(f.Run(), 53);
  EXPECT_EQ(f.form.ClickedAt(), (Point{3, 70}));
}

TEST(Form, EscQuitsWithoutStoringTheField) {
  FormFixture f;
  std::string call = "OLD";
  f.form.AddText(1, 1, "!!!!!!", call);
  // Ctrl-Y empties the field first, so NEW is a complete replacement that Esc then throws away.
  f.terminal.Press({keys::Ctrl('y')});
  f.terminal.PressText("NEW");
  f.terminal.Press(keys::Esc);
  EXPECT_EQ(f.Run(), Form::kQuit);
  EXPECT_EQ(call, "OLD");
}

TEST(Form, DatesAndTimesFollowTheirPictures) {
  FormFixture f;
  DayNumber date = DayNumberOf(std::chrono::year{2026} / 12 / 29);
  TimeOfDay time{12 * 3600 + 34 * 60 + 56};
  DayNumber logged = DayNumberOf(std::chrono::year{2001} / 3 / 26);
  // The limit is the starting date itself, 29 December 2026, so 1 January 2027 is refused with the
  // one bell and the date is typed afresh.
  f.form.AddDate(1, 1, "yyyymmdd", date).Latest(date);
  f.form.AddTime(2, 1, "hh:mm", time);
  f.form.AddDate(3, 1, "yy/mm/dd", logged);
  EXPECT_EQ(f.Shown(1, 1, 8), "20261229");
  EXPECT_EQ(f.Shown(3, 1, 8), "01/03/26");
  f.terminal.PressText("20270101");  // later than allowed
  f.terminal.Press(keys::Tab);
  f.terminal.PressText("20261130");
  f.terminal.Press(keys::Tab);
  f.terminal.Press(keys::Tab);  // the time left as it was keeps its seconds
  // The digits are typed without the slashes, which the picture supplies, and the year 02 is taken
  // as 2002.
  f.terminal.PressText("020401");
  f.terminal.Press(keys::Tab);
  EXPECT_EQ(f.Run(), std::nullopt);
  EXPECT_EQ(f.terminal.Bells(), 1);
  EXPECT_EQ(date, DayNumberOf(std::chrono::year{2026} / 11 / 30));
  // The picture has no place for the 56 seconds, so storing an untouched field from its shown text
  // would lose them.
  EXPECT_EQ(time.count(), 12 * 3600 + 34 * 60 + 56);
  EXPECT_EQ(logged, DayNumberOf(std::chrono::year{2002} / 4 / 1));
  EXPECT_EQ(f.Shown(3, 1, 8), "02/04/01");
}

TEST(Form, ChoicesStepAndWrapAndYesNoTakesItsLetters) {
  FormFixture f;
  int offset = 23;
  // The callback gets the step to take and returns the text to show. One step up from 23 gives 24,
  // which wraps to -23.
  f.form.AddChoice(1, 1, 3, [&offset](int direction) {
    offset += direction;
    if (offset > 23) offset = -23;
    if (offset < -23) offset = 23;
    return std::to_string(offset);
  });
  int mode = 0;
  // Minus steps back from the first entry, so mode goes from 0 round to 2, AMTOR.
  f.form.AddChoice(2, 1, 6, ChoiceOf(mode, {"RTTY", "ASCII", "AMTOR"}));
  bool available = false;
  f.form.AddYesNo(3, 1, available, "TF");
  // The editing table has no command on the grey plus, so it is bound here; minus steps back
  // without any binding.
  f.keys.Bind(EditCommand::NextChoice, keys::GreyPlus);
  f.terminal.Press({keys::GreyPlus, keys::Tab, keys::Char('-'), keys::Tab, keys::Char('t'), keys::CtrlEnter});
  EXPECT_EQ(f.Run(), Form::kAccept);
  EXPECT_EQ(offset, -23);
  EXPECT_EQ(mode, 2);
  EXPECT_TRUE(available);
  EXPECT_EQ(f.Shown(1, 1, 3), "-23");
  EXPECT_EQ(f.Shown(2, 1, 6), "AMTOR ");
  EXPECT_EQ(f.Shown(3, 1, 1), "T");
}

TEST(Form, AnExitHookCanRefuseOrChangeTheValue) {
  FormFixture f;
  std::string call, country;
  // The hook runs when the operator leaves the field, before the value is stored. False keeps the
  // operator in the field; after true, the text the hook has set is what goes into the variable,
  // here DL1ABC/P.
  f.form.AddText(1, 1, "!!!!!!!!!!!!", call).OnExit([&](Field& field) {
    if (field.Text().starts_with("XX")) return false;
    country = Trim(field.Text()).substr(0, 2);
    field.SetText(Trim(field.Text()) + "/P");
    return true;
  });
  f.form.AddText(2, 1, "XXXXX", country);
  f.terminal.PressText("XXX");
  f.terminal.Press(keys::Tab);  // refused
  // Clears what is left of the refused text, so that the hook sees DL1ABC alone.
  f.terminal.Press(keys::Ctrl('y'));
  f.terminal.PressText("DL1ABC");
  f.terminal.Press(keys::Tab);
  EXPECT_EQ(f.Run(), std::nullopt);
  EXPECT_EQ(call, "DL1ABC/P");
  EXPECT_EQ(f.form.CurrentField(), 1);
  // The hook changed the variable behind the second field, and the form shows the new value there
  // on moving on.
  EXPECT_EQ(f.Shown(2, 1, 5), "DL   ");
}

// As a keyword typed in the call field is carried out and taken away: what comes next is typed from the
// start.
TEST(Form, AHookThatEmptiesTheFieldAndKeepsTheOperatorThereStartsItAfresh) {
  FormFixture f;
  std::string call;
  f.form.AddText(1, 1, "!!!!!!!!!!!!", call).OnExit([&](Field& field) {
    if (Trim(field.Text()) != "FLUSH") return true;
    // Emptying the field matters as much as returning false: the operator stays, and DL1ABC must
    // not end up behind FLUSH.
    field.SetText("");
    return false;
  });
  f.terminal.PressText("FLUSH");
  f.terminal.Press(keys::Tab);
  f.terminal.PressText("DL1ABC");
  f.terminal.Press(keys::CtrlEnter);
  EXPECT_EQ(f.Run(), Form::kAccept);
  EXPECT_EQ(call, "DL1ABC");
}

TEST(Form, WordMovesAndDeletesInAText) {
  FormFixture f;
  std::string text = "ONE TWO THREE";
  f.form.AddText(1, 1, std::string(20, 'X'), text);
  // From the start: a word right, delete that word, then the end and back a word, and delete to the end.
  f.terminal.Press(
      {keys::CtrlRight, keys::Ctrl('t'), keys::End, keys::CtrlLeft, keys::Ctrl('k'), keys::CtrlEnter});
  EXPECT_EQ(f.Run(), Form::kAccept);
  // ONE TWO THREE loses "TWO " and becomes ONE THREE, then loses THREE; the blank left at the end
  // is not stored.
  EXPECT_EQ(text, "ONE");
}

TEST(Form, InsertAndOverwrite) {
  FormFixture f;
  std::string text = "ABC";
  f.form.AddText(1, 1, "XXXX", text);
  f.terminal.Press({keys::Home});
  f.terminal.PressText("1");
  f.terminal.Press({keys::Ins});
  // Typing starts in insert mode, so the 1 has made 1ABC. Ins switches to overwriting, and the 2
  // replaces the A.
  f.terminal.PressText("2");
  f.terminal.Press({keys::Ins});
  // Back in insert mode there is no room in the four places, so the 3 is dropped with a bell.
  f.terminal.PressText("3");  // the field is full
  f.terminal.Press(keys::CtrlEnter);
  EXPECT_EQ(f.Run(), Form::kAccept);
  EXPECT_EQ(text, "12BC");
  EXPECT_EQ(f.terminal.Bells(), 1);
}

TEST(KeyTable, TemporaryBindingsGiveBackWhatTheKeysHad) {
  FakeTerminal terminal;
  FakeTimer timer;
  Ui ui(terminal, timer);
  // [KEYMAP] has moved the command of End to F12.
  ui.SetRemapping([](KeyWord key) { return key == keys::End ? keys::F(12) : key; });
  KeyTable table = KeyTable::Editing();
  // BindKey sends the key through the remapping, so the command lands on F12 and the table's own
  // entry for End stays as it was.
  table.BindKey(ui, static_cast<EditCommand>(kLogQso), keys::End);
  EXPECT_EQ(static_cast<int>(table.CommandOf(keys::F(12))), kLogQso);
  EXPECT_EQ(table.CommandOf(keys::End), EditCommand::End);
  {
    // These bindings are remapped too: End's command goes to F12 and hides kLogQso there until the
    // block ends.
    TemporaryBindings bindings(ui, table,
                               {{EditCommand::End, keys::End}, {EditCommand::NextChoice, keys::GreyPlus}});
    EXPECT_EQ(table.CommandOf(keys::F(12)), EditCommand::End);
    EXPECT_EQ(table.CommandOf(keys::Char('+')), EditCommand::NextChoice);
  }
  EXPECT_EQ(static_cast<int>(table.CommandOf(keys::F(12))), kLogQso);
  // The grey plus had no command before the block, so giving back its old state means None.
  EXPECT_EQ(table.CommandOf(keys::GreyPlus), EditCommand::None);
  // Binding None clears a key, again at its remapped place, F12.
  table.BindKey(ui, EditCommand::None, keys::End);
  EXPECT_EQ(table.CommandOf(keys::F(12)), EditCommand::None);
}

}  // namespace
}  // namespace zebu
