/*
 * Holds the forms for the operator's profile, the serial ports and the serial numbers. Each one
 * copies the stored values into local variables, mends those its fields could not show, and lets a
 * form edit the copies. Settings, the contest and the serial numbers are changed only after
 * RunToEnd reports acceptance, so Esc leaves them as they were. Choices are held as indexes while
 * the form runs and are stored as names, which is why the name tables and their order matter.
 */
#include "console/worksheet.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/contestinfo.h"
#include "host/text.h"
#include "station/comports.h"
#include "station/tnc/factory.h"
#include "tui/form.h"
#include "tui/hints.h"
#include "tui/window.h"

namespace zebu {
namespace {

// The index in this table is the form's value for the class, while the trimmed text is what the
// settings hold. Changing a text makes settings saved with the old one fall back to the first
// entry.
constexpr std::array<std::string_view, 7> kEntryClasses = {
    "Single Op, All Band   ", "Single Op, Single Band", "Single Op, Assisted   ", "S.W.L.                ",
    "Multi Op, Single Xmit ", "Multi Op, Two Xmit    ", "Multi Op, Multi Xmit  "};

constexpr char kChoiceMark[] = "\xF1";

int EntryClassIndex(std::string_view text) {
  // Both sides are trimmed and put in upper case, so the padding in the table and the case in the
  // settings make no difference.
  const std::string wanted = Upper(Trim(Cut(text, 22)));
  for (size_t i = 0; i < kEntryClasses.size(); ++i) {
    if (Upper(Trim(kEntryClasses[i])) == wanted) return static_cast<int>(i);
  }
  // Unknown or empty text becomes entry 0, so the result is always a valid index.
  return 0;
}

// Copies the names into strings of their own, so the choice does not depend on the lifetime of the
// source.
template <class Names>
std::vector<std::string> NamesOf(const Names& names) {
  std::vector<std::string> result;
  for (const auto& name : names) result.emplace_back(name);
  return result;
}

// Runs a form until Ctrl-Enter or Esc; true for Ctrl-Enter.
bool RunToEnd(Form& form) {
  for (;;) {
    const int command = form.Run();
    if (command == Form::kAccept) return true;
    if (command == Form::kQuit) return false;
  }
}

FormColours ColoursOf(const Ui& ui) {
  return {ui.Colours().prompt, ui.Colours().field, ui.Colours().control};
}

}  // namespace

WorkSheetResult WorkSheet(Ui& ui, TSettingsFile& settings, Contest& contest, bool contest_fixed,
                          std::string_view log_name) {
  std::string call = Cut(settings.GetString("Call", "Profile"), 12);
  std::string name = Cut(settings.GetString("Name", "Profile"), 30);
  std::string street = Cut(settings.GetString("Street", "Profile"), 30);
  std::string city = Cut(settings.GetString("City", "Profile"), 20);
  std::string state = Cut(settings.GetString("State", "Profile"), 3);
  std::string zip = Cut(settings.GetString("ZipCode", "Profile"), 6);
  std::string club = Cut(settings.GetString("Club", "Profile"), 50);
  int power = settings.GetWord("Power", "Profile", 0);
  int entry_class = EntryClassIndex(settings.GetString("Class", "Profile", "Single Op, All Band"));
  std::string zone = Cut(settings.GetString("CqZone", "Profile"), 2);
  int kind = TncKindOf(Upper(settings.GetString("Type", "TNC1", "NONE")));
  int contest_index = static_cast<int>(contest);
  // For display only: the field is protected and the name is not written back.
  std::string file_name = std::string(log_name) + ".BIN";

  Window window(ui, {3, 3, 77, 21}, {"Work Sheet"});
  KeyTable keys = KeyTable::Editing();
  // Added for this form, so that the grey plus key also steps through the choices.
  keys.Bind(EditCommand::NextChoice, keys::GreyPlus);
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours(ColoursOf(ui));
  std::vector<std::string> contest_names;
  // A contest's number is used as the index into these names and is cast back on acceptance, so
  // AllContests() has to list them in the order of the enum.
  for (const ContestInfo& info : AllContests()) contest_names.emplace_back(info.name);

  // The places below are the screen's; the window's inside starts at row 4, column 4.
  constexpr int kTop = 3, kLeft = 3;
  // Subtracting kTop and kLeft turns screen places into window places: row 6, column 4 becomes row
  // 3, column 1.
  form.AddPrompt(6 - kTop, 4 - kLeft, std::string("Contest:") + kChoiceMark);
  // With `contest_fixed` the contest is still shown, but the field is protected from change.
  form.AddChoice(6 - kTop, 18 - kLeft, 18, ChoiceOf(contest_index, contest_names)).Protect(contest_fixed);
  form.AddPrompt(6 - kTop, 42 - kLeft, "Call:");
  form.AddText(6 - kTop, 47 - kLeft, "!!!!!!!!!!!!", call);
  form.AddPrompt(6 - kTop, 63 - kLeft, "Zone:");
  form.AddText(6 - kTop, 68 - kLeft, "99", zone);
  form.AddPrompt(8 - kTop, 4 - kLeft, "Name:");
  form.AddText(8 - kTop, 18 - kLeft, std::string(30, 'X'), name);
  form.AddPrompt(9 - kTop, 4 - kLeft, "Address:");
  form.AddText(9 - kTop, 18 - kLeft, std::string(30, 'X'), street);
  form.AddPrompt(10 - kTop, 4 - kLeft, "City:");
  form.AddText(10 - kTop, 18 - kLeft, std::string(20, 'X'), city);
  form.AddPrompt(10 - kTop, 42 - kLeft, "St:");
  form.AddText(10 - kTop, 45 - kLeft, "!!!", state);
  form.AddPrompt(10 - kTop, 63 - kLeft, "Zip:");
  form.AddText(10 - kTop, 67 - kLeft, "!!!!!!", zip);
  form.AddPrompt(12 - kTop, 4 - kLeft, "Affiliation:");
  form.AddText(12 - kTop, 18 - kLeft, std::string(50, 'X'), club);
  form.AddPrompt(14 - kTop, 4 - kLeft, std::string("Class:") + kChoiceMark);
  form.AddChoice(14 - kTop, 18 - kLeft, 22, ChoiceOf(entry_class, NamesOf(kEntryClasses)));
  form.AddPrompt(14 - kTop, 63 - kLeft, "Power:");
  form.AddNumber(14 - kTop, 69 - kLeft, "9999", power, 0, 9999);
  form.AddPrompt(16 - kTop, 4 - kLeft, "File Name: ");
  form.AddText(16 - kTop, 18 - kLeft, std::string(40, 'X'), file_name).Protect();
  form.AddPrompt(19 - kTop, 52 - kLeft, std::string("Tnc:") + kChoiceMark);
  form.AddChoice(19 - kTop, 61 - kLeft, 10, ChoiceOf(kind, NamesOf(TncKindNames())));
  ShowCtrlEnterHint(window, {21, 4});

  // Leaving here comes before the first write, so neither `contest` nor the settings have been
  // touched.
  if (!RunToEnd(form)) return WorkSheetResult::Cancelled;
  contest = static_cast<Contest>(contest_index);
  // The contest is saved by name, not by number.
  settings.SetStrings("Current", {{"Contest", Trim(contest_names[static_cast<size_t>(contest_index)])}});
  // The class goes out trimmed, a form that EntryClassIndex recognises when the sheet is next
  // opened.
  settings.SetStrings("Profile", {{"Call", Trim(call)},
                                  {"Name", Trim(name)},
                                  {"Street", Trim(street)},
                                  {"City", Trim(city)},
                                  {"State", Trim(state)},
                                  {"ZipCode", Trim(zip)},
                                  {"Club", Trim(club)},
                                  {"Power", std::to_string(power)},
                                  {"Class", Trim(kEntryClasses[static_cast<size_t>(entry_class)])},
                                  {"CqZone", Trim(zone)}});
  settings.SetString("Type", "TNC1", Trim(TncKindNames()[static_cast<size_t>(kind)]));
  return WorkSheetResult::Accepted;
}

void SetMyInformation(Ui& ui, TSettingsFile& settings) {
  int usual_rst = settings.GetWord("UsualRST", "Profile", 599);
  std::string qth = Cut(settings.GetString("Qth", "Profile"), 3);
  std::string age = Cut(settings.GetString("Age", "Profile"), 2);
  // The form comes up only while the QTH or the age is missing. If it is accepted with one of them
  // still blank, it is shown again at the next call.
  if (!qth.empty() && !age.empty()) return;
  // The form takes the report without its tone digit.
  if (usual_rst > 99) usual_rst /= 10;
  // Whatever is still outside the field's own limits becomes 59, such as 5, or 1234, which the
  // division has made 123.
  if (usual_rst < 11 || usual_rst > 59) usual_rst = 59;

  Window window(ui, {3, 3, 40, 8}, {"Set My Information"});
  KeyTable keys = KeyTable::Editing();
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours(ColoursOf(ui));
  // The places below are the screen's; the window's inside starts at row 4, column 4.
  constexpr int kTop = 3, kLeft = 3;
  // The tone digit stands after the field, so that the operator sees the whole report.
  form.AddPrompt(5 - kTop, 6 - kLeft, "Usual RST");
  form.AddNumber(5 - kTop, 17 - kLeft, "99", usual_rst, 11, 59);
  form.AddPrompt(5 - kTop, 19 - kLeft, "9");
  form.AddPrompt(6 - kTop, 6 - kLeft, "My Age");
  form.AddText(6 - kTop, 17 - kLeft, "99", age);
  form.AddPrompt(7 - kTop, 6 - kLeft, "My QTH");
  form.AddText(7 - kTop, 17 - kLeft, "!!!", qth);
  ShowCtrlEnterHint(window, {8, 4});
  if (!RunToEnd(form)) return;
  // The report is saved with two digits, without the 9 shown beside the field; the next reading
  // accepts that form too.
  settings.SetStrings("Profile",
                      {{"UsualRST", std::to_string(usual_rst)}, {"Qth", Trim(qth)}, {"Age", Trim(age)}});
}

void SerialPortForm(Ui& ui, TSettingsFile& settings) {
  struct Port {
    bool available = false;
    int baud = 9600;
    int data_bits = 8;
    int stop_bits = 1;
    int parity = 0;
    int handshake = 0;
  };
  std::array<Port, ComPorts::kCount> ports;
  for (int n = 1; n <= ComPorts::kCount; ++n) {
    // Ports are numbered from 1 and the array from 0, here and in the loops below.
    Port& port = ports[static_cast<size_t>(n - 1)];
    const std::string section = ComPorts::Name(n);
    const int32_t baud = settings.GetLong("BaudRate", section, 0);
    const int32_t data_bits = settings.GetLong("DataBits", section, 0);
    const int32_t stop_bits = settings.GetLong("StopBits", section, 0);
    // A value of 0 stands for a missing setting, so one setting that is not 0 is enough to show
    // the port as available.
    port.available = baud != 0 || data_bits != 0 || stop_bits != 0;
    // Gaps are filled one by one: a section with only a BaudRate of 4800 shows 4800, 8 data bits
    // and 1 stop bit.
    port.baud = baud == 0 ? 9600 : baud;
    port.data_bits = data_bits == 0 ? 8 : data_bits;
    port.stop_bits = stop_bits == 0 ? 1 : stop_bits;
    port.parity = static_cast<int>(ParityCode(Trim(settings.GetString("Parity", section))));
    port.handshake = static_cast<int>(HandshakeCode(settings.GetString("HandShake", section)));
  }

  Window window(ui, WholeScreen, {"Serial Port Settings"});
  KeyTable keys = KeyTable::Editing();
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours(ColoursOf(ui));
  const Attr highlight = ui.Colours().highlight;
  window.Write(1, 3, "Port Available BaudRate DataBits StopBits Parity HandShake Buffer", highlight);
  // The position here is the parity's number, and saving looks that number up in kParityNames, so
  // these must match its first three names in order.
  const std::vector<std::string> parities = {"None", "Odd", "Even"};
  for (int n = 1; n <= ComPorts::kCount; ++n) {
    // Refers to the array element, which outlives the form, so the parity choice below may keep
    // the reference after this round of the loop.
    Port& port = ports[static_cast<size_t>(n - 1)];
    const int row = n + 2;
    form.AddPrompt(row, 3, ComPorts::Name(n));
    form.AddYesNo(row, 11, port.available, "TF");
    form.AddNumber(row, 21, "999999", port.baud, 110, 115200);
    form.AddNumber(row, 30, "9", port.data_bits, 5, 8);
    form.AddNumber(row, 39, "9", port.stop_bits, 1, 2);
    form.AddChoice(row, 48, 7, [&port, parities](int step) {
      if (port.parity > 2) {
        // Mark and Space are shown as they are; a step takes the parity back to those the form offers.
        if (step == 0) return std::string(kParityNames[static_cast<size_t>(port.parity)]);
        // From Mark or Space, a step in either direction lands on None.
        port.parity = 0;
        return parities[0];
      }
      // Adding 3 keeps the sum from going negative: back from None is (0 - 1 + 3) % 3 = 2, Even,
      // and on from Even is (2 + 1 + 3) % 3 = 0, None.
      port.parity = (port.parity + step + 3) % 3;
      return parities[static_cast<size_t>(port.parity)];
    });
    form.AddChoice(row, 55, 10, ChoiceOf(port.handshake, NamesOf(kHandshakeNames)));
  }
  constexpr std::array<std::string_view, 6> kHelp = {
      "Available [T,F]     indicate if the port exists in your system",
      "BaudRate  [######]  specify the baud rate",
      "DataBits  [5,6,7,8] specify the number of data bits per word",
      "StopBits  [1,2]     specify the number of stop bits per word",
      "Parity    [XXXXXX]  use the space bar to specify the parity",
      "Handshake [XXXXXX]  use the space bar to specify the handshaking technique"};
  // The six help lines take rows 13 to 18.
  for (size_t i = 0; i < kHelp.size(); ++i) window.Write(13 + static_cast<int>(i), 3, kHelp[i], highlight);
  window.Write(21, 3, "* * Please mark your mouse port as NOT AVAILABLE! * *", highlight);
  // This window fills the screen, so the hint's row is taken from its actual bottom edge instead
  // of a fixed number.
  ShowCtrlEnterHint(window, {window.Bounds().bottom, 4});
  if (!RunToEnd(form)) return;

  for (int n = 1; n <= ComPorts::kCount; ++n) {
    const Port& port = ports[static_cast<size_t>(n - 1)];
    if (!port.available) continue;
    // Parity and handshake are written as names, the form in which they are read back at the top
    // of this function.
    settings.SetStrings(ComPorts::Name(n),
                        {{"BaudRate", std::to_string(port.baud)},
                         {"Parity", std::string(kParityNames[static_cast<size_t>(port.parity)])},
                         {"DataBits", std::to_string(port.data_bits)},
                         {"StopBits", std::to_string(port.stop_bits)},
                         {"HandShake", std::string(kHandshakeNames[static_cast<size_t>(port.handshake)])}});
  }
}

void EditSerialNumbers(Ui& ui, TSerialNumbers& serials) {
  PerBand<uint16_t> bands;
  // Works on copies, so the live counts stay as they are while the form is open.
  for (Band band : kBands) bands[band] = serials.BandCount(band);
  uint16_t total = serials.Total();

  Window window(ui, {3, 3, 26, 13}, {"Serial Numbers"});
  KeyTable keys = KeyTable::Editing();
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours(ColoursOf(ui));
  // The places below are the screen's; the window's inside starts at row 4, column 4.
  constexpr int kTop = 3, kLeft = 3;
  int row = 5;
  // The bands start at row 5 and the total stands fixed at row 11, which leaves room for six of
  // them; more would run into the total.
  for (Band band : kBands) {
    form.AddPrompt(row - kTop, 6 - kLeft, std::string(kBandNames[band]) + " M");
    form.AddNumber(row - kTop, 12 - kLeft, "9999", bands[band], 0, 9999);
    ++row;
  }
  form.AddPrompt(11 - kTop, 6 - kLeft, "ALL");
  // The total is a field of its own; the form does not add up the bands to get it.
  form.AddNumber(11 - kTop, 12 - kLeft, "9999", total, 0, 9999);
  ShowCtrlEnterHint(window, {13, 4});
  // The band counts and the total are handed over together, in one call.
  if (RunToEnd(form)) serials.Set(bands, total);
}

}  // namespace zebu
