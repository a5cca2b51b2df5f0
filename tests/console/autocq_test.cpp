/*
 * Drives the automatic repeat with a fake clock, one Tick a second, and compares what reaches the
 * fake device with the text expected. Commands go in through Configure, and their results are read
 * from the getters and from the message line on the screen.
 */
#include "console/autocq.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stationfixture.h"

namespace zebu {
namespace {

using ::testing::HasSubstr;

struct AutoCqFixture : StationFixture {
  TSerialNumbers serials;
  TMsgWin msg_win{ui, settings};
  TMessageSender sender{{.settings = settings,
                         .clock = clock,
                         .serials = serials,
                         .tnc = Device(),
                         .ui = ui,
                         .notices = notices}};
  // Declared last because it is built from the message window and the sender above it.
  TAutoCq auto_cq{ui, msg_win, sender};

  AutoCqFixture() {
    Set("FKEYS", "F1", "CQ");
    Set("FKEYS", "F3", "TEST <14>");
  }
  std::string MessageLine() {
    // Windows only change their own cells, so the screen has to be presented before the terminal's
    // row shows the message.
    ui.GetScreen().Present();
    return terminal.Row(25);
  }
  // Runs the idle poll once a second for that long; gives what was sent.
  std::string RunFor(int seconds) {
    // Cleared first, so each call gives only what was sent during its own seconds.
    tnc.sent.clear();
    for (int i = 0; i < seconds; ++i) {
      timer.Advance(std::chrono::seconds(1));
      auto_cq.Tick(row0);
    }
    return tnc.sent;
  }
};

TEST(AutoCq, ConfiguresTheBufferAndTheInterval) {
  struct Case {
    const char* command;
    bool on;
    int buffer;
    int seconds;
    const char* message;
  };
  // An underscore separates as well as a space, and seconds left out become 15. A refused command
  // changes nothing: "RPT 3 0" leaves the buffer at 1 although 3 is valid. An empty message
  // matches any line, so the accepted rows don't check it.
  const Case cases[] = {
      {"RPT 3 20", true, 3, 20, ""},
      {"RPT_12_5", true, 12, 5, ""},
      {"RPT 5", true, 5, 15, ""},
      {"RPT 21", false, 1, 15, "AUTOCQ: Invalid buffer number, use 1-20"},
      {"RPT X 20", false, 1, 15, "AUTOCQ: Invalid buffer number, use 1-20"},
      {"RPT 3 0", false, 1, 15, "AUTOCQ: Invalid seconds value, use 1-59"},
      {"RPT 3 ZZ", false, 1, 15, "AUTOCQ: Invalid seconds value, use 1-59"},
  };
  for (const Case& c : cases) {
    AutoCqFixture station;
    station.auto_cq.Configure(c.command);
    EXPECT_EQ(station.auto_cq.On(), c.on) << c.command;
    EXPECT_EQ(station.auto_cq.Buffer(), c.buffer) << c.command;
    EXPECT_EQ(station.auto_cq.Seconds(), c.seconds) << c.command;
    EXPECT_THAT(station.MessageLine(), HasSubstr(c.message)) << c.command;
  }
}

// The codes run in three stretches, each tested at both ends: buffers 1 to 7 add 45, 8 to 10 add
// 75 and 11 to 20 add 82. Numbers outside 1 to 20 get the code of buffer 1.
TEST(AutoCq, BufferNumbersAreFunctionKeysThenShiftedOnes) {
  EXPECT_EQ(TAutoCq::BufferCode(1), 46);
  EXPECT_EQ(TAutoCq::BufferCode(7), 52);
  EXPECT_EQ(TAutoCq::BufferCode(8), 83);
  EXPECT_EQ(TAutoCq::BufferCode(10), 85);
  EXPECT_EQ(TAutoCq::BufferCode(11), 93);
  EXPECT_EQ(TAutoCq::BufferCode(20), 102);
  EXPECT_EQ(TAutoCq::BufferCode(0), 46);
  EXPECT_EQ(TAutoCq::BufferCode(21), 46);
}

TEST(AutoCq, RepeatsItsBufferAtTheIntervalUntilStopped) {
  AutoCqFixture station;
  station.auto_cq.Configure("RPT 3 20");
  // Nothing goes out on configuring; the first message comes a full interval later, at the 20th
  // tick.
  EXPECT_EQ(station.RunFor(19), "");
  EXPECT_EQ(station.RunFor(1), "[TEST 001]");
  EXPECT_EQ(station.RunFor(40), "[TEST 001][TEST 001]");
  // The repeat takes no serial for the contact being typed.
  EXPECT_EQ(station.row0.SentSerial, 0);
  EXPECT_EQ(station.serials.Total(), 0);
  station.auto_cq.Stop();
  EXPECT_EQ(station.RunFor(60), "");
  station.auto_cq.Start();
  // After a stop longer than the interval, the first tick sends at once.
  EXPECT_EQ(station.RunFor(1), "[TEST 001]");
}

TEST(AutoCq, KeepsItsIntervalAcrossMidnight) {
  // Starting 10 seconds before midnight puts the first interval across the change of day, where
  // the time of day drops back to zero. The second interval lies wholly in the new day.
  AutoCqFixture station;
  station.timer.SetHostUtc(std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours{23} +
                           std::chrono::minutes{59} + std::chrono::seconds{50});
  station.auto_cq.Configure("RPT 1 15");
  EXPECT_EQ(station.RunFor(14), "");  // 00:00:04 now
  EXPECT_EQ(station.RunFor(1), "[CQ]");
  EXPECT_EQ(station.RunFor(14), "");
  EXPECT_EQ(station.RunFor(1), "[CQ]");
}

}  // namespace
}  // namespace zebu
