// Cluster lines as a node sends them down a serial line and as another program leaves them in a file, under
// the operator's own [CLUSTER] settings: the packet window and the spot list stay within their sizes.
#include "fuzzinput.h"
#include "host/text.h"
#include "station/cluster/clusterterminal.h"
#include "station/stationfixture.h"

namespace zebu::fuzz {

// Each seed has the three parts that the target splits off: further [CLUSTER] lines, the bytes of
// the serial line, and the contents of SPOTS.TXT. The first seed leaves its settings empty and so
// runs on ComPort=FILE alone.
std::vector<std::string> Seeds() {
  const std::string spot =
      Fit("DX de K1TTT:", 16) + PadLeft("14080.0", 8) + "  " + Fit("W1AW", 13) + Fit("RTTY", 31) + "1234Z";
  const std::string listing = "  14080.0  W1AW        7-Mar-2026 1234Z  RTTY                      <K1TTT>";
  return {
      JoinParts({"", spot + "\r" + listing + "\r", spot + "\r\n"}),
      JoinParts({"NumSpots=20\r\nTTYOffset=65535\r\nSaveToDisk=1\r\nAllowAnySpot=0\r\nLoose=0\r\n",
                 "WWV de W0MU <18>:   SFI=70, A=5, K=1\rTo ALL de K1TTT: contest\r*** DISCONNECTED\r",
                 "You have new mail\r\n" + listing}),
  };
}

}  // namespace zebu::fuzz

namespace {

using namespace zebu;

// Both answers can occur in one run: W1AW is needed, K1TTT is not.
struct Logbook : ClusterEvents {
  bool SpotNeeded(std::string_view call, Band /*band*/) override { return !call.starts_with('K'); }
  Band EntryBand() const override { return Band::M20; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::AsText(data, size), 3);
  FakeTimer timer;
  FakeSerialPorts ports;
  // The first part follows the section heading, so its lines extend [CLUSTER] until the input
  // opens a section of its own.
  StationRig station(timer, ports, "[CLUSTER]\r\nComPort=FILE\r\n" + parts[0]);
  station.system.SetFile("SPOTS.TXT", parts[2]);
  Logbook book;
  const std::unique_ptr<TClusterTerminal> terminal = CreateCluster(station.Environment(), book);
  if (!terminal) return 0;
  TPacketMonitor& monitor = terminal->Monitor();
  // The carriage return is itself fed before ProcessLine runs; a tail without one is fed but not
  // processed here.
  for (const char ch : parts[1]) {
    monitor.FeedChar(ch);
    if (ch == '\r') monitor.ProcessLine(true);
  }
  // The two seconds pass on the fake timer, so Idle finds time gone by without the run having
  // waited.
  timer.Advance(std::chrono::seconds(2));
  terminal->Idle();

  for (const std::string& line : terminal->ScreenLines())
    fuzz::Require(line.size() <= TClusterTerminal::kLineWidth, "a packet window line fits the window");
  const std::vector<std::string> items = monitor.SpotItems();
  fuzz::Require(monitor.NumSpots() <= TPacketMonitor::kMostSpots, "the spot list has its places");
  // The bound comes from a copy of the list, so it stays fixed whatever PickSpot and
  // DxAnnouncementText do.
  for (size_t at = 0; at < items.size(); ++at) {
    monitor.DxAnnouncementText(monitor.PickSpot(at), Band::M20);
  }
  monitor.TakeMessage();
  return 0;
}
