// However the logger is stopped, every contact that it showed as logged is in the log at the next start.
#include <signal.h>

#include <cctype>
#include <random>

#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

bool RowShows(const TmuxSession& station, int row, const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + 2s;
  while (station.Row(row).find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
  return true;
}

TEST(SigKill, KeepsEveryContactThatWasShownAsLogged) {
  const StationFolder folder("kill", {"[PROFILE]", "Call=W9XYZ", "Qth=IL", "Age=44", "Advice=False"});
  const std::string zebu = BinFolder() + "/zebu -NOW KILL";
  std::mt19937 random(9);
  int shown = 0;
  for (int round = 0; round < 4; ++round) {
    TmuxSession station(folder.Path(), zebu);
    ASSERT_TRUE(station.WaitFor("Ready"));
    const int contacts = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < contacts; ++i) {
      const std::string call = "K" + std::to_string(round) + "A" + std::string(1, static_cast<char>('A' + i));
      station.Type(call);
      station.Send({"End"});
      // Shown as logged: in the first row of the log, below the row being typed.
      if (RowShows(station, 21, call)) ++shown;
    }
    // One more, killed at once, which may or may not have made it.
    station.Type("K9ZZ");
    station.Send({"End"});
    const std::optional<int> pid = station.ProgramPid("zebu");
    ASSERT_TRUE(pid);
    kill(*pid, SIGKILL);
    station.WaitForExit();
  }
  TmuxSession last(folder.Path(), zebu);
  ASSERT_TRUE(last.WaitFor("QSOs loaded."));
  int loaded = -1;
  for (const std::string& row : last.Screen()) {
    const size_t at = row.find(" QSOs loaded.");
    if (at == std::string::npos) continue;
    size_t start = at;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(row[start - 1]))) --start;
    loaded = std::stoi(row.substr(start, at - start));
  }
  EXPECT_GE(loaded, shown);
  EXPECT_LE(loaded, shown + 4);  // at most the contacts killed while being logged come on top
  EXPECT_GT(shown, 3);
}

}  // namespace
}  // namespace zebu
