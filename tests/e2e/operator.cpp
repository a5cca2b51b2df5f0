/*
 * Drives a program in a tmux session the way an operator would and reads its screen back. Input
 * goes out through the session with a short pause after each send, and waiting polls the screen
 * text until a deadline. SteadyRows works on rows already read, so that two looks at the screen
 * can be compared.
 */
#include "e2e/operator.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "support/buildpaths.h"

namespace zebu {

using namespace std::chrono_literals;

bool TmuxAvailable() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

std::vector<std::string> SteadyRows(const std::vector<std::string>& rows, int columns) {
  const int height = static_cast<int>(rows.size());
  std::vector<std::string> steady;
  for (int row = 1; row <= height; ++row) {
    const std::string& line = rows[static_cast<size_t>(row - 1)];
    // On 25 rows these are rows 18, 20 and 25. Each becomes an empty string rather than being
    // dropped, so row numbers still match the screen.
    if (row == height - 7 || row == height - 5 || row == height) {
      steady.emplace_back();
      continue;
    }
    // Up to the receive window's right frame, counted in characters of UTF-8.
    size_t end = 0;
    // On 80 columns the upper rows keep 68 characters, while rows from height - 7 down are kept
    // whole.
    for (int count = 0; end < line.size() && (row >= height - 7 || count < columns - 12); ++count) {
      const auto byte = static_cast<unsigned char>(line[end]);
      end += byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    }
    steady.push_back(line.substr(0, std::min(end, line.size())));
  }
  return steady;
}

OperatorTerminal::OperatorTerminal(const StationFolder& station, const std::string& arguments, int columns,
                                   int rows)
    : session_(station.Path(), BinFolder() + "/zebu " + arguments, columns, rows) {}

void OperatorTerminal::Keys(std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) {
    session_.Send({key});
    std::this_thread::sleep_for(60ms);
  }
}

void OperatorTerminal::Type(const std::string& text) {
  session_.Type(text);
  std::this_thread::sleep_for(90ms);
}

void OperatorTerminal::Click(int row, int column, bool right) {
  // An SGR mouse report, which puts the column before the row: Click(3, 10) sends ESC [<0;10;3M.
  session_.Type("\x1b[<" + std::string(right ? "2" : "0") + ";" + std::to_string(column) + ";" +
                std::to_string(row) + "M");
  std::this_thread::sleep_for(140ms);
}

std::string OperatorTerminal::Screen() const {
  std::string text;
  for (const std::string& row : session_.Screen()) text += row + "\n";
  return text;
}

bool OperatorTerminal::WaitGone(const std::string& text, std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (Screen().find(text) != std::string::npos) {
    // Tested after the look at the screen, so even a zero limit looks once.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

}  // namespace zebu
