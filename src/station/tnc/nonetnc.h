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

 protected:
  void Key(bool on) override { env_.notices.PutChar(on ? inband::kHighlight : inband::kNormal); }
};

}  // namespace zebu
