/*
 * Rebuilds a log's index from its data file, in three steps that a tool calls in turn.
 * DataFileName settles the name, OpenLockedDataFile opens and locks the file, and RebuildIndex
 * walks its records, lets the tool's rewrite step change them, and closes both files.
 */
#include "tools/log/rebuild.h"

#include <fmt/core.h>

#include "core/failures.h"
#include "core/log/logfile.h"
#include "core/recfile/keyindex.h"
#include "host/bytes.h"
#include "host/text.h"

namespace zebu {

// Asks for the name unless there is exactly one argument. A blank answer gives nothing, and the
// caller decides what that means.
std::optional<std::string> DataFileName(Runtime& runtime, const Arguments& arguments) {
  std::string name;
  if (arguments.size() == 1) {
    name = arguments[0];
  } else {
    runtime.host.terminal.Print("Bin File Name: ");
    name = runtime.host.terminal.ReadLine().value_or("");
  }
  name = Trim(name);
  if (name.empty()) return std::nullopt;
  return WithExtension(name, "BIN");
}

// On return `data` is open and locked, as RebuildIndex expects it; otherwise ProgramExit is
// thrown.
void OpenLockedDataFile(Runtime& runtime, TRecFile& data, const std::string& name,
                        const std::string& failure) {
  if (!runtime.files.Exists(name))
    throw ProgramExit(kExitFailure, fmt::format("{}{}: there is no such file", failure, name));
  if (!data.Open(runtime.files, name, kQsoRecordSize)) {
    throw ProgramExit(kExitFailure, fmt::format("{}{} (error {})", failure, name, data.TaStatus()));
  }
  if (const std::optional<std::string> holder = data.Lock()) {
    data.Close();
    throw ProgramExit(kExitFailure, fmt::format("The log {} is in use by {}.", name, *holder));
  }
}

void RebuildIndex(Runtime& runtime, TRecFile& data, const std::string& index_name,
                  const RebuildSteps& steps) {
  Terminal& terminal = runtime.host.terminal;
  const bool progress = terminal.IsInteractive();
  TKeyIndex index;
  index.Create(runtime.files, index_name, TLogFile::kKeyLength, false);
  for (int32_t number = 1; number < data.RecordCount(); ++number) {
    if (progress && number % 100 == 0) terminal.Print(fmt::format("{}...", number));
    std::string bytes = data.ReadRecord(number);
    if (bytes[0] != 0 || bytes[1] != 0) continue;
    std::optional<TQsoRecord> qso = DecodeQso(bytes);
    // A contact whose call is DELETE is freed and gets no key.
    if (qso && Trim(qso->Call) == "DELETE") {
      data.FreeRecord(number);
      continue;
    }
    // A damaged record is kept as it is, and indexed, so that nothing of it is lost.
    if (qso && steps.rewrite && steps.rewrite(*qso)) {
      bytes = EncodeQso(*qso);
      data.WriteRecord(number, bytes);
    }
    // The key is read from the raw bytes, date at 4 and time at 6, so that a record DecodeQso
    // rejects can be indexed too.
    ByteReader in(std::string_view(bytes).substr(4));
    const auto date = static_cast<DayNumber>(in.Get<uint16_t>());
    // A key already taken moves on by key_step until it fits: with a step of 1, three contacts at
    // time t get t, t + 1 and t + 2. The time in the record itself stays.
    TimeOfDay time(in.Get<int32_t>());
    while (!index.InsertKey(number, KeyOf(date, time))) time += steps.key_step;
  }
  if (progress) terminal.Print("\n");
  index.Close();
  data.Close();
}

}  // namespace zebu
