#pragma once

#include <string>
#include <string_view>

#include "host/ioerror.h"

namespace zebu {

// Codes that any text for the receive window may hold.
namespace inband {
constexpr char kBell = 7;
constexpr char kNewLine = 13;
constexpr char kThirdColour = 24;
constexpr char kHighlight = 25;
constexpr char kNormal = 26;
}  // namespace inband

enum class BoxAnswer { Other = 0, Enter = 1, Esc = 2 };

// Words for the operator from the layers below the console.
class Notices {
 public:
  virtual ~Notices() = default;

  // Running text for the receive window.
  virtual void PutString(std::string_view text) = 0;
  // A short message for the message line. It is on the terminal at once, also before long work.
  virtual void ShowMessage(std::string_view text) = 0;
  // A question on the message line; the answer is empty when the operator escaped.
  virtual std::string Prompt(std::string_view question) = 0;
  // A box that waits for a key.
  virtual BoxAnswer MessageBox4(std::string_view title, std::string_view line1, std::string_view line2,
                                std::string_view line3) = 0;
  // The box of a failed log or index file, low on the screen: the error on one line and where to read more
  // on another. It waits for a key.
  virtual void IoErrorBox(std::string_view error, std::string_view hint) {
    MessageBox4("ZEBU I/O Error", error, "", hint);
  }
  // A file operation has failed that the program could do without. Returns if the operator wants to go on,
  // and else ends the program.
  virtual void IoFailed(const IoError& error) = 0;

  void PutChar(char ch) { PutString({&ch, 1}); }

  // Does file work of that kind, such as writing a report; tells whether it succeeded.
  template <class Work>
  bool Attempt(Work work) {
    try {
      work();
      return true;
    } catch (const IoError& error) {
      IoFailed(error);
      return false;
    }
  }
};

}  // namespace zebu
