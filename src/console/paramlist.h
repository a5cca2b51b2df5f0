// The command line split into file-name words and switches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace zebu {

// Switches begin with "-" or "/" and may follow one another in one word: "-NOW-MIN", "LOG/MIN". They are kept
// in upper case.
class TParamList {
 public:
  explicit TParamList(const Arguments& arguments);

  const std::vector<std::string>& Words() const { return words_; }
  const std::vector<std::string>& Switches() const { return switches_; }

  // Takes out the first switch equal to `name`, in any case; tells whether there was one.
  bool TakeSwitch(std::string_view name);

 private:
  void AddSwitches(std::string_view rest);

  std::vector<std::string> words_;
  std::vector<std::string> switches_;
};

}  // namespace zebu
