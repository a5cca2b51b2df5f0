// An operator who gives no log or no call has cancelled: the program ends with exit code 0 and changes
// nothing.
#include <gtest/gtest.h>

#include "host/text.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

struct Cancel : ToolFixture {};

TEST_F(Cancel, EndsWithExitCodeZeroAndLeavesTheLogAlone) {
  StoreRecords("TEST", {QsoAt("W1AW", 12, 0)});
  const std::string data = File("TEST.BIN");
  struct Case {
    std::string_view name;
    int (*program)(Host&, const Arguments&);
    Arguments arguments;
    std::optional<std::string> answer;  // nothing when the program asks nothing
    std::string_view said;
  };
  const std::vector<Case> cases = {
      {"callzap without a call", &RunCallZap, {"TEST"}, "", "CALLZAP: no callsign entered"},
      {"callzap without a log", &RunCallZap, {}, std::nullopt, "CALLZAP: no database selected"},
      {"treefix without a log", &RunTreeFix, {}, "", "TREEFIX: no log name given."},
      {"packlog without a log", &RunPackLog, {}, "  ", "REBUILD: no log name given."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.answer) terminal.AddInputLine(*each.answer);
    EXPECT_EQ(each.program(host, each.arguments), kExitOk);
    EXPECT_TRUE(Contains(terminal.Printed(), each.said));
  }
  EXPECT_EQ(File("TEST.BIN"), data);
  EXPECT_FALSE(disk.Exists("TEST.BAK"));
}

}  // namespace
}  // namespace zebu
