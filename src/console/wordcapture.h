// Word capture: a click on a word of the receive window puts it into the field of the contact being typed
// that the contest's rules say it belongs in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "contest/base/contest.h"
#include "contest/base/wordkind.h"
#include "core/log/qsorecord.h"
#include "core/settingsfile.h"
#include "core/trace.h"

namespace zebu {

struct ClassifiedWord {
  WordKind kind = WordKind::None;
  std::string word;  // trimmed, figures restored
};

class WordCapture {
 public:
  static constexpr size_t kMostDelimiters = 9;

  // The contest says what a clicked word may be; it outlives the word capture.
  WordCapture(const TContest& contest, const TSettingsFile& settings, const Trace& trace);
  WordCapture(const WordCapture&) = delete;
  WordCapture& operator=(const WordCapture&) = delete;

  // [MOUSE] DelimSet: up to nine codes, decimal or "$" hexadecimal. A list that is empty or too long leaves
  // the table as it was; a code above 126 empties its entry and is traced.
  void LoadDelimSet();
  bool IsDelimiter(char ch) const;
  const std::array<char, kMostDelimiters>& Delimiters() const { return delimiters_; }

  // The word at `column` of a screen row, as [MOUSE] ClickStyle takes it. `line` holds the row from column 1
  // on; `right_edge` is the column of the receive window's right frame.
  std::string TakeWord(std::string_view line, int column, int right_edge) const;

  // What the word is under the contest's rules; `utc_now` is for the time test.
  ClassifiedWord Classify(std::string_view word, TimeOfDay utc_now) const;

 private:
  bool IsCall(std::string_view padded) const;
  bool IsState(std::string_view padded) const;
  bool IsProvince(std::string_view padded) const;
  bool IsTime(std::string_view padded, TimeOfDay utc_now) const;

  const TContest& contest_;
  const TSettingsFile& settings_;
  const Trace& trace_;
  std::array<char, kMostDelimiters> delimiters_{' ', ',', '-', '.'};
};

// Puts a classified word into the contact being typed; a call is the caller's to take. Tells whether a
// field changed.
bool ApplyWord(const ClassifiedWord& word, TQsoRecord& qso);

}  // namespace zebu
