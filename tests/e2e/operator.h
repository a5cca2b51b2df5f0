// The built logger on a terminal of its own, with what an operator does to it: keys one by one, clicks, and
// a look at the screen.
#pragma once

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {

// Whether tmux can be run here; the tests that need it are skipped without it.
bool TmuxAvailable();

// The main screen without what runs on by itself: the panel right of the receive window (score, rate,
// timers), the clock on the key bar, the time of the entry line and the message line.
std::vector<std::string> SteadyRows(const std::vector<std::string>& rows, int columns);

class OperatorTerminal {
 public:
  // Starts zebu with the arguments in the station folder, on a terminal of that size.
  OperatorTerminal(const StationFolder& station, const std::string& arguments, int columns = 80,
                   int rows = 25);

  // Keys by tmux's names ("Enter", "F3", "M-e", "C-j"), each on its own.
  void Keys(std::initializer_list<std::string> keys);
  void Type(const std::string& text);
  // A press of the left (or right) button at a place of the screen, counted from 1.
  void Click(int row, int column, bool right = false);

  std::vector<std::string> Rows() const { return session_.Screen(); }
  std::string Screen() const;
  bool WaitFor(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(15)) const {
    return session_.WaitFor(text, limit);
  }
  bool WaitGone(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(15)) const;
  bool Ended() const { return session_.WaitForExit(std::chrono::milliseconds(0)).has_value(); }

 private:
  TmuxSession session_;
};

}  // namespace zebu
