/*
 * Checks how command line arguments are split into words and switches, and how a work sheet name
 * is tidied and tested. Switches come out in capitals and in the order given, whether they start
 * with a dash or a slash.
 */
#include "console/paramlist.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/commandline.h"

namespace zebu {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ParamList, SwitchesRunTogetherOrApartAreTheSame) {
  const TParamList apart({"-now", "/Min", "LOG"});
  const TParamList together({"-NOW-MIN", "LOG"});
  EXPECT_THAT(apart.Switches(), ElementsAre("NOW", "MIN"));
  EXPECT_THAT(together.Switches(), ElementsAre("NOW", "MIN"));
  EXPECT_THAT(together.Words(), ElementsAre("LOG"));
}

TEST(ParamList, AWordCarriesTheSwitchesAfterItsSlash) {
  const TParamList params({"LOG/MIN/2K"});
  EXPECT_THAT(params.Words(), ElementsAre("LOG"));
  EXPECT_THAT(params.Switches(), ElementsAre("MIN", "2K"));
}

TEST(ParamList, ASwitchIsTakenOnce) {
  TParamList params({"-now", "-?", "-"});
  // A dash with nothing after it counts as the switch "@".
  EXPECT_THAT(params.Switches(), ElementsAre("NOW", "?", "@"));
  EXPECT_TRUE(params.TakeSwitch("Now"));
  // Taking a switch removes it, in whatever case it is asked for, so a second try fails.
  EXPECT_FALSE(params.TakeSwitch("NOW"));
  EXPECT_TRUE(params.TakeSwitch("?"));
  EXPECT_TRUE(params.TakeSwitch("@"));
  EXPECT_THAT(params.Switches(), IsEmpty());
}

TEST(WorkSheetName, IsTidiedAndChecked) {
  EXPECT_EQ(TidyWorkSheetName("rr2026.bin"), "RR2026");
  // Only the last extension goes. The double backslash after the drive stays, while the later one
  // becomes single.
  EXPECT_EQ(TidyWorkSheetName("c:\\\\logs\\\\cq.ww.bin"), "C:\\\\LOGS\\CQ.WW");
  EXPECT_TRUE(ValidWorkSheetName("LOGS\\RR2026"));
  EXPECT_TRUE(ValidWorkSheetName(""));
  for (const char* refused : {"RR 2026", "RR+1", "A;B", "A=B", "A|B", "A\"B"}) {
    EXPECT_FALSE(ValidWorkSheetName(refused)) << refused;
  }
}

}  // namespace
}  // namespace zebu
