// A data file of another record size is a record-file failure wherever it is met: ZEBU.ERR is written, the
// error box is shown (lines on standard error in a pipe), and the program ends with exit code 1.
#include <gtest/gtest.h>

#include "core/recfile/recfile.h"
#include "host/text.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

struct OtherRecordSize : ToolFixture {
  OtherRecordSize() { disk.SetFile("TEST.BIN", EncodeHeader({.ItemSize = 50}, 50) + std::string(200, 'x')); }
};

TEST_F(OtherRecordSize, WritesTheErrorFileAndShowsTheErrorBox) {
  const std::string data = File("TEST.BIN");
  for (auto* program : {&RunTreeFix, &RunPackLog, &RunLogXport}) {
    if (disk.Exists("ZEBU.ERR")) disk.Remove("ZEBU.ERR");
    const size_t before = terminal.PrintedErrors().size();
    EXPECT_EQ(program(host, {"TEST"}), kExitFailure);
    EXPECT_TRUE(Contains(File("ZEBU.ERR"),
                         "\r\n\r\nError 1003 Data File created with different record size\r\n"
                         "\r\nFile: TEST.BIN\r\nRecord: 0\r\n"))
        << File("ZEBU.ERR");
    const std::string said = terminal.PrintedErrors().substr(before);
    EXPECT_TRUE(Contains(said,
                         "ZEBU I/O Error\n1003 Data File created with different record size\n"
                         "See ZEBU.ERR for more information\n"))
        << said;
    EXPECT_FALSE(Contains(said, "Error Error"));
    EXPECT_EQ(File("TEST.BIN"), data);
  }
  EXPECT_TRUE(Contains(terminal.PrintedErrors(),
                       "\nZEBU I/O Error 1003 Data File created with different record size"));
}

}  // namespace
}  // namespace zebu
