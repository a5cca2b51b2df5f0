// The Yaesu radios: five-byte commands P1 P2 P3 P4 opcode, answers of a fixed length. One protocol; what
// differs between the six models is a row of a table.
#pragma once

#include <array>
#include <cstdint>

#include "station/radio/radio.h"

namespace zebu {

struct YaesuModel;

class TYaesuRadio : public Radio {
 public:
  // Nothing for a name that is not one of the six.
  static const YaesuModel* Find(std::string_view name);

  TYaesuRadio(const StationEnvironment& environment, int port_number, const YaesuModel& model);

  bool Check() override;
  std::optional<Hertz> GetFrequency() override;
  void SetFrequency(Hertz hz) override;
  void ClearRit() override;
  std::string Model() const override;

 private:
  void Command(std::array<uint8_t, 4> parameters, uint8_t opcode);
  // The status flags; false when the radio gave fewer than the model has.
  bool ReadFlags();
  int State() const;

  const YaesuModel& model_;
  char vfo_ = 'A';
  std::array<uint8_t, 8> flags_{};
  std::string reply_;
};

}  // namespace zebu
