#include "contest/base/fkeys.h"

#include "host/text.h"
#include "tui/form.h"
#include "tui/hints.h"

namespace zebu {
namespace {

constexpr std::array<std::string_view, kFunctionKeyCount> kNames = {
    "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",   "F10", "SF1",
    "SF2", "SF3", "SF4", "SF5", "SF6", "SF7", "SF8", "SF9", "SF10", "B4"};

constexpr std::string_view kSection = "FKEYS";

std::string_view BuiltInDefault(std::string_view name) {
  if (name == "F1") return "CQ CQ CONTEST DE <11> <11> K";
  if (name == "F3") return "<1> QSL TNX QRZ DE <11> <11> K";
  if (name == "F4") return "<1> DE <11> <11> K";
  if (name == "F6") return "<1>? AGAIN? DE <11> K";
  if (name == "F8") return "CQ CQ CQ CONTEST DE <11> <11><CR>CQ CQ CQ CONTEST DE <11> <11> K";
  if (name == "B4") return "<1> WRKD B4 ON <22A>M CUL QRZ DE <11> K";
  return {};
}

// The form fills the screen, so its places are the screen's; the window's inside starts at row 2, column 2.
// F1 .. F10 stand on rows 2 .. 11, SF1 .. SF10 on 13 .. 22 and B4 on 24.
constexpr int kTop = 1, kLeft = 1;
int FormRow(size_t index) {
  return static_cast<int>(index < 10 ? 2 + index : index < 20 ? 3 + index : 24) - kTop;
}

// The key's name, padded so that the arrows of a group stand in one column: "F1 ", "F10", "SF1 ", "SF10".
std::string Prompt(std::string_view name) { return PadRight(name, name.starts_with("SF") ? 4 : 3) + '\x1D'; }

constexpr int kShownColumns = 70;

}  // namespace

FunctionKeyTexts LoadFunctionKeys(const TSettingsFile& settings) {
  FunctionKeyTexts keys;
  for (size_t i = 0; i < kFunctionKeyCount; ++i)
    keys[i] = Cut(settings.GetString(kNames[i], kSection), kFunctionKeyLength);
  return keys;
}

void SaveFunctionKeys(TSettingsFile& settings, const FunctionKeyTexts& keys) {
  std::vector<TSettingsFile::Entry> entries;
  for (size_t i = 0; i < kFunctionKeyCount; ++i) entries.push_back({std::string(kNames[i]), keys[i]});
  settings.SetStrings(kSection, entries);
}

bool ResetFunctionKeys(Files& files, TSettingsFile& settings, Notices& notices, std::string_view contest_id,
                       FunctionKeyTexts& keys) {
  const std::string name = files.Shipped("DEFAULT.INI");
  if (!files.Exists(name)) {
    notices.MessageBox4("File not found!", "In attempting to read the DEFAULT.INI",
                        "file, it was unable to be located.", "");
    return false;
  }
  const TSettingsFile defaults(files, name, TSettingsFile::Access::Compact);
  for (size_t i = 0; i < kFunctionKeyCount; ++i) {
    std::string text = defaults.GetString(kNames[i], contest_id);
    if (text.empty()) text = defaults.GetString(kNames[i], "ELSE", BuiltInDefault(kNames[i]));
    keys[i] = Cut(text, kFunctionKeyLength);
  }
  SaveFunctionKeys(settings, keys);
  return true;
}

bool EditFunctionKeys(Ui& ui, const KeyTable& keys, TSettingsFile& settings, FunctionKeyTexts& texts) {
  texts = LoadFunctionKeys(settings);
  FunctionKeyTexts edited = texts;
  Window window(ui, WholeScreen, {.title = "Program Function Keys"});
  // The form's own copy of the keys: Home and End move within a field, Esc leaves the form. The console's
  // table is left as it is.
  KeyTable form_keys = keys;
  form_keys.Bind(EditCommand::End, keys::End);
  form_keys.Bind(EditCommand::Home, keys::Home);
  form_keys.Bind(EditCommand::Quit, keys::Esc);
  Form form(ui, window, form_keys, WaitForKeys(ui));
  for (size_t i = 0; i < kFunctionKeyCount; ++i) {
    form.AddPrompt(FormRow(i), 2 - kLeft, Prompt(kNames[i]));
    form.AddText(FormRow(i), 9 - kLeft, std::string(kFunctionKeyLength, '!'), edited[i]).Shown(kShownColumns);
  }
  ShowCtrlEnterHint(window, {window.Bounds().bottom, 4});
  int command = 0;
  do {
    command = form.Run();
  } while (command != Form::kAccept && command != Form::kQuit);
  if (command == Form::kQuit) return false;
  for (size_t i = 0; i < kFunctionKeyCount; ++i) texts[i] = TrimTrailingBlanks(edited[i]);
  SaveFunctionKeys(settings, texts);
  return true;
}

}  // namespace zebu
