/*
 * Builds and reads frames of SOH, a type byte, content and ETB, and wakes a unit by sending it
 * different bytes until a reply holds a known word. DataFrame, FrameEnd and Unescaped share one
 * rule: the byte after a DLE is content, whatever its value.
 */
#include "station/tnc/aeaframes.h"

#include <array>

#include "host/text.h"

namespace zebu {

std::string aea::DataFrame(std::string_view text) {
  std::string frame = {kSoh, ' '};
  // An ETB in the text goes out as DLE ETB, and only the closing one stands bare.
  for (char ch : text) {
    if (ch == kSoh || ch == kDle || ch == kEtb) frame += kDle;
    frame += ch;
  }
  return frame + kEtb;
}

// Nothing is escaped here, so the command must hold no SOH, DLE or ETB.
std::string aea::CommandFrame(std::string_view command) {
  return std::string{kSoh, 'O'} + std::string(command) + kEtb;
}

std::optional<size_t> aea::FrameEnd(std::string_view bytes) {
  // Starts behind the opening SOH.
  for (size_t at = 1; at < bytes.size(); ++at) {
    if (bytes[at] == kDle)
      ++at;
    else if (bytes[at] == kEtb)
      return at;
  }
  return std::nullopt;
}

std::string aea::Unescaped(std::string_view bytes) {
  std::string text;
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == kDle && at + 1 < bytes.size()) ++at;
    text += bytes[at];
  }
  return text;
}

namespace {

bool Probe(TncPort& port, AeaProbe probe) {
  const std::string reply = port.ReadUntil(255, Ticks(1));
  if (probe == AeaProbe::CommandMode) return Contains(reply, "PK-232") || Contains(reply, "cmd:");
  const std::string upper = Upper(reply);
  // The words lack their first letters, so a sign-on whose first character was lost still counts.
  constexpr std::array kWords = {"PK-", "OPYRIGHT", "DVANCED", "ELEASE", "HECKSUM", "HAT?", "CMD:"};
  for (const char* word : kWords)
    if (Contains(upper, word)) return true;
  return false;
}

}  // namespace

bool AeaWakeUp(TncPort& port, AeaProbe probe, AeaWakeUpSteps steps) {
  const auto step = [&](std::string_view bytes) {
    port.Put(bytes);
    for (int i = 0; i < 3; ++i)
      if (Probe(port, probe)) return true;
    return false;
  };
  if (step("\r") || step(aea::CommandFrame("HON"))) return true;
  // For ten stars this sends nine, and the tenth follows below without a pause.
  for (int i = 1; i < steps.autobaud_stars; ++i) {
    port.Put("*");
    port.Pause(100ms);
  }
  port.Put("*");
  if (steps.autobaud_stars == 1) port.Pause(100ms);
  for (int i = 0; i < 3; ++i)
    if (Probe(port, probe)) return true;
  if (step("\r") || step("\r")) return true;
  for (int i = 0; i < 3; ++i)
    if (step("\x03")) return true;
  return step("\r");
}

}  // namespace zebu
