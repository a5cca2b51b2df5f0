// The set-up programs change the logger: a key remapped by KBBIND and a colour changed by HUEPICK.
#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

StationFolder Station(const std::string& name) {
  return StationFolder(name, {"[PROFILE]", "Call=W9XYZ", "Qth=IL", "Age=44", "Advice=False"});
}

TEST(SetupTools, AKeyRemappedByKbbindLogsInTheLogger) {
  const StationFolder folder = Station("kbbind");
  {
    TmuxSession kbbind(folder.Path(), BinFolder() + "/kbbind");
    ASSERT_TRUE(kbbind.WaitFor("Press the ORIGINAL key"));
    kbbind.Send({"End"});
    ASSERT_TRUE(kbbind.WaitFor("OK, now press the NEW key"));
    kbbind.Send({"F11"});
    ASSERT_TRUE(kbbind.WaitFor("Entry made to ZEBU.INI file"));
    kbbind.Send({"n", "Enter"});
    EXPECT_EQ(kbbind.WaitForExit(), 0);
  }
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW KB");
  ASSERT_TRUE(zebu.WaitFor("Ready"));
  zebu.Type("W1AW");
  zebu.Send({"Tab"});
  zebu.Type("CT");
  zebu.Send({"End"});  // no longer logs
  EXPECT_FALSE(zebu.WaitFor("0001  Q", 500ms));
  zebu.Send({"F11"});
  EXPECT_TRUE(zebu.WaitFor("W1AW         CT  0000 59 0001  Q    1   N"));
}

TEST(SetupTools, AColourChangedByHuepickColoursTheLogger) {
  const StationFolder folder = Station("huepick");
  {
    TmuxSession huepick(folder.Path(), BinFolder() + "/huepick");
    ASSERT_TRUE(huepick.WaitFor("F1  Window  GreenOnBlack"));
    // One step of the first colour, then save.
    huepick.Send({"F1"});
    huepick.Send({"M-s"});
    EXPECT_EQ(huepick.WaitForExit(), 0);
  }
  const std::string settings = folder.Read("ZEBU.INI");
  const size_t at = settings.find("WindowAttr=");
  ASSERT_NE(at, std::string::npos);
  const std::string colour = settings.substr(at + 11, settings.find('\r', at) - at - 11);
  EXPECT_NE(colour, "GreenOnBlack");  // the default, changed

  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW HUE");
  ASSERT_TRUE(zebu.WaitFor("Ready"));
  // The receive window's text is no longer green (SGR 32).
  EXPECT_EQ(zebu.ScreenWithColours().at(3).find("\x1b[32m"), std::string::npos) << colour;
}

}  // namespace
}  // namespace zebu
