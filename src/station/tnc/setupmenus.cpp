/*
 * Builds the modems' set-up forms and applies what the operator entered. Each Configure copies
 * settings into local variables, binds them to the fields of a SetupMenu, runs it and then hands
 * the results to the setters or the settings file. The fields write to the caller's variables by
 * reference, so these must outlive the menu. What Esc means is up to each Configure: two drop the
 * changes and one applies them.
 */
#include "station/tnc/setupmenus.h"

#include "core/helpers.h"
#include "station/tnc/aeahost.h"
#include "station/tnc/commandset.h"
#include "tui/hints.h"

namespace zebu {
namespace {

// Counted from inside the frame: on a menu whose frame stands at the screen's column 2, the labels stand at
// column 3 and the fields at column 24.
constexpr int kLabelColumn = 1;
constexpr int kFieldColumn = 22;
constexpr char kChoiceMark = '\xF1';

KeyHook HookOf(const TncEnvironment& environment) {
  return environment.key_hook ? environment.key_hook : WaitForKeys(environment.ui);
}

std::vector<std::string> Names(std::initializer_list<const char*> names) {
  return {names.begin(), names.end()};
}

}  // namespace

// form_ is built from window_ and keys_, so both must stay declared before it in the class.
SetupMenu::SetupMenu(const TncEnvironment& environment, Rect place, std::string title)
    : ui_(environment.ui),
      window_(environment.ui, place, {.title = std::move(title), .frame = kDoubleFrame}),
      form_(environment.ui, window_, keys_, HookOf(environment)) {
  const Palette& colours = ui_.Colours();
  form_.SetColours({colours.prompt, colours.field, colours.control});
  ShowCtrlEnterHint(window_, {place.bottom, 4});
}

void SetupMenu::AddChoice(int row, std::string label, int& value, std::vector<std::string> names) {
  // The field is as wide as the longest name, which has to be measured before names is moved away
  // below.
  size_t width = 0;
  for (const std::string& name : names) width = std::max(width, name.size());
  form_.AddPrompt(row, kLabelColumn, label + kChoiceMark);
  form_.AddChoice(row, kFieldColumn, static_cast<int>(width), ChoiceOf(value, std::move(names)));
}

void SetupMenu::AddNumber(int row, std::string label, int& value, int least, int most) {
  form_.AddPrompt(row, kLabelColumn, std::move(label));
  // The picture sets how many digits fit: a limit of 100 gets three places, a limit of 21 gets
  // two.
  form_.AddNumber(row, kFieldColumn, most >= 100 ? "999" : "99", value, least, most);
}

void SetupMenu::AddText(int row, int column, std::string label, int field_column, std::string& value) {
  form_.AddPrompt(row, column, std::move(label));
  // Nine places, the same length to which TUserDef::Configure cuts its strings.
  form_.AddText(row, field_column, "XXXXXXXXX", value);
}

bool SetupMenu::Run() {
  // Home and End move within the field while the form is open, and Esc leaves it.
  keys_.Bind(EditCommand::Home, ui_.Remapped(keys::Home));
  keys_.Bind(EditCommand::End, ui_.Remapped(keys::End));
  keys_.Bind(EditCommand::Quit, ui_.Remapped(keys::Esc));
  // Only accepting or quitting ends the menu; after any other command the form is run again with
  // the values as they stand.
  for (;;) {
    const int command = form_.Run();
    if (command == Form::kAccept) return true;
    if (command == Form::kQuit) return false;
  }
}

void TDsp232::Configure() {
  // The flags become 0 or 1 and serve as indexes into the name lists, so the name for false must
  // come first in each list.
  int usos = GetUsos(), rx = GetNormal(), tx = GetTxNormal(), diddles = GetDiddles();
  int speed = GetBaudRate(), modem = GetModem(), threshold = GetSquelchLevel();
  {
    SetupMenu menu(env_, {2, 2, 40, 12}, "DSP-232 Setup Menu");
    menu.AddChoice(2, "UnShift On Space", usos, Names({"No", "Yes"}));
    menu.AddChoice(3, "RX Polarity", rx, Names({"Reverse", "Normal"}));
    menu.AddChoice(4, "TX Polarity", tx, Names({"Reverse", "Normal"}));
    menu.AddNumber(5, "Speed", speed, 45, 100);
    menu.AddChoice(6, "Diddles", diddles, Names({"No", "Yes"}));
    menu.AddNumber(7, "Modem", modem, 1, 21);
    menu.AddNumber(8, "Threshold", threshold, 1, 100);
    // Leaving with Esc returns before any setter is called, so neither the settings nor the unit
    // change. Otherwise the menu is destroyed at the end of this block, before the commands go
    // out.
    if (!menu.Run()) return;
  }
  SetUsos(usos != 0);
  SetNormal(rx != 0);
  SetTxNormal(tx != 0);
  SetBaudRate(speed);
  SetDiddles(diddles != 0);
  SetModem(modem);
  SetSquelchLevel(threshold);
}

void TPk232::Configure() {
  static constexpr int kSpeeds[] = {45, 50, 57, 74, 100};
  int usos = GetUsos(), levels = GetNormal(), diddles = diddles_on_, tx_levels = fsk_normal_;
  {
    SetupMenu menu(env_, {2, 2, 40, 10}, kind_ == TncKind::Pk900 ? "PK-900 Setup Menu" : "PK-232 Setup Menu");
    menu.AddChoice(2, "UnShift On Space", usos, Names({"Off", "On"}));
    menu.AddChoice(3, "Levels", levels, Names({"Reverse", "Normal"}));
    // This field is bound to the member itself rather than to a local copy. Its names must keep
    // the order of kSpeeds, since the index picks the baud rate below: index 2 shows 57 and sets
    // 57.
    menu.AddChoice(4, "Speed", speed_index_, Names({"45", "50", "57", "74", "100"}));
    menu.AddChoice(5, "Diddles", diddles, Names({"Off", "On"}));
    menu.AddChoice(6, "TX Levels", tx_levels, Names({"Reverse", "Normal"}));
    // Esc as well as Ctrl-Enter puts what the menu shows into force.
    menu.Run();
  }
  diddles_on_ = diddles != 0;
  fsk_normal_ = tx_levels != 0;
  SetUsos(usos != 0);
  SetNormal(levels != 0);
  // The clamp keeps the index within the table's five entries, whatever speed_index_ held when the
  // menu opened.
  SetBaudRate(kSpeeds[std::clamp(speed_index_, 0, 4)]);
  // Diddles and transmit levels are kept in members here, so their host commands are sent directly
  // instead of through SetDiddles and SetTxNormal.
  SendHostCommand(diddles_on_ ? "DDY" : "DDN");
  SendHostCommand(fsk_normal_ ? "TXN" : "TXY");
}

void TUserDef::Configure() {
  const auto cut = [&](std::string_view key) {
    // Longer stored strings are cut to nine characters to fit the field, and accepting the menu
    // stores the cut text.
    return env_.settings.GetString(key, "User-Def").substr(0, 9);
  };
  std::string tx = cut("TX-string"), rx = cut("RX-string"), clear = cut("CLEAR-string");
  SetupMenu menu(env_, {3, 3, 30, 10}, "Set User Tnc");
  menu.AddText(2, 1, "Transmit String", 17, tx);
  menu.AddText(3, 1, "Receive String", 17, rx);
  menu.AddText(4, 1, "Clear Buffer St", 17, clear);
  menu.GetWindow().Write(5, 1, "If you need a control-C");
  menu.GetWindow().Write(6, 1, "enter it as ^C");
  if (!menu.Run()) return;
  env_.settings.SetString("TX-string", "User-Def", CtrlToCaret(tx));
  env_.settings.SetString("RX-string", "User-Def", CtrlToCaret(rx));
  env_.settings.SetString("CLEAR-string", "User-Def", CtrlToCaret(clear));
  // The port was armed with the earlier strings, so it is armed again once the new ones are
  // stored. Port() dereferences the port, which must therefore be open.
  Port().Raw().SetCrashBytes(UserString("RX-string") + UserString("CLEAR-string"));
}

}  // namespace zebu
