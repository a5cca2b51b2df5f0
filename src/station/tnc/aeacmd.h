// An AEA TNC of the PK-232 family in its ordinary command and converse modes: text passes straight through,
// settings go as commands, most behind a Ctrl-C that takes the unit from converse to command mode.
#pragma once

#include "station/tnc/tnc.h"

namespace zebu {

class TAeaCmd final : public TTnc {
 public:
  explicit TAeaCmd(const TncEnvironment& environment);
  ~TAeaCmd() override;

  void ForceLetters() override { Put("\x03L\r"); }
  void Abort() override;
  void ClearBuffer() override { Put("\x03R\rTCLEAR\r"); }
  void SetUsos(bool on) override;
  void SetMode(std::string_view mode) override;
  void SetNormal(bool on) override;
  void SetBaudRate(int baud) override;

 protected:
  void Key(bool on) override;

 private:
  // What GetChar delivers, up to 253 characters.
  std::string Collect();
};

}  // namespace zebu
