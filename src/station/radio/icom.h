// Icom radios over CI-V: frames FE FE, the radio's address, E0, a command, data, FD, on one shared wire.
#pragma once

#include "station/radio/radio.h"

namespace zebu {

class TIcomRadio : public Radio {
 public:
  // The model's default address, 04 for a model that the table does not know.
  static uint8_t DefaultAddress(std::string_view model);

  TIcomRadio(const StationEnvironment& environment, int port_number, std::string model);

  bool Check() override;
  std::optional<Hertz> GetFrequency() override;
  void SetFrequency(Hertz hz) override;
  std::string Model() const override { return model_; }
  uint8_t Address() const { return address_; }

 private:
  // Sends the frame and gives back the answer, or nothing; `answer` false reads only the echo.
  std::optional<std::string> Exchange(uint8_t command, std::string_view data, bool answer);
  // The IC-735 has four frequency bytes, the others five.
  size_t FrequencyBytes() const { return model_ == "IC-735" ? 4 : 5; }

  std::string model_;
  uint8_t address_;
};

}  // namespace zebu
