// ENTRYGEN: the contest-entry file of a log, in the tagged format that contest sponsors take (version 2.0).
// The entrant's details are edited in one form and kept in [ENTRYGEN] of ZEBU.INI between runs. Without a
// terminal there is no form: the file is written from the details as they were kept.
#include <array>
#include <span>

#include <fmt/core.h>

#include "contest/base/factory.h"
#include "core/colours.h"
#include "core/failures.h"
#include "core/runtime.h"
#include "host/text.h"
#include "tools/programs.h"
#include "tui/form.h"
#include "tui/keytable.h"

namespace zebu {
namespace {

constexpr std::string_view kSection = "ENTRYGEN";

const std::vector<std::string> kSections = {
    "AB",  "AK",  "AL",  "AR",  "AZ",  "BC",  "CO",  "CT",  "DE",  "DX",  "EB",  "EMA", "ENY", "EPA",
    "EWA", "GA",  "IA",  "ID",  "IL",  "IN",  "KS",  "KY",  "LA",  "LAX", "MAR", "MB",  "MDC", "ME",
    "MI",  "MN",  "MO",  "MS",  "MT",  "NC",  "ND",  "NE",  "NFL", "NH",  "NL",  "NLI", "NM",  "NNJ",
    "NNY", "NTX", "NV",  "NWT", "OH",  "OK",  "ON",  "OR",  "ORG", "PAC", "PR",  "QC",  "RI",  "SB",
    "SC",  "SCV", "SD",  "SDG", "SF",  "SFL", "SJV", "SK",  "SNJ", "STX", "SV",  "TN",  "UT",  "VA",
    "VI",  "VT",  "WCF", "WI",  "WMA", "WNY", "WPA", "WTX", "WV",  "WWA", "WY"};
const std::vector<std::string> kOperators = {"SINGLE-OP",   "SINGLE-OP-ASSISTED", "MULTI-ONE", "MULTI-TWO",
                                             "MULTI-MULTI", "SCHOOL-CLUB",        "CHECKLOG"};
const std::vector<std::string> kBandsList = {"ALL", "80M", "40M", "20M", "15M", "10M"};
const std::vector<std::string> kPowers = {"QRP", "LOW", "HIGH"};
const std::vector<std::string> kModes = {"CW", "PH", "RY", "MIXED"};
const std::vector<std::string> kOverlays = {"",        "ROOKIE", "BAND-LIMITED", "TB-WIRES",
                                            "OVER-50", "HQ",     "EXPERT"};

// The contests whose sponsors take the file, and the contest type whose line each one's contacts get.
struct EntryContest {
  std::string_view name;
  Contest number;
};
constexpr std::array<EntryContest, 6> kEntryContests = {{
    {"ARRL-RTTY", Contest::ArrlRoundup},
    {"BARTG-RTTY", Contest::Bartg},
    {"BARTG-SPRINT", Contest::BartgSprint},
    {"NAQP-RTTY", Contest::Naqp},
    {"TARA-RTTY", Contest::TaraSprint},
    {"CQ-WPX-RTTY", Contest::Wpx},
}};

std::vector<std::string> ContestNames() {
  std::vector<std::string> names;
  for (const EntryContest& contest : kEntryContests) names.emplace_back(contest.name);
  return names;
}

// The entrant's details: the choices by position in their lists, 0 first.
struct EntrySpec {
  int section = 0, operators = 0, band = 0, power = 0, mode = 0, overlay = 0, contest = 0;
  std::string call, club, operator_calls, name, input, output;
  std::array<std::string, 5> address, soapbox;
};

// A text that is not in the list gives the first entry.
int PositionOf(const std::vector<std::string>& list, const std::string& text) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == text) return static_cast<int>(i);
  return 0;
}

EntrySpec ReadSpec(const TSettingsFile& settings) {
  auto get = [&](std::string_view key) { return settings.GetString(key, kSection); };
  EntrySpec spec;
  spec.section = PositionOf(kSections, get("ARRL-SECTION"));
  spec.operators = PositionOf(kOperators, get("OPERATOR-CATEGORY"));
  spec.power = PositionOf(kPowers, get("POWER-CATEGORY"));
  spec.band = PositionOf(kBandsList, get("BAND-CATEGORY"));
  spec.mode = PositionOf(kModes, get("MODE-CATEGORY"));
  spec.overlay = PositionOf(kOverlays, get("CATEGORY-OVERLAY"));
  spec.contest = PositionOf(ContestNames(), get("CONTEST"));
  spec.call = get("CALLSIGN");
  spec.club = get("CLUB");
  spec.name = get("NAME");
  spec.operator_calls = get("OPERATORS");
  spec.input = get("FILENAMEIN");
  spec.output = get("FILENAMEOUT");
  for (size_t i = 0; i < 5; ++i) {
    spec.address[i] = get(fmt::format("ADDRESS_{}", i + 1));
    spec.soapbox[i] = get(fmt::format("SOAPBOX_{}", i + 1));
  }
  return spec;
}

void SaveSpec(TSettingsFile& settings, const EntrySpec& spec) {
  std::vector<TSettingsFile::Entry> entries = {
      {"ARRL-SECTION", kSections[spec.section]},
      {"CALLSIGN", spec.call},
      {"OPERATOR-CATEGORY", kOperators[spec.operators]},
      {"POWER-CATEGORY", kPowers[spec.power]},
      {"BAND-CATEGORY", kBandsList[spec.band]},
      {"MODE-CATEGORY", kModes[spec.mode]},
      {"CATEGORY-OVERLAY", kOverlays[spec.overlay]},
      {"CLUB", spec.club},
      {"CONTEST", std::string(kEntryContests[spec.contest].name)},
      {"NAME", spec.name},
      {"OPERATORS", spec.operator_calls},
  };
  for (size_t i = 0; i < 5; ++i) entries.push_back({fmt::format("ADDRESS_{}", i + 1), spec.address[i]});
  for (size_t i = 0; i < 5; ++i) entries.push_back({fmt::format("SOAPBOX_{}", i + 1), spec.soapbox[i]});
  entries.push_back({"FILENAMEIN", spec.input});
  entries.push_back({"FILENAMEOUT", spec.output});
  settings.SetStrings(kSection, entries);
}

// The output's name: the call's first eight characters, a slash made an underscore, with the extension LOG.
std::string OutputNameOf(const std::string& call) {
  std::string name = Cut(call, 8);
  for (char& ch : name)
    if (ch == '/') ch = '_';
  return name + ".LOG";
}

// Runs the form; false when the operator left it with Esc.
bool EditSpec(Runtime& runtime, EntrySpec& spec) {
  Ui& ui = runtime.ui;
  const Palette& colours = ui.Colours();
  Window window(ui, WholeScreen, {"Edit ENTRYGEN Specifications for ZEBU by QZ9Y", kDoubleFrame});
  KeyTable keys = KeyTable::Editing();
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours({colours.prompt, colours.field, colours.control});
  // Rows and columns count from inside the frame: the prompts stand at the screen's column 3.
  const std::string mark = "\xF1";
  const std::string text50(50, 'X');
  form.AddPrompt(2, 2, "ARRL-SECTION     " + mark);
  form.AddChoice(2, 22, 6, ChoiceOf(spec.section, kSections));
  form.AddPrompt(3, 2, "CALLSIGN          ");
  form.AddText(3, 22, std::string(12, '!'), spec.call);
  form.AddPrompt(4, 2, "CATEGORY         " + mark);
  form.AddChoice(4, 22, 18, ChoiceOf(spec.operators, kOperators));
  form.AddChoice(4, 41, 4, ChoiceOf(spec.band, kBandsList));
  form.AddChoice(4, 46, 4, ChoiceOf(spec.power, kPowers));
  form.AddChoice(4, 51, 5, ChoiceOf(spec.mode, kModes));
  form.AddPrompt(5, 2, "CATEGORY-OVERLAY " + mark);
  form.AddChoice(5, 22, 12, ChoiceOf(spec.overlay, kOverlays));
  form.AddPrompt(6, 2, "CLUB");
  form.AddText(6, 22, text50, spec.club);
  form.AddPrompt(7, 2, "CONTEST          " + mark);
  form.AddChoice(7, 22, 15, ChoiceOf(spec.contest, ContestNames()));
  form.AddPrompt(8, 2, "OPERATORS");
  form.AddText(8, 22, text50, spec.operator_calls);
  form.AddPrompt(9, 2, "NAME");
  form.AddText(9, 22, text50, spec.name);
  form.AddPrompt(10, 2, "ADDRESS");
  for (int i = 0; i < 5; ++i) form.AddText(10 + i, 22, text50, spec.address[static_cast<size_t>(i)]);
  form.AddPrompt(15, 2, "SOAPBOX");
  for (int i = 0; i < 5; ++i) form.AddText(15 + i, 22, text50, spec.soapbox[static_cast<size_t>(i)]);
  form.AddPrompt(20, 2, "INPUT FILE(.BIN)");
  form.AddText(20, 22, text50, spec.input);
  window.Write(22, 4, "Use the plus(+) and minus(-) keys to change choice items", colours.window);
  window.Write(23, 4, "Use <CTL-ENTER> (or Ctrl-J) to generate the ENTRYGEN file", colours.window);
  for (;;) {
    const int command = form.Run();
    if (command == Form::kAccept) return true;
    if (command == Form::kQuit) return false;
  }
}

class QuietEvents : public ContestEvents {
 public:
  void Stored(const StoredQso&, bool) override {}
  void Changed(const StoredQso&, const StoredQso&) override {}
  void Deleted(const StoredQso&) override {}
  void SerialTaken(Band, int) override {}
  std::optional<Band> RadioBand() override { return std::nullopt; }
  bool TimeStamped() const override { return false; }
};

[[noreturn]] void Refuse(const std::string& text) { throw ProgramExit(kExitFailure, "ENTRYGEN: " + text); }

// The header, a line for each contact in time order, and the closing tag.
std::string EntryFile(Runtime& runtime, const EntrySpec& spec) {
  const std::string log_name = WithExtension(spec.input, "BIN");
  if (Trim(spec.input).empty()) Refuse("no input file (FILENAMEIN) is given.");
  if (!runtime.files.Exists(log_name)) Refuse(fmt::format("there is no log {}.", log_name));

  std::vector<std::string> lines = {"START-OF-LOG: 2.0"};
  auto add = [&](std::string_view tag, const std::string& value, bool always = false) {
    if (always || !Trim(value).empty()) lines.push_back(fmt::format("{}: {}", tag, value));
  };
  add("ARRL-SECTION", kSections[spec.section]);
  add("CALLSIGN", spec.call, true);
  add("CATEGORY", fmt::format("{} {} {} {}", kOperators[spec.operators], kBandsList[spec.band],
                              kPowers[spec.power], kModes[spec.mode]));
  lines.push_back(Trim("CATEGORY-OVERLAY: " + kOverlays[spec.overlay]));
  add("CLUB", spec.club);
  add("CONTEST", std::string(kEntryContests[spec.contest].name), true);
  add("OPERATORS", spec.operator_calls);
  add("NAME", spec.name);
  for (const std::string& line : spec.address) add("ADDRESS", line);
  for (const std::string& line : spec.soapbox) add("SOAPBOX", line);
  lines.push_back("SOAPBOX: ZEBU by QZ9Y Software v5");

  QuietEvents events;
  TSerialNumbers serials;
  const std::unique_ptr<TContest> contest = ContestFactory({.settings = runtime.settings,
                                                            .files = runtime.files,
                                                            .clock = runtime.clock,
                                                            .trace = runtime.trace,
                                                            .notices = runtime.notices,
                                                            .ui = runtime.ui,
                                                            .events = events,
                                                            .serials = serials,
                                                            .log_base_name = spec.input},
                                                           kEntryContests[spec.contest].number);
  if (!contest) Refuse("contest name not programmed.");
  TLogFile& log = contest->Log();
  log.Rewind();
  while (std::optional<StoredQso> stored = log.NextQso())
    lines.push_back("QSO: " + contest->EntryFileLine(stored->qso, spec.call));
  lines.push_back("END-OF-LOG:");
  return Join(lines, "\r\n") + "\r\n";
}

}  // namespace

int RunEntryGen(Host& host, const Arguments& /*arguments*/) {
  return RunProgram(host, [](Runtime& runtime) {
    runtime.BeginSession();
    TAttrSet colours(runtime.settings);
    EntrySpec spec = ReadSpec(runtime.settings);
    if (runtime.ui.IsInteractive()) {
      if (!EditSpec(runtime, spec)) return kExitOk;
      spec.call = Trim(spec.call);
      spec.input = Trim(spec.input);
      spec.output = OutputNameOf(spec.call);
      SaveSpec(runtime.settings, spec);
    } else {
      spec.call = Trim(spec.call);
      spec.input = Trim(spec.input);
      spec.output = OutputNameOf(spec.call);
    }
    if (spec.call.empty()) Refuse("no CALLSIGN is given.");
    const std::string text = EntryFile(runtime, spec);
    if (runtime.files.SameFile(spec.output, WithExtension(spec.input, "BIN")))
      Refuse(fmt::format("{} is the log itself.", spec.output));
    try {
      runtime.files.Replace(spec.output, text);
    } catch (const IoError& error) {
      Refuse(fmt::format("cannot write {}: {}", spec.output, error.Reason()));
    }
    runtime.host.terminal.Print(
        fmt::format("ENTRYGEN file generated from {} to {}\n", spec.input, spec.output));
    return kExitOk;
  });
}

}  // namespace zebu
