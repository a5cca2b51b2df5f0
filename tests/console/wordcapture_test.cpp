#include "console/wordcapture.h"

#include <gtest/gtest.h>

#include "support/fakefilesystem.h"
#include "support/faketimer.h"
#include "support/teststation.h"

namespace zebu {
namespace {

struct CaptureFixture {
  explicit CaptureFixture(Contest number) : station(number) {}

  WordCapture& Capture() {
    if (!capture) capture.emplace(station.Rules(), settings, trace);
    return *capture;
  }
  ClassifiedWord Classify(std::string_view word, int utc_hhmm = 1200) {
    return Capture().Classify(word, TimeOfDay((utc_hhmm / 100 * 60 + utc_hhmm % 100) * 60));
  }

  TestStation station;
  FakeFileSystem disk;
  Files files{disk};
  TSettingsFile settings{files, "ZEBU.INI"};
  FakeTimer timer;
  TUtcClock clock{timer, settings};
  Trace trace{files, clock, settings};
  std::optional<WordCapture> capture;
};

TEST(WordCapture, TheContestsRulesDecideWhatAWordIs) {
  const struct {
    Contest contest;
    std::string word;
    WordKind kind;
    std::string as;
  } cases[] = {
      {Contest::ArrlRoundup, "W1AW", WordKind::Call, "W1AW"},
      {Contest::ArrlRoundup, "DL1ABC/P", WordKind::Call, "DL1ABC/P"},
      {Contest::ArrlRoundup, "CT", WordKind::State, "CT"},
      {Contest::ArrlRoundup, "OR", WordKind::State, "OR"},  // letters of the figure row, kept as a state
      {Contest::ArrlRoundup, "ON", WordKind::Province, "ON"},
      {Contest::ArrlRoundup, "TOO", WordKind::Serial, "599"},  // letters where figures were meant
      {Contest::ArrlRoundup, "0042", WordKind::Serial, "0042"},
      {Contest::ArrlRoundup, "1230Z", WordKind::None, ""},  // four digits and Z are a time, not a call
      {Contest::ArrlRoundup, "HELLO", WordKind::None, ""},
      {Contest::Cqww, "TOO", WordKind::None, ""},
      {Contest::Cqww, "14", WordKind::Zone, "14"},
      {Contest::Cqww, "41", WordKind::None, ""},
      {Contest::Cqww, "00", WordKind::None, ""},
      {Contest::Bartg, "12:05", WordKind::Time, "1205"},
      {Contest::Bartg, "001", WordKind::Serial, "001"},
      {Contest::Jarts, "45", WordKind::Age, "45"},
      {Contest::Naqp, "BOB", WordKind::Name, "BOB"},
      {Contest::FieldDay, "3A", WordKind::Class, "3A"},
      {Contest::FieldDay, "EMA", WordKind::Section, "EMA"},
      {Contest::Scc, "1975", WordKind::Year, "1975"},
      {Contest::Scc, "QOWT", WordKind::Year, "1925"},  // letters turned to figures before the year test
      {Contest::Scc, "1899", WordKind::None, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    CaptureFixture f(c.contest);
    const ClassifiedWord classified = f.Classify(c.word);
    EXPECT_EQ(classified.kind, c.kind);
    if (c.kind != WordKind::None) {
      EXPECT_EQ(classified.word, c.as);
    }
  }
}

// A province is looked up in the contest's own list, in the form that the contest gives it.
TEST(WordCapture, AProvinceIsOneOfTheContestsOwnList) {
  const struct {
    Contest contest;
    std::string word;
    WordKind kind;
  } cases[] = {
      {Contest::RussianWw, "AB", WordKind::Province},  // an oblast
      {Contest::Ari, "AG", WordKind::Province},        // an Italian province
      {Contest::EaWw, "BI", WordKind::Province},       // a Spanish one
      {Contest::Cqww, "VE3", WordKind::Province},      // CQ WW names them by call area
      {Contest::Cqww, "ON", WordKind::Province},       // and by the abbreviation that stations send
      {Contest::Cqww, "BC", WordKind::Province},
      {Contest::ArrlRoundup, "NL", WordKind::Province},  // the abbreviation of Newfoundland since 2001
      {Contest::TaraSprint, "ON", WordKind::Province},   // the other contests do
      {Contest::DxPedition, "ON", WordKind::None},       // looked up in no list
      {Contest::InternetSprint, "ON", WordKind::Name},   // nor here, where a name comes after
      {Contest::Volta, "AB", WordKind::None},            // no province at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    CaptureFixture f(c.contest);
    EXPECT_EQ(f.Classify(c.word).kind, c.kind) << static_cast<int>(c.contest);
  }
}

// A time is taken when it is close to now, also when midnight lies between the two.
TEST(WordCapture, TheClickedTimeTestWorksAcrossMidnight) {
  CaptureFixture f(Contest::Bartg);
  EXPECT_EQ(f.Classify("2355Z", 5).kind, WordKind::Time);
  EXPECT_EQ(f.Classify("0005Z", 2355).kind, WordKind::Time);
  EXPECT_EQ(f.Classify("1145Z", 1200).kind, WordKind::Time);
  EXPECT_EQ(f.Classify("1144Z", 1200).kind, WordKind::None);
  EXPECT_EQ(f.Classify("2330Z", 5).kind, WordKind::None);
  f.settings.SetString("TimeDiff", "MOUSE", "60");
  EXPECT_EQ(f.Classify("2330Z", 5).kind, WordKind::Time);
}

TEST(WordCapture, ClassifiedWordsFillTheirFields) {
  TQsoRecord qso;
  EXPECT_TRUE(ApplyWord({WordKind::State, "CT"}, qso));
  EXPECT_EQ(qso.RecdQth, "CT");
  EXPECT_EQ(qso.RecdZone, 5);
  EXPECT_TRUE(ApplyWord({WordKind::Serial, "599"}, qso));
  EXPECT_EQ(qso.RecdSerial, 599);
  EXPECT_TRUE(ApplyWord({WordKind::Time, "1205"}, qso));
  EXPECT_EQ(qso.RecdExtra, 12 * 3600 + 5 * 60);
  EXPECT_TRUE(ApplyWord({WordKind::Name, "BOB"}, qso));
  EXPECT_EQ(qso.Comments, "BOB");
  EXPECT_FALSE(ApplyWord({WordKind::Zone, "0"}, qso));
  EXPECT_FALSE(ApplyWord({WordKind::Call, "W1AW"}, qso));
}

TEST(WordCapture, TakesTheWordAtTheClickByTheClickStyle) {
  CaptureFixture f(Contest::ArrlRoundup);
  // Column 1 is the frame; W1AW starts at column 13.
  const std::string line = "|CQ TEST DE W1AW,W1AW K";
  const int right_edge = 68;
  EXPECT_EQ(f.Capture().TakeWord(line, 13, right_edge), "W1AW");
  EXPECT_EQ(f.Capture().TakeWord(line, 15, right_edge), "AW");  // from the click to the right
  f.settings.SetString("ClickStyle", "MOUSE", "1");
  EXPECT_EQ(f.Capture().TakeWord(line, 15, right_edge), "W1AW");
  EXPECT_EQ(f.Capture().TakeWord(line, 12, right_edge), "W1AW");  // a blank: the word to its right
  f.settings.SetString("ClickStyle", "MOUSE", "2");
  EXPECT_EQ(f.Capture().TakeWord(line, 12, right_edge), "DE");  // a blank: the word to its left
  f.settings.SetString("ClickStyle", "MOUSE", "3");
  EXPECT_EQ(f.Capture().TakeWord(line, 14, right_edge), "");
}

TEST(WordCapture, ReadsItsDelimitersFromTheSettings) {
  CaptureFixture f(Contest::ArrlRoundup);
  f.settings.SetString("DelimSet", "MOUSE", "$20,200");
  WordCapture& capture = f.Capture();
  EXPECT_EQ(capture.Delimiters()[0], ' ');
  EXPECT_EQ(capture.Delimiters()[1], 0);
  EXPECT_TRUE(capture.IsDelimiter('-'));  // entries beyond the list stay
  EXPECT_FALSE(capture.IsDelimiter(','));
  EXPECT_NE(f.disk.FileBytes("ZEBU.DBG").value_or("").find("Error loading [MOUSE] DelimSet :$20,200"),
            std::string::npos);
}

}  // namespace
}  // namespace zebu
