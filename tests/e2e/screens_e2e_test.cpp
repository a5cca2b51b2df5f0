// Every screen and form of the logger at the smallest terminal and at a large one: each stands whole inside
// its frame, and closing it leaves the main screen as it was.
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "e2e/operator.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

// The screen as rows of characters rather than of UTF-8 bytes.
std::vector<std::u32string> Decoded(const std::vector<std::string>& rows) {
  std::vector<std::u32string> result;
  for (const std::string& row : rows) {
    std::u32string line;
    for (size_t i = 0; i < row.size();) {
      const auto byte = static_cast<unsigned char>(row[i]);
      const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      // The lead byte keeps 5, 4 or 3 bits for a length of 2, 3 or 4, and each following byte adds
      // six. The side "│" is E2 94 82: 2, then 0x94, then 0x2502. The loop below also stops at the
      // end of the row, so a sequence cut short reads nothing beyond it.
      char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
      for (int k = 1; k < length && i + k < row.size(); ++k) code = code << 6 | (row[i + k] & 0x3F);
      line += code;
      i += length;
    }
    result.push_back(line);
  }
  return result;
}

// One row in gives one row out, even for an empty text, so the first element is there.
std::u32string Wide(const std::string& text) { return Decoded({text})[0]; }

// Row and column count from 0 here. Any place outside the screen, or past the end of a shorter
// row, reads as a space; no frame set contains a space, so the walks along a frame in FramedWhole
// end at the screen's edge.
char32_t At(const std::vector<std::u32string>& rows, int row, int column) {
  if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0) return U' ';
  const std::u32string& line = rows[static_cast<size_t>(row)];
  return column < static_cast<int>(line.size()) ? line[static_cast<size_t>(column)] : U' ';
}

bool In(char32_t ch, std::u32string_view set) { return set.find(ch) != std::u32string_view::npos; }

// Whether the text stands inside a complete frame: both sides, and all four corners.
::testing::AssertionResult FramedWhole(const std::vector<std::string>& screen, const std::string& text) {
  // Both are decoded so that an index is a character position: the same index in two rows is then
  // the same column, which following a side up and down depends on.
  const std::vector<std::u32string> rows = Decoded(screen);
  const std::u32string wanted = Wide(text);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    // Only the first occurrence in a row is tried. If it has no whole frame around it, the search
    // goes on with the next row.
    const size_t found = rows[static_cast<size_t>(row)].find(wanted);
    if (found == std::u32string::npos) continue;
    const std::u32string_view sides = U"│║";
    // From the text outwards to the nearest side character on its left, and below likewise on its
    // right. Either walk may run off the row, which rules this row out.
    int left = static_cast<int>(found) - 1;
    while (left >= 0 && !In(At(rows, row, left), sides)) --left;
    int right = static_cast<int>(found + wanted.size());
    while (right < static_cast<int>(rows[static_cast<size_t>(row)].size()) &&
           !In(At(rows, row, right), sides))
      ++right;
    if (left < 0 || !In(At(rows, row, right), sides)) continue;
    // Follow the left side up and down from the text's row. Junctions where a dividing line meets
    // the side count as part of it, so the walk ends on the first character that is neither, which
    // has to be a corner. The right side is looked at on the text's row and at the two corner
    // rows.
    int top = row, bottom = row;
    while (In(At(rows, top, left), U"│║├╟╞")) --top;
    while (In(At(rows, bottom, left), U"│║├╟╞")) ++bottom;
    const bool whole = In(At(rows, top, left), U"╒┌╔") && In(At(rows, top, right), U"╕┐╗") &&
                       In(At(rows, bottom, left), U"╘└╚") && In(At(rows, bottom, right), U"╛┘╝");
    if (whole) return ::testing::AssertionSuccess();
  }
  std::string shown;
  for (const std::string& line : screen) shown += line + "\n";
  return ::testing::AssertionFailure() << "\"" << text << "\" is not inside a whole frame:\n" << shown;
}

// One screen to visit: the keys that open it from the main screen, what to look for, and the keys
// that lead back. The closing keys must undo every level that was opened, since the next case
// starts where this one ends.
struct ScreenCase {
  const char* name;
  std::vector<std::string> open;
  std::string shows;  // a text inside the screen's frame; empty for a screen without a frame
  std::string title;  // also shown
  std::vector<std::string> close;
  // Where `shows` begins on the screen (from 1), at every size, or 0 where the screen's size moves it.
  int row = 0, column = 0;
  bool hint = false;  // a form, which names Ctrl-Enter and Ctrl-J
};

// Built once, at the first call, and used for both terminal sizes, so the texts and any fixed
// positions must hold at 80x25 as well as at 132x43.
const std::vector<ScreenCase>& Cases() {
  static const std::vector<ScreenCase> cases = {
      {"edit qso", {"M-e"}, "QSO Number", "Edit QSO Information", {"F4"}},
      {"search prompt", {"M-e", "F1"}, "F1 Search", "Search", {"Escape", "F4"}},
      {"delete question", {"M-e", "F10"}, "Press Enter to delete this record", "Delete Record", {"n", "F4"}},
      {"system menu", {"`", "Enter"}, "Reset FKeys to default", "System", {"Escape", "Escape"}},
      {"windows menu",
       {"`", "Right", "Enter"},
       "Check Partial       CTL-F4",
       "Windows",
       {"Escape", "Escape"}},
      {"reports menu", {"`", "Right", "Right", "Enter"}, "All Reports", "Reports", {"Escape", "Escape"}},
      {"network menu",
       {"`", "Right", "Right", "Right", "Enter"},
       "Spots for other bands",
       "Network",
       {"Escape", "Escape"}},
      {"options menu",
       {"`", "Left", "Left", "Enter"},
       "Spacebar Advances Field",
       "Options",
       {"Escape", "Escape"}},
      {"help menu", {"`", "Left", "Enter"}, "Help Topics        ALT-H", "HELP", {"Escape", "Escape"}, 6, 56},
      {"key help", {"M-h"}, "B U F F E R S", "HELP!", {"Escape"}},
      {"clock dialog",
       {"`", "Enter", "a"},
       "System Date(yyyymmdd):",
       "Set Date & Time",
       {"Escape"},
       5,
       4,
       true},
      {"about", {"`", "Left", "Enter", "a"}, "Product:", "About ZEBU by QZ9Y", {"Enter"}},
      {"work sheet", {"M-i"}, "Affiliation:", "Work Sheet", {"Escape"}, 12, 4, true},
      {"own information", {"C-F1"}, "My QTH", "Set My Information", {"Escape"}, 7, 6, true},
      {"serial ports",
       {"`", "Enter", "p"},
       "Port Available BaudRate",
       "Serial Port Settings",
       {"Escape"},
       2,
       4,
       true},
      {"serial numbers", {"`", "Enter", "n"}, "ALL", "Serial Numbers", {"Escape"}, 11, 6, true},
      {"function keys", {"C-F7"}, "SF10", "Program Function Keys", {"Escape"}, 22, 2, true},
      {"editor", {"`", "Left", "Enter", "i"}, "", "ZEBU.INI - the settings of the station", {"Escape"}},
      {"editor's keys",
       {"`", "Left", "Enter", "i", "F1"},
       "<CTL-K><X>  Save the file and exit",
       "EDIT COMMANDS",
       {"Escape", "Escape"}},
      {"not found",
       {"M-e", "F1", "ZZZ", "Enter"},
       "ZZZ - record not found!",
       "ZZZ - record not found!",
       {"Enter", "F4"}},
  };
  return cases;
}

// The parameter is the terminal's size, columns first and then rows.
class EveryScreen : public ::testing::TestWithParam<std::pair<int, int>> {};

// Logs one contact, remembers the main screen, then opens and closes each case in a single run of
// the logger. The cases share that run, so a failure to open or close a screen ends the test for
// this size, while a wrong frame or position is reported and the closing keys are still sent.
TEST_P(EveryScreen, StandsWholeAndLeavesNothingBehind) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const auto [columns, rows] = GetParam();
  // The profile gives no age, and the own-information form is the first thing waited for; Ctrl-J
  // then leads on to the main screen.
  const StationFolder station("screens", {"[PROFILE]", "Call=W9XYZ", "Qth=IL", "Advice=No"});
  OperatorTerminal s(station, "-NOW TEST", columns, rows);
  ASSERT_TRUE(s.WaitFor("Set My Information"));
  s.Keys({"C-j"});
  ASSERT_TRUE(s.WaitFor("Ready"));
  s.Type("W1AW");
  s.Keys({"Enter"});
  s.Type("CT");
  s.Keys({"End"});
  ASSERT_TRUE(s.WaitFor(" W1AW "));
  const auto steady = [columns = columns](const std::vector<std::string>& screen) {
    return SteadyRows(screen, columns);
  };
  // Taken once, after the contact shows and before any screen is opened. Every case is compared
  // with this same picture, so no case may log or change anything that the main screen shows.
  const std::vector<std::string> before = steady(s.Rows());

  for (const ScreenCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    for (const std::string& key : c.open) {
      // Text made only of Z, such as "ZZZ", is typed; everything else goes out as a key name. A
      // case that has to type other text needs this test widened.
      if (key.size() > 1 && key.find_first_not_of("Z") == std::string::npos) {
        s.Type(key);
      } else {
        s.Keys({key});
      }
    }
    // The title also tells when the screen has closed, so it must be a text that the main screen
    // does not show.
    ASSERT_TRUE(s.WaitFor(c.title));
    if (!c.shows.empty()) {
      ASSERT_TRUE(s.WaitFor(c.shows));
      EXPECT_TRUE(FramedWhole(s.Rows(), c.shows));
    }
    if (c.row > 0) {
      // Decoded first, because a frame character to the left takes three bytes and would shift a
      // byte position. The help menu's 6, 56 means index 5 of the rows and index 55 within the
      // row.
      const std::u32string line = Decoded(s.Rows())[static_cast<size_t>(c.row - 1)];
      EXPECT_EQ(line.find(Wide(c.shows)), static_cast<size_t>(c.column - 1)) << "row " << c.row;
    }
    // Either wording of the hint will do.
    if (c.hint) {
      const std::string screen = s.Screen();
      EXPECT_TRUE(screen.find("Ctrl-Enter to continue (Ctrl-J)") != std::string::npos ||
                  screen.find("Ctrl-J to continue") != std::string::npos)
          << screen;
    }
    for (const std::string& key : c.close) s.Keys({key});
    ASSERT_TRUE(s.WaitGone(c.title, 3s));
    // The last close key may still be on its way when the title goes (the Edit QSO screen behind a box), so
    // the screen has a few seconds to come back before it is compared row by row.
    std::vector<std::string> after = steady(s.Rows());
    // Ends as soon as the rows match, or after five seconds with the last rows read, which the
    // checks below then report.
    for (const auto until = std::chrono::steady_clock::now() + 5s;
         after != before && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(50ms);
      after = steady(s.Rows());
    }
    // Equal sizes are required before the loop below, which uses the same index in both.
    ASSERT_EQ(after.size(), before.size());
    for (size_t row = 0; row < before.size(); ++row) EXPECT_EQ(after[row], before[row]) << "row " << row + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreen, ::testing::Values(std::pair{80, 25}, std::pair{132, 43}),
                         [](const auto& size) {
                           // Names the two runs 80x25 and 132x43. A test name may hold only
                           // letters, digits and underscores, so the sizes are joined by an x.
                           return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

}  // namespace
}  // namespace zebu
