// A modem's bytes, as a unit of another kind, a bad cable or a unit that restarts may send them: each command
// written is answered with the next part of the input, and what is left arrives later in bursts. Every kind
// on a serial line takes them without harm, and its displays stay within their places.
#include "fuzzinput.h"
#include "station/tnc/factory.h"
#include "station/tnc/halbars.h"
#include "station/tncfixture.h"

namespace zebu::fuzz {
namespace {

struct Kind {
  const char* type;
  const char* device;
};

// The kinds by the first byte of the input.
constexpr Kind kKinds[] = {
    {"AMT", "/dev/ttyS0"},      {"BAUDOT-DRV", "/dev/ttyS0"}, {"DSP-232", "/dev/ttyS0"},
    {"DSP-4100", "/dev/ttyS0"}, {"DXP38", "/dev/ttyS0"},      {"QX4ZP", "/dev/ttyS7"},
    {"KAM", "/dev/ttyS0"},      {"MFJ-1278", "/dev/ttyS0"},   {"PTC-I", "/dev/ttyS0"},
    {"PTC-II", "/dev/ttyS0"},   {"PK-232", "/dev/ttyS0"},     {"PK-900", "/dev/ttyS0"},
    {"USER-DEF", "/dev/ttyS0"}, {"UTU", "/dev/ttyS0"},
};

}  // namespace

std::vector<std::string> Seeds() {
  return {
      JoinParts({std::string(1, '\2'), "\r\ncmd:", "\r\ncmd:", "RYRYRY CQ TEST DE DL1ABC\r\n"}),
      JoinParts({std::string(1, '\4'), std::string("\x81\x00\x82\x10", 4), "\x90\x41\x90\x42"}),
      JoinParts({std::string(1, '\1'), "\x1f\x1b\x0a\x05\x1c", "\x1b\x1f\x10"}),
      JoinParts({std::string(1, '\11'), "cmd:", "\x01\x4f\x17", "\x01\x30\x43\x51\x17"}),
  };
}

}  // namespace zebu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zebu;
  if (size == 0) return 0;
  const fuzz::Kind& kind = fuzz::kKinds[data[0] % std::size(fuzz::kKinds)];
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::AsText(data + 1, size - 1), 24);
  size_t next = 0;
  TncFixture station("[TNC1]\r\nType=" + std::string(kind.type) + "\r\nComPort=1\r\nDisplay=4\r\n");
  station.serial.Attach(
      kind.device, [&](std::string_view) { return next < parts.size() / 2 ? parts[next++] : std::string(); });
  const std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
  next = std::max(next, parts.size() / 2);
  Window screen(station.ui, Rect{1, 1, 80, 25});
  for (; next < parts.size(); ++next) {
    station.serial.Send(kind.device, parts[next]);
    for (int turn = 0; turn < 20000 && tnc->GetChar(); ++turn) {
    }
    tnc->DrawTuningDisplay(screen);
    for (const int which : {1, 2})
      if (const std::optional<TuneBar> bar = tnc->GetLevelBar(which))
        fuzz::Require(bar->text.size() <= kBarWidth, "a level bar fits its place");
    const auto [bar1, bar2] = tnc->GetTuneBars();
    fuzz::Require(bar1.text.size() <= kBarWidth && bar2.text.size() <= kBarWidth,
                  "a tuning bar fits its place");
  }
  return 0;
}
