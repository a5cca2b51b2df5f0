// LOGXPORT: a log's data file as an ADIF file. The records are read in the order they are stored, without the
// index, so that a log whose index is lost can still be exported.
#include <fmt/core.h>

#include "contest/base/contestinfo.h"
#include "core/failures.h"
#include "core/log/logfile.h"
#include "core/recfile/recfile.h"
#include "core/recfile/recfileerror.h"
#include "core/runtime.h"
#include "host/text.h"
#include "tools/programs.h"
#include "tools/readfiles.h"

namespace zebu {
namespace {

constexpr std::string_view kUsage =
    "ZEBU by QZ9Y >>to>> ADIF Conversion Utility Version 1.4\n"
    "\n"
    "Usage:\n"
    "      LOGXPORT <infile> [<outfile>]\n"
    "\n"
    "Where:\n"
    "      <infile>  is ZEBU .BIN file to be used as input\n"
    "      <outfile> is ADIF formatted data.  If outfile is not entered\n"
    "                then the outfile will be <infile>.ADI\n"
    "\n"
    "\n"
    "LOGXPORT is part of ZEBU by QZ9Y, the RTTY contest logger.\n"
    "\n";

// "<call:4>W1AW ": a field whose value is empty is left out.
void AddField(std::string& line, std::string_view name, std::string_view value, std::string_view type = {}) {
  if (value.empty()) return;
  // The length counts the value alone, not the blank behind it, so that a reader can find the
  // value's end. A type follows the length: an eight-digit date gets the tag qso_date:8:d.
  line += fmt::format("<{}:{}{}{}>{} ", name, value.size(), type.empty() ? "" : ":", type, value);
}

// One ADIF record for a contact, with its line end.
std::string AdifRecord(const TQsoRecord& qso) {
  const DateTime when = qso.When();
  std::string line;
  AddField(line, "call", Trim(qso.Call));
  // A contact without a date loses only this field and keeps its times.
  if (when.date != kNoDate) AddField(line, "qso_date", FormatDate("yyyymmdd", when.date), "d");
  const std::string time = FormatTime("hhmmss", when.time);
  AddField(line, "time_on", time);
  // The contact has a single time, which serves as both start and end.
  AddField(line, "time_off", time);
  // The stored report lacks the tone, which is written as a fixed 9: 59 becomes 599.
  AddField(line, "rst_sent", std::to_string(qso.SentRs) + "9");
  AddField(line, "rst_rcvd", std::to_string(qso.RecdRs) + "9");
  AddField(line, "mode", kModeNames[static_cast<size_t>(qso.Mode)]);
  AddField(line, "band", std::to_string(kBandMeters[qso.Band]) + "M");
  if (const std::optional<ContestInfo> info = InfoOf(qso.Contest))
    AddField(line, "contest_id", Trim(info->name));
  AddField(line, "comment", Trim(qso.Comments));
  const bool roundup_or_cqww = qso.Contest == Contest::ArrlRoundup || qso.Contest == Contest::Cqww;
  // The received QTH is exported as a state only for these two contests, and there only when the
  // country is W.
  if (roundup_or_cqww && qso.Country == "W") AddField(line, "state", Trim(qso.RecdQth));
  return line + "<eor>\r\n";
}

}  // namespace

int RunLogXport(Host& host, const Arguments& arguments) {
  return RunProgram(host, [&](Runtime& runtime) {
    Terminal& terminal = runtime.host.terminal;
    // Without a name, or with more than two, nothing is converted and the usage text counts as
    // success.
    if (arguments.empty() || arguments.size() > 2) {
      terminal.ClearLines();
      terminal.Print(kUsage);
      return kExitOk;
    }
    // The dot is looked for in the name part only, so one in a directory's name does not count as
    // an extension: "cqww" becomes CQWW.BIN, "cqww.dat" becomes CQWW.DAT.
    const std::string input =
        Upper(NamePart(arguments[0]).find('.') == std::string::npos ? arguments[0] + ".BIN" : arguments[0]);
    const std::string output = Upper(arguments.size() == 2 ? arguments[1] : WithExtension(input, "ADI"));
    // Only prints and hands back the exit code; it does not end the program, so each use must
    // return its result.
    auto fail = [&](const std::string& message) -> int {
      terminal.PrintError(fmt::format("\nThe conversion failed.\n\nError Message: {}\n", message));
      return kExitFailure;
    };
    Files& files = runtime.files;
    if (!files.Exists(input))
      return fail(fmt::format("Error opening input file {}: there is no such file", input));
    // Compares the resolved names without regard to case and also asks SameFile, because writing
    // the output over the input would destroy the log.
    if (Upper(files.Resolve(input)) == Upper(files.Resolve(output)) || files.SameFile(input, output))
      return fail(fmt::format("Error opening output file {}: it is the input file", output));
    RefuseReadFileAsOutput("LOGXPORT", output);

    // ADIF readers take the text up to the eoh tag as the header, so the first record must come
    // after it.
    std::string text =
        "ADIF Export for ZEBU by QZ9Y v 1.2\r\n"
        "Made by LOGXPORT of ZEBU by QZ9Y, the RTTY contest logger.\r\n"
        "\r\n"
        "<eoh>\r\n";
    int written = 0;
    // Declared outside the try block so that the handler can name the record being read; 0 there
    // means that the first read had not been reached.
    int32_t number = 0;
    std::vector<int32_t> unreadable;
    try {
      TRecFile data;
      if (!data.Open(files, input, kQsoRecordSize, true))
        return fail(fmt::format("Error opening input file {}: error {}", input, data.TaStatus()));
      // Contacts begin at record 1, and the count includes record 0: a count of 5 means records 1
      // to 4.
      for (number = 1; number < data.RecordCount(); ++number) {
        const std::string bytes = data.ReadRecord(number);
        // A contact's record begins with two zero bytes. Others are passed over silently and do
        // not make the export incomplete.
        if (bytes[0] != 0 || bytes[1] != 0) continue;
        const std::optional<TQsoRecord> qso = DecodeQso(bytes);
        if (!qso) {
          unreadable.push_back(number);
          continue;
        }
        text += AdifRecord(*qso);
        ++written;
      }
      // Judged from the file's size, one more record may be missing from the loop above; it joins
      // the same list and so leads to the failure code too.
      if (const std::optional<int32_t> cut = CutShortRecord(data, files.FileSizeOf(input)))
        unreadable.push_back(*cut);
      data.Close();
    } catch (RecFileError& error) {
      // An error of this kind abandons the export: the text gathered so far is dropped and the
      // output file is not touched.
      ReportRecFileError(error, files, runtime.clock.Local(), runtime.trace, runtime.notices);
      return fail(
          fmt::format("Get data failed at # {} Error # {} {}", number, error.TaStatus(), error.Text()));
    }
    try {
      files.Replace(output, text);
    } catch (const IoError& error) {
      return fail(fmt::format("Error writing to Output file {}: {}", output, error.Reason()));
    }
    terminal.ClearLines();
    terminal.Print(
        fmt::format("\nConversion complete!\n\nInputfile.....{}\nOutputfile....{}\n# records.....{}\n\n",
                    input, WrittenPath(files, output), written));
    // What could be read is exported; the export is still incomplete.
    if (!unreadable.empty()) {
      // Comes after the output is written and reported, so the operator gets both the file and the
      // warning.
      terminal.PrintError(fmt::format("LOGXPORT: {}: {}\n", input, UnreadableNote(unreadable)));
      return kExitFailure;
    }
    return kExitOk;
  });
}

}  // namespace zebu
