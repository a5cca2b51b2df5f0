/*
 * Feeds made-up cluster lines to a terminal from CreateCluster and checks what comes out: the spot
 * list, the notices, the beeps and the files it touches. ClusterFixture joins a fake timer, fake
 * ports and a station to a Logbook, which tells the monitor whether a spot is needed and counts
 * its beeps. The monitor tests push single lines through Line(); the file test moves the fake
 * clock and calls Idle(), so that the terminal fetches its lines itself.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "host/text.h"
#include "station/cluster/clusterterminal.h"
#include "stationfixture.h"

namespace zebu {
namespace {

struct Logbook : ClusterEvents {
  std::vector<std::pair<std::string, Band>> worked;
  Band entry_band = Band::M20;
  int beeps = 0;
  // A spot is needed until its call and band stand together in worked, so with the empty list a
  // test starts with, every spot is wanted.
  bool SpotNeeded(std::string_view call, Band band) override {
    return std::ranges::find(worked, std::pair{std::string(call), band}) == worked.end();
  }
  Band EntryBand() const override { return entry_band; }
  void Beep(int, int) override { ++beeps; }
};

// Fixed columns: 16 for the sender, 8 for the frequency, 2 blanks, 13 for the call and 31 for the
// comment, so the time starts at offset 70 and the line is 75 long.
std::string SpotLine(std::string_view khz, std::string_view call, std::string_view comment = "RTTY") {
  return Fit("DX de K1TTT:", 16) + PadLeft(khz, 8) + "  " + Fit(call, 13) + Fit(comment, 31) + "1234Z";
}

struct ClusterFixture {
  explicit ClusterFixture(std::string ini = {})
      : station(timer, ports, "[CLUSTER]\r\nComPort=FILE\r\n" + ini),
        terminal(CreateCluster(station.Environment(), book)) {}
  // The order matters: timer, ports, station and book must exist before CreateCluster gets them,
  // and the terminal, declared last, is destroyed while they still live.
  FakeTimer timer;
  FakeSerialPorts ports;
  StationRig station;
  Logbook book;
  std::unique_ptr<TClusterTerminal> terminal;
  TPacketMonitor& monitor() { return terminal->Monitor(); }
  void Line(std::string_view line) {
    monitor().FeedText(line);
    monitor().ProcessLine(false);
  }
};

TEST(PacketMonitor, SpotsOnContestBandsAreListedNewestFirstAndLoggingRemovesThem) {
  ClusterFixture cluster;
  cluster.Line(SpotLine("14080.0", "W1AW"));
  // The notice keeps the call's 12 columns, so the comment stands where it stands in every notice.
  EXPECT_EQ(cluster.station.notices.LastMessage(), "1234  14080.0 W1AW         RTTY" + std::string(26, ' '));
  cluster.Line(SpotLine("7040.0", "W1AW"));
  cluster.Line(SpotLine("10140.0", "K1ZZ"));  // not a contest band
  cluster.Line(SpotLine("21080.0",
                        "DL1\x1b"
                        "ABC"));
  // Held by reference, so the checks after RemoveSpots see the monitor's live list.
  const auto& spots = cluster.monitor().Spots();
  EXPECT_EQ(spots[0], (Spot{"1234", " 21080.0", "DL1ABC"}));  // the control character is gone
  EXPECT_EQ(spots[1], (Spot{"1234", "  7040.0", "W1AW"}));
  EXPECT_EQ(spots[2], (Spot{"1234", " 14080.0", "W1AW"}));
  EXPECT_EQ(spots[3], Spot{});
  EXPECT_EQ(cluster.book.beeps, 3);

  // Call and band must both match: the 40 m spot of W1AW stays in place 1, and only the 20 m one
  // leaves place 2.
  cluster.monitor().RemoveSpots("W1AW", Band::M20);
  EXPECT_EQ(spots[1].call, "W1AW");
  EXPECT_EQ(spots[2], Spot{});

  cluster.book.worked.push_back({"K2AA", Band::M40});
  // SpotNeeded now answers false for K2AA on 40 m, so DL1ABC keeps the first place.
  cluster.Line(SpotLine("7045.0", "K2AA"));
  EXPECT_NE(spots[0].call, "K2AA");
}

TEST(PacketMonitor, TheRttyFilterPassesTheWordsAndTheSubBands) {
  // The word RTTY passes 14005.0 on its own; without it, 14075.0 passes only when Loose is on, and
  // 3580.0 fails even then.
  const struct {
    std::string line;
    bool loose;
    bool passes;
  } cases[] = {
      {SpotLine("14005.0", "W1AW", "RTTY cq"), false, true},
      {SpotLine("14075.0", "W1AW", "cw"), true, true},
      {SpotLine("14075.0", "W1AW", "cw"), false, false},
      {SpotLine("3580.0", "W1AW", "cw"), true, false},
  };
  for (const auto& c : cases) {
    ClusterFixture cluster(std::string("AllowAnySpot=0\r\nLoose=") + (c.loose ? "1" : "0") + "\r\n");
    cluster.Line(c.line);
    EXPECT_EQ(!cluster.monitor().Spots()[0].call.empty(), c.passes) << c.line;
  }
}

TEST(PacketMonitor, ShortLongAndCrookedLinesAreShownOrIgnoredNeverFatal) {
  ClusterFixture cluster;
  for (const std::string& line : {std::string("DX"), std::string("DX de"), std::string(300, 'x'),
                                  std::string(" 14"), "DX " + std::string(200, ':'), std::string("WWV"),
                                  std::string(" 14080.0 "), std::string("To ALL"), std::string("\x01\x02")}) {
    cluster.Line(line);
  }
  EXPECT_EQ(cluster.monitor().Spots()[0], Spot{});
  // The colon is at offset 15, so the notice starts at 15 - 8 = 7, just after "To ALL ".
  cluster.Line("To ALL de K1TTT: contest this weekend");
  EXPECT_EQ(cluster.station.notices.LastMessage(),
            "de K1TTT: contest this weekend");  // from 8 before the colon
}

TEST(ComCluster, APortThatCannotBeOpenedIsNamedWithItsDeviceAndTheReason) {
  FakeTimer timer;
  FakeSerialPorts ports;
  ports.Refuse("/dev/cluster");
  StationRig station(timer, ports, "[CLUSTER]\r\nComPort=2\r\n[COM2]\r\nDevice=/dev/cluster\r\n");
  Logbook book;
  EXPECT_EQ(CreateCluster(station.Environment(), book), nullptr);
  EXPECT_EQ(station.notices.received, "\rPacket: COM2 cannot be opened, /dev/cluster: No such device");
  EXPECT_TRUE(Contains(station.Traced(), "Error! Cluster Terminal not created for COM2"));
}

TEST(FileCluster, TakesTheFileAwayBeforeReadingAndSleepsBetweenLooks) {
  ClusterFixture cluster("FileSeconds=30\r\n");
  cluster.station.system.SetFile("SPOTS.TXT", SpotLine("14080.0", "W1AW") + "\r\n");
  cluster.terminal->Idle();  // not yet: the first look is after a second
  EXPECT_EQ(cluster.monitor().Spots()[0], Spot{});
  cluster.timer.Advance(1s);
  cluster.terminal->Idle();
  EXPECT_EQ(cluster.monitor().Spots()[0].call, "W1AW");
  EXPECT_FALSE(cluster.station.files.Exists("SPOTS.TXT"));
  EXPECT_FALSE(cluster.station.files.Exists("SPOTS.$$$"));
  EXPECT_EQ(cluster.terminal->ScreenLines().back(), Cut(SpotLine("14080.0", "W1AW"), 78));

  // Looks fall at 1, 31 and 61 seconds. The look at 31 finds an empty file and still starts a new
  // sleep, so the text set right after it waits until 61.
  cluster.station.system.SetFile("SPOTS.TXT", "");
  cluster.timer.Advance(30s);
  cluster.terminal->Idle();
  EXPECT_TRUE(cluster.station.files.Exists("SPOTS.TXT"));  // empty: left for the writer
  cluster.station.system.SetFile("SPOTS.TXT", SpotLine("7040.0", "K1ZZ") + "\r\n");
  cluster.terminal->Idle();  // sleeping
  EXPECT_EQ(cluster.monitor().Spots()[0].call, "W1AW");
  cluster.timer.Advance(30s);
  cluster.terminal->Idle();
  EXPECT_EQ(cluster.monitor().Spots()[0].call, "K1ZZ");

  cluster.terminal->SendLine("SH/DX");
  EXPECT_EQ(cluster.station.system.Bytes("COMMANDS.TXT"), "SH/DX\r\n");
}

}  // namespace
}  // namespace zebu
