// Kenwood radios: text commands ending with ";".
#pragma once

#include "station/radio/radio.h"

namespace zebu {

class TKenwoodRadio : public Radio {
 public:
  TKenwoodRadio(const StationEnvironment& environment, int port_number) : Radio(environment, port_number) {}

  bool Check() override;
  std::optional<Hertz> GetFrequency() override;
  void SetFrequency(Hertz hz) override;
  void RitSteps(int steps) override;
  void ClearRit() override { Send("RC;"); }
  std::string Model() const override { return "KENWOOD"; }

 private:
  char vfo_ = 'A';  // 'A', 'B', or a blank for a memory
};

}  // namespace zebu
