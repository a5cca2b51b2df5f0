// A log's data file and index as a crash, a full disk or another program may have left them. Opening them
// either stops the program with its message or gives a log that can be walked both ways, added to and
// deleted from, and opened again with the same contacts.
#include "core/failures.h"
#include "core/log/logstation.h"
#include "fuzzinput.h"

namespace zebu::fuzz {

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const int count : {0, 1, 40}) {
    LogStation station;
    {
      auto log = station.Open();
      for (int n = 0; n < count; ++n) log->AddQso(Qso("DL" + std::to_string(n) + "ABC", n % 24, n % 60));
      if (count > 1) log->DeleteQso(log->ReadAll()[1]);
    }
    seeds.push_back(JoinParts({station.Bytes("CQWW.BIN"), station.Bytes("CQWW.NDX")}));
  }
  return seeds;
}

}  // namespace zebu::fuzz

namespace {

using namespace zebu;

// What a log shows of itself; nothing once the program would have stopped.
std::optional<std::vector<StoredQso>> Walk(LogStation& station, TLogFile::Opening opening) {
  try {
    auto log = station.Open(opening);
    const std::vector<StoredQso> all = log->ReadAll();
    fuzz::Require(static_cast<int>(all.size()) <= log->QsoCount() || opening == TLogFile::Opening::ReadOnly,
                  "the walk finds no more contacts than the log counts");
    log->Rewind();
    size_t backwards = 0;
    while (log->PrevQso()) ++backwards;
    fuzz::Require(backwards == all.size(), "the walk back finds what the walk forward found");
    if (opening == TLogFile::Opening::ReadOnly) return all;

    log->AddQso(Qso("ZZ9ZZ", 23, 59));
    if (!all.empty()) fuzz::Require(log->DeleteQso(all.front()), "a contact just read can be deleted");
    return log->ReadAll();
  } catch (const FatalError&) {
  } catch (const ProgramExit&) {
  } catch (const RecFileError&) {
  } catch (const IoError&) {
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::AsText(data, size), 2);
  LogStation station;
  station.disk.SetFile("CQWW.BIN", parts[0]);
  station.disk.SetFile("CQWW.NDX", parts[1]);
  try {
    LogContestNumber(station.files, "CQWW");
  } catch (const ProgramExit&) {
  } catch (const RecFileError&) {
  }
  Walk(station, TLogFile::Opening::ReadOnly);
  const std::optional<std::vector<StoredQso>> changed = Walk(station, TLogFile::Opening::OpenOrCreate);
  if (!changed) return 0;
  const std::optional<std::vector<StoredQso>> reopened = Walk(station, TLogFile::Opening::ReadOnly);
  fuzz::Require(reopened == changed, "a log opened again holds what it held");
  return 0;
}
