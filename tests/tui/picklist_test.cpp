/*
 * Drives the list picker, the pattern matcher and the file picker with scripted input, checking
 * both the returned choice and the cells drawn. Most tests build a fixture, queue keys or clicks
 * on its fake terminal, then call the picker, which takes that input while it runs. Input
 * therefore has to be queued before the call. Screen checks come after the call and rely on the
 * window still being there in the fake terminal.
 */
#include "tui/picklist.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/faketerminal.h"
#include "support/faketimer.h"

namespace zebu {
namespace {

// The terminal and timer are declared before the Ui because members are built in that order and
// the Ui is constructed from both.
struct PickFixture {
  FakeTerminal terminal;
  FakeTimer timer;
  Ui ui{terminal, timer};
  std::vector<std::string> lines;

  explicit PickFixture(int count) {
    for (int i = 1; i <= count; ++i) lines.push_back(fmt::format("{} line {}", i % 2 ? "Odd" : "Even", i));
  }
  // The item callback captures this, so the request must not be used after its fixture is gone.
  PickRequest Request() {
    // Eight items show in rows 3..10 of the screen.
    return {.place = Rect{20, 2, 41, 11},
            .title = "HELP!",
            .count = static_cast<int>(lines.size()),
            .item = [this](int i) { return lines[static_cast<size_t>(i)]; }};
  }
  std::optional<int> Pick(const PickRequest& request) {
    return PickFromList(ui, terminal.Keys(ui.GetScreen()), request);
  }
};

TEST(PickList, KeysMoveAndScrollAndEnterPicks) {
  struct Case {
    std::vector<KeyWord> keys;
    std::optional<int> picked;
  };
  // With 20 items and 8 visible, PgDn goes from 0 to 8, and End then PgUp from 19 to 11. Moves
  // past either end stay put. A letter jumps to the next item starting with it in either case: 'e'
  // finds 1, then 'E' finds 3.
  const std::vector<Case> cases = {
      {{keys::Enter}, 0},
      {{keys::Down, keys::Down, keys::Up, keys::Enter}, 1},
      {{keys::Up, keys::Enter}, 0},
      {{keys::PgDn, keys::Enter}, 8},
      {{keys::End, keys::PgUp, keys::Enter}, 11},
      {{keys::End, keys::Down, keys::Enter}, 19},
      {{keys::End, keys::Home, keys::Enter}, 0},
      {{keys::Char('e'), keys::Char('E'), keys::Enter}, 3},
      {{keys::Char('z'), keys::Enter}, 0},
      {{keys::Down, keys::Esc}, std::nullopt},
  };
  for (const Case& c : cases) {
    PickFixture f(20);
    for (KeyWord key : c.keys) f.terminal.Press(key);
    EXPECT_EQ(f.Pick(f.Request()), c.picked);
  }
}

TEST(PickList, ShowsAWindowfulAroundTheSelection) {
  PickFixture f(20);
  PickRequest request = f.Request();
  request.start = 12;
  f.terminal.Press(keys::Esc);
  EXPECT_EQ(f.Pick(request), std::nullopt);
  EXPECT_EQ(f.terminal.TextAt({2, 20}, 22),
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4HELP!\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(f.terminal.TextAt({3, 21}, 20), "Even line 6         ");
  EXPECT_EQ(f.terminal.TextAt({10, 21}, 20), "Odd line 13         ");
  EXPECT_EQ(f.terminal.CellAt({10, 21}).attr, f.ui.Colours().highlight);
  EXPECT_EQ(f.terminal.CellAt({9, 21}).attr, f.ui.Colours().window);
}

TEST(PickList, TheMousePicksScrollsAndCancels) {
  struct Case {
    Point click;
    std::optional<int> picked;
  };
  // Row 3 holds index 0, so a click on row 5 picks index 2; a click outside the window cancels.
  for (const Case& c : {Case{{5, 25}, 2}, Case{{1, 1}, std::nullopt}}) {
    PickFixture f(20);
    f.terminal.Click(c.click);
    EXPECT_EQ(f.Pick(f.Request()), c.picked);
  }
  PickFixture f(20);
  f.terminal.Click({11, 30});  // the bottom frame: one down
  f.terminal.Press(keys::Enter);
  EXPECT_EQ(f.Pick(f.Request()), 1);
  f.terminal.Press(keys::RightClick);
  EXPECT_EQ(f.Pick(f.Request()), std::nullopt);
}

TEST(PickList, AnEmptyListGivesNothingAtOnce) {
  PickFixture f(0);
  // No key is queued, so the empty result has to come without input.
  EXPECT_EQ(f.Pick(f.Request()), std::nullopt);
}

TEST(PickList, PatternsMatchInAnyCase) {
  EXPECT_TRUE(MatchesPattern("*.BIN", "cqww.bin"));
  EXPECT_TRUE(MatchesPattern("LOG?.*", "LOG1.NDX"));
  EXPECT_FALSE(MatchesPattern("*.BIN", "CQWW.BI2"));
  // The ? takes exactly one character, here the 1, so the 2 meets the pattern's dot and fails.
  EXPECT_FALSE(MatchesPattern("LOG?.*", "LOG12.NDX"));
}

// A folder that holds only names.
class NamesOnly : public FileSystem {
 public:
  explicit NamesOnly(std::vector<std::string> names) : names_(std::move(names)) {}
  std::unique_ptr<File> Open(const std::string&, OpenMode) override { return nullptr; }
  std::optional<FileInfo> Info(const std::string& path) override {
    if (path == ".") return FileInfo{.is_folder = true};
    return std::nullopt;
  }
  std::vector<std::string> List(const std::string& folder) override {
    return folder == "." ? names_ : std::vector<std::string>{};
  }
  void Remove(const std::string&) override {}
  void Rename(const std::string&, const std::string&) override {}
  void MakeFolder(const std::string&) override {}
  void SyncFolder(const std::string&) override {}
  int64_t FreeSpace(const std::string&) override { return 0; }
  std::string ShippedFolder() const override { return "share"; }

 private:
  std::vector<std::string> names_;
};

TEST(FilePickList, OffersTheMatchingFilesSorted) {
  PickFixture f(0);
  NamesOnly system({"wae.bin", "CQWW.BIN", "CQWW.NDX", "ARRL.BIN", "notes.txt"});
  Files files(system);
  f.terminal.Press({keys::Down, keys::Enter});
  // The fixture has no lines, so the names shown come from the folder; Down moves from ARRL.BIN to
  // CQWW.BIN.
  EXPECT_EQ(PickFile(f.ui, files, f.terminal.Keys(f.ui.GetScreen()), f.Request(), ".", "*.BIN"), "CQWW.BIN");
  EXPECT_EQ(f.terminal.TextAt({3, 21}, 8), "ARRL.BIN");
  EXPECT_EQ(f.terminal.TextAt({5, 21}, 8), "wae.bin ");
}

}  // namespace
}  // namespace zebu
