// What the program would have told the operator, kept for a test to look at.
#pragma once

#include <string>
#include <vector>

#include "core/notices.h"
#include "host/ioerror.h"

namespace zebu {

class RecordingNotices : public Notices {
 public:
  // A failed file operation is thrown on, as the program's own handler ends the step, or kept among the
  // messages.
  enum class Failures { Thrown, Kept };

  explicit RecordingNotices(BoxAnswer answer = BoxAnswer::Enter, Failures failures = Failures::Thrown)
      : answer_(answer), failures_(failures) {}

  std::string received;               // the running text
  std::vector<std::string> messages;  // the message line, and the failures kept
  std::vector<std::string>
      boxes;  // each box as "title|line1|line2|line3", without the empty lines at its end

  std::string LastMessage() const { return messages.empty() ? std::string() : messages.back(); }

  void PutString(std::string_view text) override { received += text; }
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  std::string Prompt(std::string_view /*question*/) override { return {}; }
  BoxAnswer MessageBox4(std::string_view title, std::string_view line1, std::string_view line2,
                        std::string_view line3) override {
    std::string box(title);
    const std::string_view lines[] = {line1, line2, line3};
    int shown = 3;
    while (shown > 0 && lines[shown - 1].empty()) --shown;
    for (int line = 0; line < shown; ++line) box += "|" + std::string(lines[line]);
    boxes.push_back(box);
    return answer_;
  }
  void IoFailed(const IoError& error) override {
    if (failures_ == Failures::Thrown) throw error;
    messages.emplace_back(error.what());
  }

 private:
  BoxAnswer answer_;
  Failures failures_;
};

}  // namespace zebu
