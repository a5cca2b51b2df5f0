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
#include "tools/readfiles.h"
#include "tui/form.h"
#include "tui/keytable.h"

namespace zebu {
namespace {

// ReadDetails and SaveDetails share this section, so what one run saves is what the next run
// finds.
constexpr std::string_view kSection = "ENTRYGEN";

// The choices are saved as words and held as positions while the program runs, so a list can be
// reordered without spoiling kept settings. The first entry is special: PositionOf falls back to
// it for an unknown text.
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
// The empty first entry stands for no overlay, which is also what an unknown kept text turns into.
const std::vector<std::string> kOverlays = {"",        "ROOKIE", "BAND-LIMITED", "TB-WIRES",
                                            "OVER-50", "HQ",     "EXPERT"};

// The contests whose sponsors take the file, and the contest type whose line each one's contacts get.
struct EntryContest {
  std::string_view name;
  Contest number;
};
// A contest's position here is what EntrantDetails::contest holds: the name goes into the settings
// and the file, the number to ContestFactory.
constexpr std::array<EntryContest, 6> kEntryContests = {{
    {"ARRL-RTTY", Contest::ArrlRoundup},
    {"BARTG-RTTY", Contest::Bartg},
    {"BARTG-SPRINT", Contest::BartgSprint},
    {"NAQP-RTTY", Contest::Naqp},
    {"TARA-RTTY", Contest::TaraSprint},
    {"CQ-WPX-RTTY", Contest::Wpx},
}};

// Keeps the table's order, so that a position chosen from these names can index kEntryContests
// directly.
std::vector<std::string> ContestNames() {
  std::vector<std::string> names;
  for (const EntryContest& contest : kEntryContests) names.emplace_back(contest.name);
  return names;
}

// The entrant's details: the choices by position in their lists, 0 first.
struct EntrantDetails {
  // SaveDetails and EntryFile index the lists with these without a range check, so each must stay
  // within its own list. PositionOf sees to that on reading.
  int section = 0, operators = 0, band = 0, power = 0, mode = 0, overlay = 0, contest = 0;
  std::string call, club, operator_calls, name, input, output;
  std::array<std::string, 5> address, soapbox;
};

// A text that is not in the list gives the first entry.
int PositionOf(const std::vector<std::string>& list, const std::string& text) {
  // The comparison is exact, case included: in kPowers "LOW" gives 1, while "low" matches nothing
  // and ends as 0, which is QRP.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == text) return static_cast<int>(i);
  return 0;
}

// Turns the kept words back into positions. The keys must stay the same as those in SaveDetails,
// or a detail is lost between runs.
EntrantDetails ReadDetails(const TSettingsFile& settings) {
  auto get = [&](std::string_view key) { return settings.GetString(key, kSection); };
  EntrantDetails details;
  details.section = PositionOf(kSections, get("ARRL-SECTION"));
  details.operators = PositionOf(kOperators, get("OPERATOR-CATEGORY"));
  details.power = PositionOf(kPowers, get("POWER-CATEGORY"));
  details.band = PositionOf(kBandsList, get("BAND-CATEGORY"));
  details.mode = PositionOf(kModes, get("MODE-CATEGORY"));
  details.overlay = PositionOf(kOverlays, get("CATEGORY-OVERLAY"));
  details.contest = PositionOf(ContestNames(), get("CONTEST"));
  details.call = get("CALLSIGN");
  details.club = get("CLUB");
  details.name = get("NAME");
  details.operator_calls = get("OPERATORS");
  details.input = get("FILENAMEIN");
  details.output = get("FILENAMEOUT");
  // The keys count from 1 and the arrays from 0: ADDRESS_1 fills address[0], ADDRESS_5 fills
  // address[4].
  for (size_t i = 0; i < 5; ++i) {
    details.address[i] = get(fmt::format("ADDRESS_{}", i + 1));
    details.soapbox[i] = get(fmt::format("SOAPBOX_{}", i + 1));
  }
  return details;
}

// Writes the choices as their words, the form in which ReadDetails looks them up. RunEntryGen
// calls it only after the form was accepted.
void SaveDetails(TSettingsFile& settings, const EntrantDetails& details) {
  std::vector<TSettingsFile::Entry> entries = {
      {"ARRL-SECTION", kSections[details.section]},
      {"CALLSIGN", details.call},
      {"OPERATOR-CATEGORY", kOperators[details.operators]},
      {"POWER-CATEGORY", kPowers[details.power]},
      {"BAND-CATEGORY", kBandsList[details.band]},
      {"MODE-CATEGORY", kModes[details.mode]},
      {"CATEGORY-OVERLAY", kOverlays[details.overlay]},
      {"CLUB", details.club},
      {"CONTEST", std::string(kEntryContests[details.contest].name)},
      {"NAME", details.name},
      {"OPERATORS", details.operator_calls},
  };
  for (size_t i = 0; i < 5; ++i) entries.push_back({fmt::format("ADDRESS_{}", i + 1), details.address[i]});
  for (size_t i = 0; i < 5; ++i) entries.push_back({fmt::format("SOAPBOX_{}", i + 1), details.soapbox[i]});
  entries.push_back({"FILENAMEIN", details.input});
  entries.push_back({"FILENAMEOUT", details.output});
  settings.SetStrings(kSection, entries);
}

// The output's name: the call's first eight characters, a slash made an underscore, with the extension LOG.
std::string OutputNameOf(const std::string& call) {
  // The cut comes first, so a slash counts as one of the eight: QZ9Y/P gives QZ9Y_P.LOG, and
  // PJ2/QZ9YAB gives PJ2_QZ9Y.LOG. A slash left in would act as a directory separator.
  std::string name = Cut(call, 8);
  for (char& ch : name)
    if (ch == '/') ch = '_';
  return name + ".LOG";
}

// Runs the form; false when the operator left it with Esc.
bool EditDetails(Runtime& runtime, EntrantDetails& details) {
  Ui& ui = runtime.ui;
  const Palette& colours = ui.Colours();
  Window window(ui, WholeScreen, {"Edit ENTRYGEN Specifications for ZEBU by QZ9Y", kDoubleFrame});
  KeyTable keys = KeyTable::Editing();
  Form form(ui, window, keys, WaitForKeys(ui));
  form.SetColours({colours.prompt, colours.field, colours.control});
  // Rows and columns count from inside the frame: the prompts stand at the screen's column 3.
  const std::string mark = "\xF1";
  const std::string text50(50, 'X');
  // Prompts that end in the mark belong to choice fields, those without it to text fields.
  form.AddPrompt(2, 2, "ARRL-SECTION     " + mark);
  form.AddChoice(2, 22, 6, ChoiceOf(details.section, kSections));
  form.AddPrompt(3, 2, "CALLSIGN          ");
  form.AddText(3, 22, std::string(12, '!'), details.call);
  // Four choices share this row. Each width holds the longest word of its list, 18 for
  // SINGLE-OP-ASSISTED, and one column stays free between neighbours: 22 + 18 = 40, so the next
  // begins at 41.
  form.AddPrompt(4, 2, "CATEGORY         " + mark);
  form.AddChoice(4, 22, 18, ChoiceOf(details.operators, kOperators));
  form.AddChoice(4, 41, 4, ChoiceOf(details.band, kBandsList));
  form.AddChoice(4, 46, 4, ChoiceOf(details.power, kPowers));
  form.AddChoice(4, 51, 5, ChoiceOf(details.mode, kModes));
  form.AddPrompt(5, 2, "CATEGORY-OVERLAY " + mark);
  form.AddChoice(5, 22, 12, ChoiceOf(details.overlay, kOverlays));
  form.AddPrompt(6, 2, "CLUB");
  form.AddText(6, 22, text50, details.club);
  form.AddPrompt(7, 2, "CONTEST          " + mark);
  form.AddChoice(7, 22, 15, ChoiceOf(details.contest, ContestNames()));
  form.AddPrompt(8, 2, "OPERATORS");
  form.AddText(8, 22, text50, details.operator_calls);
  form.AddPrompt(9, 2, "NAME");
  form.AddText(9, 22, text50, details.name);
  form.AddPrompt(10, 2, "ADDRESS");
  // The five lines take rows 10 to 14 and the soapbox rows 15 to 19, so one more line in either
  // would run into what stands below it.
  for (int i = 0; i < 5; ++i) form.AddText(10 + i, 22, text50, details.address[static_cast<size_t>(i)]);
  form.AddPrompt(15, 2, "SOAPBOX");
  for (int i = 0; i < 5; ++i) form.AddText(15 + i, 22, text50, details.soapbox[static_cast<size_t>(i)]);
  // The output file has no field of its own, since RunEntryGen derives its name from the call.
  form.AddPrompt(20, 2, "INPUT FILE(.BIN)");
  form.AddText(20, 22, text50, details.input);
  window.Write(22, 4, "Use the plus(+) and minus(-) keys to change choice items", colours.window);
  window.Write(23, 4, "Use <CTL-ENTER> (or Ctrl-J) to generate the ENTRYGEN file", colours.window);
  // Any other command that ends form.Run starts it again; only accepting or quitting leaves the
  // loop.
  for (;;) {
    const int command = form.Run();
    if (command == Form::kAccept) return true;
    if (command == Form::kQuit) return false;
  }
}

// ContestFactory is given a receiver for the contest's events. Here the contest only supplies its
// log and formats lines, so this one ignores what it is told and reports no radio band.
class QuietEvents : public ContestEvents {
 public:
  void Stored(const StoredQso&, bool) override {}
  void Changed(const StoredQso&, const StoredQso&) override {}
  void Deleted(const StoredQso&) override {}
  void SerialTaken(Band, int) override {}
  std::optional<Band> RadioBand() override { return std::nullopt; }
  bool TimeStamped() const override { return false; }
};

// Ends the run by an exception, so callers need no return after it. It also serves once the file
// is written, to end an incomplete run with the failure code.
[[noreturn]] void Refuse(const std::string& text) { throw ProgramExit(kExitFailure, "ENTRYGEN: " + text); }

// The header, a line for each contact in time order, and the closing tag. `unreadable` gets the records of
// the log that could not be read, and so have no line.
std::string EntryFile(Runtime& runtime, const EntrantDetails& details, std::vector<int32_t>& unreadable) {
  const std::string log_name = WithExtension(details.input, "BIN");
  // Both checks come before the contest is built on this log, so a missing or wrong name ends with
  // a plain message.
  if (Trim(details.input).empty()) Refuse("no input file (FILENAMEIN) is given.");
  if (!runtime.files.Exists(log_name)) Refuse(fmt::format("there is no log {}.", log_name));

  std::vector<std::string> lines = {"START-OF-LOG: 2.0"};
  // A blank value leaves its line out unless `always` is set: without a club there is no CLUB
  // line, but CALLSIGN and CONTEST are written in any case.
  auto add = [&](std::string_view tag, const std::string& value, bool always = false) {
    if (always || !Trim(value).empty()) lines.push_back(fmt::format("{}: {}", tag, value));
  };
  add("ARRL-SECTION", kSections[details.section]);
  add("CALLSIGN", details.call, true);
  // With operators 0, band 0, power 1 and mode 2 the value is "SINGLE-OP ALL LOW RY".
  add("CATEGORY", fmt::format("{} {} {} {}", kOperators[details.operators], kBandsList[details.band],
                              kPowers[details.power], kModes[details.mode]));
  // Does not depend on a value as most tags do: without an overlay the line stays, trimmed to the
  // bare tag and its colon.
  lines.push_back(Trim("CATEGORY-OVERLAY: " + kOverlays[details.overlay]));
  add("CLUB", details.club);
  add("CONTEST", std::string(kEntryContests[details.contest].name), true);
  add("OPERATORS", details.operator_calls);
  add("NAME", details.name);
  for (const std::string& line : details.address) add("ADDRESS", line);
  for (const std::string& line : details.soapbox) add("SOAPBOX", line);
  lines.push_back("SOAPBOX: ZEBU by QZ9Y Software v5");

  // Declared ahead of the contest, so that the events and serials are destroyed after it and
  // outlive any use it makes of them.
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
                                                            .log_base_name = details.input},
                                                           kEntryContests[details.contest].number);
  if (!contest) Refuse("contest name not programmed.");
  // The log is reached through the contest, so `contest` has to stay alive while this reference is
  // in use.
  TLogFile& log = contest->Log();
  log.Rewind();
  while (std::optional<StoredQso> stored = log.NextQso())
    lines.push_back("QSO: " + contest->EntryFileLine(stored->qso, details.call));
  // Handed out instead of refused here, so that the caller can first write the contacts that were
  // read.
  unreadable = log.UnreadableRecords();
  lines.push_back("END-OF-LOG:");
  // Join sets line ends between the lines only; the last line gets its own here.
  return Join(lines, "\r\n") + "\r\n";
}

}  // namespace

// Takes everything from the settings and the form, nothing from the command line. The output is
// written only after the details are settled, the checks passed and the whole text built in
// memory, so a refusal before that point leaves an existing output file as it was.
int RunEntryGen(Host& host, const Arguments& /*arguments*/) {
  return RunProgram(host, [](Runtime& runtime) {
    runtime.BeginSession();
    TAttrSet colours(runtime.settings);
    EntrantDetails details = ReadDetails(runtime.settings);
    if (runtime.ui.IsInteractive()) {
      // Esc counts as success: nothing is saved and nothing is written.
      if (!EditDetails(runtime, details)) return kExitOk;
      // Trimmed before the output's name is made, since a leading blank would otherwise take up
      // one of its eight characters.
      details.call = Trim(details.call);
      details.input = Trim(details.input);
      details.output = OutputNameOf(details.call);
      // Saved ahead of the checks below, so what was typed is there again after a refusal.
      SaveDetails(runtime.settings, details);
    } else {
      details.call = Trim(details.call);
      details.input = Trim(details.input);
      details.output = OutputNameOf(details.call);
    }
    // OutputNameOf makes .LOG of an empty call, so this check must come before anything is written
    // under that name.
    if (details.call.empty()) Refuse("no CALLSIGN is given.");
    RefuseReadFileAsOutput("ENTRYGEN", details.output);
    std::vector<int32_t> unreadable;
    const std::string text = EntryFile(runtime, details, unreadable);
    // The two names differ in their extensions, LOG against BIN, but may still lead to one file;
    // replacing it would destroy the contacts.
    if (runtime.files.SameFile(details.output, WithExtension(details.input, "BIN")))
      Refuse(fmt::format("{} is the log itself.", details.output));
    try {
      runtime.files.Replace(details.output, text);
    } catch (const IoError& error) {
      Refuse(fmt::format("cannot write {}: {}", details.output, error.Reason()));
    }
    // Printed even when the check below ends the run with the failure code, as the file exists by
    // then.
    runtime.host.terminal.Print(fmt::format("ENTRYGEN file generated from {} to {}\n", details.input,
                                            WrittenPath(runtime.files, details.output)));
    // The contacts that could be read are in the file; it is still incomplete.
    if (!unreadable.empty())
      Refuse(fmt::format("{}: {}", WithExtension(details.input, "BIN"), UnreadableNote(unreadable)));
    return kExitOk;
  });
}

}  // namespace zebu
