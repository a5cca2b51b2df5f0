/*
 * Drives the unit with plain text commands ended by a carriage return. The constructor wakes it,
 * waits for its replies and then sends the stored settings with a gap after each. The setters
 * called later send their command and pass the value to TTnc as well, so that base class and unit
 * agree.
 */
#include "station/tnc/aeacmd.h"

#include <fmt/core.h>

#include "host/text.h"
#include "station/tnc/aeaframes.h"

namespace zebu {

TAeaCmd::TAeaCmd(const TncEnvironment& environment) : TTnc(environment, TncKind::AeaCmd) {
  OpenPort("\x03TCLEAR\r\x03R\r");
  Note("\rInitializing AEA Command Mode");
  if (!AeaWakeUp(Port(), AeaProbe::CommandMode, {.autobaud_stars = 1})) {
    for (int i = 0; i < 5; ++i) {
      Put("*");
      Note(".");
      Pause(500ms);
    }
    Port().Raw().DiscardInput();
    Put("\x03\x03\x03");
    Note(".");
    Pause(500ms);
    if (!Contains(Collect(), "cmd:")) {
      // A unit left in host mode takes its commands in frames, so the last try goes as one.
      Put(aea::CommandFrame("HON"));
      Pause(200ms);
      if (Contains(Collect(), "cmd:")) Note("OK\r");
    }
  }
  Put("\r");
  Put("XFLOW\r");
  Pause(200ms);
  for (int i = 0; i < 2; ++i) {
    std::string reply;
    // Each pass ends at the first carriage return or after 18 ticks, so a silent unit cannot hold
    // up the start.
    Port().WaitFor(Ticks(18), [&] {
      while (const auto ch = Port().TakeChar()) {
        reply += *ch;
        if (*ch == '\r') return true;
      }
      return false;
    });
  }
  Pause(2000ms);
  constexpr auto kGap = 200ms;
  Put("EXPERT ON\r");
  Pause(kGap);
  SetMode(GetMode());
  Pause(kGap);
  Put("RBAUD 45\r");
  Pause(kGap);
  SetNormal(GetNormal());
  Pause(kGap);
  for (std::string_view command : {"TXREV OFF\r", "ECHO ON\r", "EAS ON\r"}) {
    Put(command);
    Pause(kGap);
  }
  SetUsos(GetUsos());
  Pause(kGap);
  Put(GetDiddles() ? "DIDDLE ON\r" : "DIDDLE OFF\r");
  Pause(kGap);
  // Replies to the settings are dropped here, or they would show up as received text.
  Port().Raw().DiscardInput();
  Put("\r");
  Port().Resume();
}

TAeaCmd::~TAeaCmd() { UnkeyForExit(); }

std::string TAeaCmd::Collect() {
  std::string text;
  while (text.size() < 253) {
    const std::optional<char> ch = GetChar();
    if (!ch) break;
    text += *ch;
  }
  return text;
}

// Keying is a command, but unkeying is character 4 sent along the text path.
void TAeaCmd::Key(bool on) {
  if (on)
    Put("\x03X\r");
  else
    SendChar(4);
}

void TAeaCmd::Abort() {
  Put("\x03TCLEAR\r");
  Put("\x03R\r");
  MarkUnkeyed();
}

void TAeaCmd::SetUsos(bool on) {
  TTnc::SetUsos(on);
  Put(on ? "\x03USOS ON\r" : "\x03USOS OFF\r");
}

void TAeaCmd::SetMode(std::string_view mode) {
  TTnc::SetMode(mode);
  // The literal is in two parts because a hex escape takes in every hex digit after it: written
  // whole, B and A would become part of the escape.
  if (Upper(mode) == "RTTY")
    Put("\x03"
        "BA\r");
}

void TAeaCmd::SetNormal(bool on) {
  Put(on ? "\x03RXREV OFF\r" : "\x03RXREV ON\r");
  TTnc::SetNormal(on);
}

void TAeaCmd::SetBaudRate(int baud) {
  TTnc::SetBaudRate(baud);
  // The unit is told 75 for 74, while TTnc keeps the 74.
  Put(fmt::format("\x03RB {}\r", baud == 74 ? 75 : baud));
}

}  // namespace zebu
