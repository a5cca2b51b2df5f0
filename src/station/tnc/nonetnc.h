#pragma once

#include "station/tnc/tnc.h"

namespace zebu {

// No modem at all: what is sent shows in the receive window, in the transmit colour.
class TNoneTnc : public TTnc {
 public:
  using TTnc::TTnc;

  void SendChar(char ch) override { env_.notices.PutChar(ch); }
  void SendString(std::string_view text) override { env_.notices.PutString(text); }
  std::optional<char> GetChar() override { return std::nullopt; }

  // Nothing is on the air to stop, but the station counts as keyed until it is unkeyed.
  void Abort() override {
    if (Keyed()) SetTransmit(false);
  }

 protected:
  void Key(bool on) override { env_.notices.PutChar(on ? inband::kHighlight : inband::kNormal); }
};

}  // namespace zebu
