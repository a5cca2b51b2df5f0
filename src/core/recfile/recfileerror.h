// The fatal path of the record-file engine: a failed read or write, or a file that is not what it should be.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "host/files.h"
#include "tui/dates.h"

namespace zebu {

class Notices;
class Trace;

// The engine's own statuses. Others are the host's I/O codes (see IoStatus).
namespace tastatus {
constexpr int kOk = 0;
constexpr int kShortRead = 100;
constexpr int kShortWrite = 101;
constexpr int kRecordTooLarge = 1000;
constexpr int kRecordTooSmall = 1001;
constexpr int kKeyTooLong = 1002;
constexpr int kDataRecordSize = 1003;
constexpr int kIndexPageSize = 1004;
constexpr int kNoPageMemory = 1005;
constexpr int kIndexDamaged = 1006;
}  // namespace tastatus

// The text of a status for the error box and ZEBU.ERR; empty for a code without one.
std::string RecFileErrorText(int status);

// Ends the program: a record-file error is never passed over. `Reported()` tells whether ZEBU.ERR has been
// written for it.
class RecFileError : public std::runtime_error {
 public:
  RecFileError(int status, std::string file, int32_t record);

  int TaStatus() const { return status_; }
  const std::string& FileName() const { return file_; }
  int32_t Record() const { return record_; }
  std::string Text() const { return RecFileErrorText(status_); }

  bool Reported() const { return reported_; }
  void MarkReported() { reported_ = true; }

 private:
  int status_;
  std::string file_;
  int32_t record_;
  bool reported_ = false;
};

// The contents of ZEBU.ERR for an error that happened at `local` (the PC clock).
std::string ErrorFileText(DateTime local, const RecFileError& error);
// Writes ZEBU.ERR anew; false when it could not be written.
bool WriteErrorFile(Files& files, DateTime local, const RecFileError& error);

// Tells of the error once, wherever it happened: ZEBU.ERR, a trace line and the "ZEBU I/O Error" box, which
// waits for a key. Afterwards the error is marked reported, and a second call does nothing.
void ReportRecFileError(RecFileError& error, Files& files, DateTime local, const Trace& trace,
                        Notices& notices);

}  // namespace zebu
