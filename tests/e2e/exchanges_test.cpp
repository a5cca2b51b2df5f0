// Canadian exchanges as stations send them, and the SCC year in the multiplier window, in the built logger:
// typed, clicked in the receive window, and read again at the next start.
#include <gtest/gtest.h>

#include "e2e/operator.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

// The logger on the log LOG, past the own-information form.
struct Station {
  Station(const StationFolder& folder, std::string_view ready = "Ready") : terminal(folder, "-NOW LOG") {
    if (terminal.WaitFor("Set My Information", 2s)) terminal.Keys({"Escape"});
    EXPECT_TRUE(terminal.WaitFor(std::string(ready)));
  }
  ~Station() {
    terminal.Keys({"M-q"});
    if (terminal.WaitFor("Exit to DOS (Y/N) ?", 2s)) terminal.Keys({"y"});
  }

  // The call, Enter to leave its field, then the keys of the exchange.
  void Enter(const std::string& call, std::initializer_list<std::string> exchange = {}) {
    terminal.Type(call);
    terminal.Keys({"Enter"});
    for (const std::string& key : exchange) terminal.Keys({key});
  }
  // The entry row below the header: row 0, the contact being typed.
  std::string EntryRow() const { return terminal.Rows()[19]; }
  std::string ScoreRow() const { return terminal.Rows()[14]; }

  OperatorTerminal terminal;
};

bool Shows(const OperatorTerminal& terminal, const std::string& text) { return terminal.WaitFor(text, 2s); }

StationFolder StationOf(const std::string& contest) {
  return StationFolder("exchanges", {"[CURRENT]", "Contest=" + contest, "[PROFILE]", "Call=W9XYZ", "Qth=IL",
                                     "CQZone=4", "Advice=False"});
}

// A function key whose text, once sent, stands in the receive window to be clicked.
void SetF1(const StationFolder& folder, const std::string& text) {
  std::string ini = folder.Read("ZEBU.INI");
  const size_t start = ini.find("\nF1=") + 4;
  ini.replace(start, ini.find('\r', start) - start, text);
  folder.Put("ZEBU.INI", ini);
}

// W9XYZ works VE stations for 2 points each. ON and BC, typed, count as VE3 and VE7; a VE1 call keeps the
// zone of its country; QC clicked counts as VE2.
TEST(CanadianExchanges, CqWwTakesTheAbbreviationsTypedOrClicked) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder folder = StationOf("CQ WW RTTY Contest");
  {
    Station station(folder);
    OperatorTerminal& s = station.terminal;
    station.Enter("VE3ABC", {"O", "N", "Tab"});
    EXPECT_TRUE(Shows(s, "VE3ABC       VE3 04")) << station.EntryRow();
    s.Keys({"End"});
    EXPECT_TRUE(Shows(s, "VE3ABC       VE3 04 59 CQZ   2")) << s.Screen();
    station.Enter("VE7ABC", {"B", "C", "End"});
    EXPECT_TRUE(Shows(s, "VE7ABC       BC  03 59  QZ   2")) << s.Screen();
    EXPECT_TRUE(station.ScoreRow().ends_with(" 20")) << station.ScoreRow();  // 4 points x 5
  }
  SetF1(folder, "TU QC DE W9XYZ");
  Station station(folder, "2 QSOs loaded.");
  OperatorTerminal& s = station.terminal;
  ASSERT_TRUE(Shows(s, "VE7ABC       BC  03 59  QZ   2")) << s.Screen();
  EXPECT_TRUE(Shows(s, "VE3ABC       VE3 04 59 CQZ   2"));
  EXPECT_TRUE(station.ScoreRow().ends_with(" 20")) << station.ScoreRow();

  s.Keys({"F1"});
  ASSERT_TRUE(Shows(s, "│TU QC DE W9XYZ"));
  int row = 0;
  for (const std::string& line : s.Rows()) {
    ++row;
    if (line.starts_with("│TU QC")) break;
  }
  station.Enter("VE1ABC");
  EXPECT_TRUE(Shows(s, "VE1ABC           05")) << station.EntryRow();
  s.Click(row, 5);
  EXPECT_TRUE(Shows(s, "VE1ABC       VE2 05")) << station.EntryRow();
  s.Keys({"End"});
  EXPECT_TRUE(Shows(s, "VE1ABC       VE2 05 59  QZ   2")) << s.Screen();
  EXPECT_TRUE(station.ScoreRow().ends_with(" 42")) << station.ScoreRow();  // 6 points x 7
}

// NL, Newfoundland and Labrador's abbreviation, and LB, Labrador's, are the Roundup's NF.
TEST(CanadianExchanges, TheRoundupCountsNlAndLbAsNf) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder folder = StationOf("ARRL RTTY Roundup");
  {
    Station station(folder);
    OperatorTerminal& s = station.terminal;
    station.Enter("VO1AA", {"N", "L", "Tab"});
    EXPECT_TRUE(Shows(s, "VO1AA        NF ")) << station.EntryRow();
    s.Keys({"End"});
    EXPECT_TRUE(Shows(s, "VO1AA        NF  0000 59 0001  Q    1")) << s.Screen();
    station.Enter("VO2BB", {"L", "B", "End"});
    EXPECT_TRUE(Shows(s, "VO2BB        LB  0000 59 0002       1")) << s.Screen();
    EXPECT_TRUE(s.Rows()[7].ends_with("■ NF 51°")) << s.Rows()[7];  // the window names the province
    station.Enter("VE3XYZ", {"End"});
    EXPECT_TRUE(station.ScoreRow().ends_with(" 6")) << station.ScoreRow();  // 3 points x NF and ON
    s.Keys({"M-u"});
    ASSERT_TRUE(Shows(s, "US/VE Multiplier Check Sheet"));
    EXPECT_TRUE(Shows(s, "NF  |..*..|")) << s.Screen();
    s.Keys({"x"});
  }
  Station station(folder, "3 QSOs loaded.");
  EXPECT_TRUE(Shows(station.terminal, "VO2BB        LB  0000 59 0002       1"));
  EXPECT_TRUE(Shows(station.terminal, "VO1AA        NF  0000 59 0001  Q    1"));
  EXPECT_TRUE(station.ScoreRow().ends_with(" 6")) << station.ScoreRow();
}

// A call worked before brings its year into the entry line, and the window shows that year's bands.
TEST(SccYear, TheMultiplierWindowShowsTheYearOfTheEntryLine) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const StationFolder folder = StationOf("SCC RTTY Champions");
  Station station(folder);
  OperatorTerminal& s = station.terminal;
  station.Enter("W1AW", {"1", "9", "8", "5", "End"});
  ASSERT_TRUE(Shows(s, "W1AW         1985"));
  station.Enter("W1AW");
  EXPECT_TRUE(Shows(s, "■ 1985 ")) << s.Screen();
  EXPECT_TRUE(Shows(s, "20 - WORKED")) << s.Screen();
  EXPECT_TRUE(Shows(s, "40 - NEEDED")) << s.Screen();
}

}  // namespace
}  // namespace zebu
