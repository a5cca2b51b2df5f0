// A radio's answers to its commands, as a garbled or foreign radio may give them: each command written is
// answered with the next part of the input. The radio gives a frequency or none, and its band is a band.
#include "station/radio/radio.h"

#include "fuzzinput.h"
#include "station/stationfixture.h"

namespace zebu::fuzz {
namespace {

// The models by the first byte of the input.
constexpr const char* kTypes[] = {"KENWOOD", "IC-746", "IC-735",  "FT-890",   "FT-900",
                                  "FT-920",  "FT-990", "FT-1000", "FT-1000MP"};

}  // namespace

std::vector<std::string> Seeds() {
  std::string ic746 = std::string("\xFE\xFE\xE0\x56\x03\x00\x50\x08\x14\x00\xFD", 11);
  std::string ft1000(32, '\0');
  ft1000[1] = '\x01', ft1000[2] = '\x58', ft1000[3] = '\x10';
  return {
      JoinParts({std::string(1, '\0'), "ID019;", "IF00014085000" + std::string(24, ' ') + ";", "", "IF;"}),
      JoinParts({std::string(1, '\1'), ic746, ic746, "\xFE\xFE\xE0\x56\xFB\xFD"}),
      JoinParts({std::string(1, '\7'), std::string(5, '\0'), ft1000, ft1000.substr(0, 7)}),
  };
}

}  // namespace zebu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zebu;
  if (size == 0) return 0;
  const std::string type = fuzz::kTypes[data[0] % std::size(fuzz::kTypes)];
  std::vector<std::string> answers = fuzz::SplitParts(fuzz::AsText(data + 1, size - 1), 16);
  size_t next = 0;
  FakeTimer timer;
  FakeSerialPorts ports;
  ports.Attach("radio", [&](std::string_view) { return next < answers.size() ? answers[next++] : ""; });
  StationRig station(timer, ports, "[RADIO]\r\nType=" + type + "\r\nComPort=1\r\n[COM1]\r\nDevice=radio\r\n");
  const std::unique_ptr<Radio> radio = CreateRadio(station.Environment());
  if (!radio) return 0;
  while (next < answers.size()) {
    const size_t before = next;
    if (const std::optional<Hertz> hz = radio->GetFrequency())
      fuzz::Require(static_cast<int32_t>(*hz) >= 0, "a frequency is not below zero");
    radio->GetBand();
    radio->RitSteps(3);
    if (next == before) break;
  }
  return 0;
}
