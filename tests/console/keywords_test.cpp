/*
 * Checks how text typed in the call field is told apart as a keyword or a call. Each keyword
 * action only adds a line to a list, so a test sees which action ran and with what argument. The
 * text is changed in place: a keyword leaves it empty, while a call stays, in capitals. Some
 * keywords also write settings, which go to a file on a fake disk.
 */
#include "console/keywords.h"

#include <gtest/gtest.h>

#include "support/fakefilesystem.h"

namespace zebu {
namespace {

// What the actions were asked to do, in order.
struct KeywordFixture {
  KeywordActions Actions() {
    // The text is copied into the returned action, since the parameter is gone by the time the
    // action runs.
    const auto note = [this](std::string text) { return [this, text] { done.push_back(text); }; };
    return {
        .show = [this](std::string_view text) { done.push_back("show " + std::string(text)); },
        .auto_save_on = note("autosave on"),
        .auto_save_off = note("autosave off"),
        .set_baud_rate = [this](int baud) { done.push_back("baud " + std::to_string(baud)); },
        .set_speed_wpm = [this](int wpm) { done.push_back("wpm " + std::to_string(wpm)); },
        .flush_log = note("flush"),
        .ping = [this](int station) { done.push_back("ping " + std::to_string(station)); },
        .auto_cq_stop = note("rpt off"),
        .auto_cq_start = note("rpt"),
        .auto_cq_configure = [this](std::string_view text) { done.push_back("rpt " + std::string(text)); },
        .save_log = [this](char drive) { done.push_back(std::string("savelog ") + drive); },
        .write_reports = note("reports"),
        .enter_frequency = [this](std::string_view text) { done.push_back("qsy " + std::string(text)); }};
  }
  // The text as it comes back, and what was done.
  std::pair<std::string, std::vector<std::string>> Enter(std::string text) {
    // Cleared so that the returned pair holds only what this text caused.
    done.clear();
    DoCallCommand(text, settings, Actions());
    return {text, done};
  }

  FakeFileSystem disk;
  Files files{disk};
  TSettingsFile settings{files, "ZEBU.INI"};
  std::vector<std::string> done;
};

using Done = std::vector<std::string>;

TEST(Keywords, AreTakenInAnyCaseAndLeaveTheCallFieldEmpty) {
  KeywordFixture f;
  // CBAUD 300 gives 300 - 256 = 44. SAVELOG without a drive passes a blank, so its line ends in
  // two blanks. CWPM and PING followed by a word instead of a number still count as keywords: they
  // empty the field but run no action.
  const struct {
    std::string typed;
    Done done;
  } cases[] = {
      {"rpt", {"rpt"}},
      {" RPT OFF ", {"rpt off"}},
      {"RPT 3 20", {"rpt RPT 3 20"}},
      {"rpt 5", {"rpt RPT 5"}},  // a buffer alone, at the last interval
      {"autosave on", {"autosave on"}},
      {"CBAUD 300", {"baud 44"}},  // the low byte
      {"CWPM 60", {"wpm 60"}},
      {"CWPM fast", {}},
      {"savelog", {"savelog  "}},
      {"SAVELOG A", {"savelog A"}},
      {"PING 3", {"ping 3"}},
      {"PING X", {}},
      {"14085", {"qsy 14085"}},
      {"writelog", {"reports", "show Report Preparation Complete"}},
      {"DETECTOR 2", {"show Detector now 2"}},
      {"FLUSH", {"flush"}},
      {"EDIT RQTC", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto [text, done] = f.Enter(c.typed);
    EXPECT_EQ(text, "");
    EXPECT_EQ(done, c.done);
  }
  // DETECTOR 2 also wrote its setting, besides showing the message.
  EXPECT_EQ(f.settings.GetString("Detector", "PROFILE"), "2");
}

TEST(Keywords, WriteTheirSettingsAtOnce) {
  KeywordFixture f;
  f.Enter("beep off");
  f.Enter("print on");
  f.Enter("echo on");
  // The default given is true, so false can only come from what "beep off" wrote.
  EXPECT_FALSE(f.settings.GetBool("OK", "BEEP", true));
  EXPECT_EQ(f.settings.GetString("PrintEachContact", "PROFILE"), "Yes");
  EXPECT_EQ(f.settings.GetString("LocalEcho", "PROFILE"), "True");
  // Looks at the file itself: the change must not wait in memory for a later save.
  EXPECT_NE(f.disk.FileBytes("ZEBU.INI").value_or("").find("PrintEachContact=Yes"), std::string::npos);
}

TEST(Keywords, AnyOtherTextIsACall) {
  KeywordFixture f;
  // Near misses of the keywords above, such as a number of three digits, a letter right after RPT,
  // or BEEP without ON or OFF.
  for (const char* typed : {"w1aw", "140", "RPTX", "CBAUD 3", "BEEP"}) {
    SCOPED_TRACE(typed);
    const auto [text, done] = f.Enter(typed);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(done.empty());
  }
  EXPECT_EQ(f.Enter("w1aw").first, "W1AW");
}

TEST(Keywords, WithSpaceTabUnderscoresAndDashesStandForBlanks) {
  KeywordFixture f;
  f.settings.SetString("SpaceTab", "PROFILE", "Yes");
  EXPECT_EQ(f.Enter("AUTOSAVE_ON"), (std::pair<std::string, Done>{"", {"autosave on"}}));
  // The dash becomes the blank between keyword and drive.
  EXPECT_EQ(f.Enter("SAVELOG-A").second, (Done{"savelog A"}));
  // A call keeps its shape, with the blank shown as "_" again.
  EXPECT_EQ(f.Enter("W-1AW").first, "W_1AW");
  // A dash at the very start stays a dash.
  EXPECT_EQ(f.Enter("-W1AW").first, "-W1AW");
}

}  // namespace
}  // namespace zebu
