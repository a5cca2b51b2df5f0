// The framing of AEA host mode, and the wake-up that the AEA kinds and TNCPROBE share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "station/tnc/tncport.h"

namespace zebu {

namespace aea {
constexpr char kSoh = 1;
constexpr char kDle = 16;
constexpr char kEtb = 23;

// Text to send on the air. A byte that would end or open a frame goes behind a DLE.
std::string DataFrame(std::string_view text);
// A command for the unit, as "HON" or "RB45".
std::string CommandFrame(std::string_view command);
// Where the frame that opens the bytes ends: its ETB, the first that no DLE stands before.
std::optional<size_t> FrameEnd(std::string_view bytes);
// The bytes of a frame as they were before the unit put a DLE before each SOH, DLE and ETB.
std::string Unescaped(std::string_view bytes);
}  // namespace aea

// What a wake-up listens for after each step.
enum class AeaProbe {
  HostKinds,    // any of the words of the PK-232's sign-on and prompts, in any case
  CommandMode,  // "PK-232" or "cmd:"
};

struct AeaWakeUpSteps {
  int autobaud_stars = 10;  // the PK-232 sends ten, 100 ms apart; the others one
};

// Tries to make the unit talk: returns as soon as it answers.
bool AeaWakeUp(TncPort& port, AeaProbe probe, AeaWakeUpSteps steps = {});

}  // namespace zebu
