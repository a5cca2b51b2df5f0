/*
 * Turns a failed record-file operation into an exception with readable text, and tells the
 * operator of it. One table of statuses supplies the wording for the exception's message, the
 * ZEBU.ERR contents, the trace line and the box. ReportRecFileError runs the steps in order: it
 * marks the error, writes the file, traces the event and then shows the box, whose second line
 * depends on whether the file was written.
 */
#include "core/recfile/recfileerror.h"

#include <chrono>
#include <map>

#include <fmt/core.h>

#include "core/notices.h"
#include "core/trace.h"
#include "host/text.h"

namespace zebu {

std::string RecFileErrorText(int status) {
  static const std::map<int, std::string_view> kTexts = {
      {1, "Invalid DOS function code"},
      {2, "File not found"},
      {3, "Path not found"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {6, "Invalid file handle"},
      {8, "Not enough memory"},
      {12, "Invalid file access code"},
      {15, "Invalid drive number"},
      {16, "Cannot remove current directory"},
      {17, "Cannot rename across drives"},
      {100, "Disk read error"},
      {101, "Disk write error"},
      {102, "File not assigned"},
      {103, "File not open"},
      {104, "File not open for input"},
      {105, "File not open for output"},
      {106, "Invalid numeric format"},
      {200, "Division by zero"},
      {201, "Range check error"},
      {202, "Stack overflow error"},
      {203, "Heap overflow error"},
      {204, "Invalid pointer operation"},
      {tastatus::kRecordTooLarge, "Record size is greater than MaxDataRecSize"},
      {tastatus::kRecordTooSmall, "Record size is too small"},
      {tastatus::kKeyTooLong, "Key length is greater than MaxKeyLen"},
      {tastatus::kDataRecordSize, "Data File created with different record size"},
      {tastatus::kIndexPageSize, "Index File created with different key or page size"},
      {tastatus::kNoPageMemory, "Not enough memory for page stack"},
      {tastatus::kIndexDamaged, "Index File is damaged"},
  };
  const auto found = kTexts.find(status);
  return found == kTexts.end() ? std::string() : std::string(found->second);
}

// The base class is built before the members, so the message is formatted while `file` still holds
// the name that `file_` then takes over. Status 2 on LOG.DAT, record 5, reads "Error 2 File not
// found (file LOG.DAT, record 5)"; an empty file name drops the bracketed part.
RecFileError::RecFileError(int status, std::string file, int32_t record)
    : std::runtime_error(fmt::format("Error {} {}{}", status, RecFileErrorText(status),
                                     file.empty() ? "" : fmt::format(" (file {}, record {})", file, record))),
      status_(status),
      file_(std::move(file)),
      record_(record) {}

std::string ErrorFileText(DateTime local, const RecFileError& error) {
  const auto date = DateOf(local.date);
  // Seconds since midnight: 3725 prints as 1:2:5, without leading zeros.
  const auto seconds = local.time.count();
  std::string text =
      fmt::format("ZEBU  -  I/O Fatal Error generated at  {}:{}:{} {}/{}/{}\r\n\r\n", seconds / 3600,
                  seconds / 60 % 60, seconds % 60, static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  text += Cut(fmt::format("Error {} {}", error.TaStatus(), error.Text()), 80) + "\r\n\r\n";
  if (!error.FileName().empty()) {
    text += fmt::format("File: {}\r\nRecord: {}\r\n", Cut(error.FileName(), 66), error.Record());
  }
  return text;
}

bool WriteErrorFile(Files& files, DateTime local, const RecFileError& error) {
  try {
    files.Replace("ZEBU.ERR", ErrorFileText(local, error));
    return true;
  } catch (const IoError&) {
    return false;
  }
}

void ReportRecFileError(RecFileError& error, Files& files, DateTime local, const Trace& trace,
                        Notices& notices) {
  if (error.Reported()) return;
  // Marked before any step that may fail, so that RunProgram can pass in an error already told
  // without showing a second box.
  error.MarkReported();
  const bool written = WriteErrorFile(files, local, error);
  trace.TraceLine(fmt::format("Diskio: I/O Fatal Error {} {} on {} record {}", error.TaStatus(), error.Text(),
                              error.FileName(), error.Record()));
  // RunProgram calls this from inside one of its catch clauses, where its other clauses catch
  // nothing. An exception from the box would escape RunProgram, and the exit code would be lost.
  try {
    notices.IoErrorBox(
        fmt::format("{} {}", error.TaStatus(), error.Text()),
        written ? "See ZEBU.ERR for more information" : "Could not create error file ZEBU.ERR");
  } catch (...) {
    // The program is ending anyway; the error is what must reach the top.
  }
}

}  // namespace zebu
