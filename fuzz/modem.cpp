// A modem's bytes, as a unit of another kind, a bad cable or a unit that restarts may send them. On a serial
// line each command written is answered with the next part of the input, and what is left arrives later in
// bursts; a card starts up as it should and then gets the parts as received words or text. Every kind takes
// them without harm, and its displays stay within their places.
#include "fuzzinput.h"
#include "station/tnc/factory.h"
#include "station/tnc/halbars.h"
#include "station/tncfixture.h"
#include "support/simhal.h"
#include "support/simpci3000.h"

namespace zebu::fuzz {
namespace {

// Who brings the unit up: the input's answers, or a simulated HAL unit on a line or a card, or a PCI-3000.
enum class Start { Answers, HalLine, HalCard, Pci3000 };

struct Kind {
  const char* type;
  const char* device;  // of a serial line, or the folder of a HAL card's firmware
  Start start = Start::Answers;
};

// The kinds by the first byte of the input.
constexpr Kind kKinds[] = {
    {"AMT", "/dev/ttyS0"},
    {"BAUDOT-DRV", "/dev/ttyS0"},
    {"DSP-232", "/dev/ttyS0"},
    {"DSP-4100", "/dev/ttyS0", Start::HalLine},
    {"DXP38", "/dev/ttyS0", Start::HalLine},
    {"QX4ZP", "/dev/ttyS7"},
    {"KAM", "/dev/ttyS0"},
    {"MFJ-1278", "/dev/ttyS0"},
    {"PTC-I", "/dev/ttyS0"},
    {"PTC-II", "/dev/ttyS0"},
    {"PK-232", "/dev/ttyS0"},
    {"PK-900", "/dev/ttyS0"},
    {"USER-DEF", "/dev/ttyS0"},
    {"UTU", "/dev/ttyS0"},
    {"P38", "P38/P38", Start::HalCard},
    {"PCI-4000", "PCC/PCC", Start::HalCard},
    {"PCI-3000", "", Start::Pci3000},
};

}  // namespace

std::vector<std::string> Seeds() {
  return {
      JoinParts({std::string(1, '\2'), "\r\ncmd:", "\r\ncmd:", "RYRYRY CQ TEST DE DL1ABC\r\n"}),
      JoinParts({std::string(1, '\4'), std::string("\x81\x00\x82\x10", 4), "\x90\x41\x90\x42"}),
      JoinParts({std::string(1, '\1'), "\x1f\x1b\x0a\x05\x1c", "\x1b\x1f\x10"}),
      JoinParts({std::string(1, '\11'), "cmd:", "\x01\x4f\x17", "\x01\x30\x43\x51\x17"}),
      JoinParts({std::string(1, '\16'), "", std::string("\x81\x00\x00\x41\x00\x42\x82\x10", 8)}),
      JoinParts({std::string(1, '\20'), "", "RYRY CQ TEST\r\n"}),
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
  SimulatedHalUnit hal({.echoes_start_up = kind.start == fuzz::Start::HalLine});
  CardHalUnit hal_card(hal);
  SerialHalUnit hal_line(hal);
  SimulatedPci3000 pci3000;
  // What arrives after the start.
  std::function<void(const std::string&)> arrive;
  if (kind.start == fuzz::Start::HalCard) {
    InstallSimulatedCard(station.io_ports, 0x360, 10, hal_card);
    station.disk.SetFile(std::string(kind.device) + "FSK.LOD", "L");
    station.disk.SetFile(std::string(kind.device) + "FSK.S28", "S");
    arrive = [&](const std::string& bytes) {
      for (size_t at = 0; at + 1 < bytes.size(); at += 2)
        hal_card.Deliver({static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) << 8 |
                                                static_cast<uint8_t>(bytes[at + 1]))});
    };
  } else if (kind.start == fuzz::Start::Pci3000) {
    InstallSimulatedCard(station.io_ports, 0x260, 5, pci3000);
    arrive = [&](const std::string& bytes) { pci3000.Receive(bytes); };
  } else if (kind.start == fuzz::Start::HalLine) {
    station.serial.Attach(kind.device, std::ref(hal_line));
    arrive = [&](const std::string& bytes) { station.serial.Send(kind.device, bytes); };
  } else {
    station.serial.Attach(kind.device, [&](std::string_view) {
      return next < parts.size() / 2 ? parts[next++] : std::string();
    });
    arrive = [&](const std::string& bytes) { station.serial.Send(kind.device, bytes); };
  }
  const std::unique_ptr<TTnc> tnc = CreateTnc(station.Environment());
  next = std::max(next, kind.start == fuzz::Start::Answers ? parts.size() / 2 : 0);
  Window screen(station.ui, Rect{1, 1, 80, 25});
  for (; next < parts.size(); ++next) {
    arrive(parts[next]);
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
