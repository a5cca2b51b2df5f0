#include "station/tnc/tnc.h"

namespace zebu {

void TTnc::SendString(std::string_view text) {
  for (char ch : text) SendChar(ch);
}

void TTnc::ToggleTransmit() {
  const bool on = !transmitting_;
  SetTransmit(on);
  transmitting_ = on;
  if (on) SendChar('\r');
  env_.notices.PutChar(on ? inband::kHighlight : inband::kNormal);
}

void TTnc::StopTransmit() {
  Abort();
  transmitting_ = false;
}

void TTnc::Configure() {
  talk_ = !talk_;
  if (talk_) env_.notices.PutChar(inband::kNormal);
}

void TTnc::SetNormal(bool on) { env_.settings.SetString("Normal", "TNC1", YesNoText(on)); }

bool TTnc::GetNormal() const { return env_.settings.GetBool("Normal", "TNC1", true); }

void TTnc::SetBaudRate(int baud) { env_.settings.SetString("BaudRate", "TNC1", std::to_string(baud)); }

int TTnc::GetBaudRate() const { return env_.settings.GetByte("BaudRate", "TNC1", 45); }

void TTnc::SetSpeedWpm(int wpm) {
  switch (wpm) {
    case 66: return SetBaudRate(50);
    case 75: return SetBaudRate(57);
    case 100: return SetBaudRate(74);
    default: return SetBaudRate(wpm * 3 / 4);
  }
}

}  // namespace zebu
