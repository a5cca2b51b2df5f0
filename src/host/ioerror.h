#pragma once

#include <stdexcept>
#include <string>

namespace zebu {

// The numbers under which failed file operations appear in messages, ZEBU.DBG and ZEBU.ERR.
enum class IoStatus {
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidDrive = 15,
  ReadError = 100,
  WriteError = 101,
};

// A file or device operation that failed. It is an exception so that no failure can be passed over unseen.
class IoError : public std::runtime_error {
 public:
  IoError(IoStatus status, const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason), status_(status), path_(path), reason_(reason) {}

  IoStatus Status() const { return status_; }
  int Code() const { return static_cast<int>(status_); }
  const std::string& Path() const { return path_; }
  // In the host's words: "No space left on device".
  const std::string& Reason() const { return reason_; }

 private:
  IoStatus status_;
  std::string path_;
  std::string reason_;
};

}  // namespace zebu
