// QX4ZP: the resident RITTY software modem, reached through COM8's device. One-byte control codes go to it,
// and it reports two levels in band, which make a two-bar level display.
#pragma once

#include <array>
#include <memory>

#include "station/tnc/tnc.h"
#include "station/tnc/tncport.h"

namespace zebu {

struct RittyLevel {
  std::string text = std::string(10, ' ');
  bool high = false;
  int level = 0;
};

// Record 1 shows the values 1..20 and record 2 the values 21..40, two levels to a cell. A value outside its
// record's range shows an empty bar.
RittyLevel RittyLevelOf(int record, int value);

class TRitty final : public TTnc {
 public:
  // Throws IoError, with the device and the reason, when the modem's port cannot be opened.
  explicit TRitty(const TncEnvironment& environment);
  ~TRitty() override;

  void SendChar(char ch) override { SendString({&ch, 1}); }
  void SendString(std::string_view text) override {
    port_->Put(text);
    Handed(text.size());
  }
  std::optional<char> GetChar() override;
  void ForceLetters() override { SendChar(12); }
  void ForceFigures() override { SendChar(6); }
  void Abort() override;
  void SetNormal(bool on) override;
  void SetBaudRate(int baud) override;
  void Configure() override {}

  std::optional<TuneBar> GetLevelBar(int which) override;
  bool HasTuningDisplay() const override { return true; }
  void DrawDisplayLabels(Window& area) override;
  // The two bars side by side in the row above the area's last: at columns width-21 and width-11.
  void DrawTuningDisplay(Window& area) override;
  const RittyLevel& Level(int record) const { return levels_.at(static_cast<size_t>(record - 1)); }

 protected:
  void Key(bool on) override { SendChar(on ? 8 : 18); }

 private:
  std::unique_ptr<TncPort> port_;
  std::array<RittyLevel, 2> levels_;
};

}  // namespace zebu
