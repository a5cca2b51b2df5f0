// Terminal units that take RTTY commands as short texts or control characters: AMT, KAM, MFJ-1278, PTC-I,
// PTC-II, USER-DEF and UTU. What they share is one class over a table of each unit's commands; what is left
// over is a constructor, a destructor and the odd slot.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "station/tnc/tnc.h"

namespace zebu {

struct SpeedCommand {
  int baud;
  std::string_view text;
};

enum class ModeRule {
  Writes,            // stores the mode, and sends the RTTY command for RTTY
  OnlyRtty,          // stores and sends only for RTTY, and ignores any other mode
  WritesThenReturn,  // as Writes, then a CR whatever the mode
  Sends,             // sends the RTTY command for RTTY, and stores nothing
};

enum class AbortOrder { ClearThenUnkey, UnkeyThenClear };

struct CommandSet {
  TncKind kind;
  std::string_view key_on, key_off;
  std::string_view letters, figures;
  std::string_view clear;
  std::string_view usos_on, usos_off;  // both empty: the setting is only stored
  std::string_view rtty_mode;
  ModeRule mode_rule = ModeRule::Writes;
  AbortOrder abort_order = AbortOrder::ClearThenUnkey;
  // Text is sent a character at a time, so that Esc can stop a long one.
  bool one_by_one = false;
  // A speed that is not in the table gets the first entry; `speed_writes` stores the speed as well.
  std::span<const SpeedCommand> speeds;
  bool speed_writes = false;
  // What unkeys the unit at once, even from a crashed program.
  std::string_view crash;
};

class TCommandSetTnc : public TTnc {
 public:
  TCommandSetTnc(const TncEnvironment& environment, const CommandSet& commands);

  void SendString(std::string_view text) override;
  void ForceLetters() override { Put(commands_.letters); }
  void ForceFigures() override { Put(commands_.figures); }
  void Abort() override;
  void ClearBuffer() override { Put(commands_.clear); }
  void SetUsos(bool on) override;
  void SetMode(std::string_view mode) override;
  void SetBaudRate(int baud) override;

 protected:
  void Key(bool on) override { Put(on ? commands_.key_on : commands_.key_off); }
  // A command followed by a pause.
  void Step(std::string_view bytes, Duration pause) {
    Put(bytes);
    Pause(pause);
  }

  const CommandSet& commands_;
};

class TAmtTnc final : public TCommandSetTnc {
 public:
  explicit TAmtTnc(const TncEnvironment& environment);
  ~TAmtTnc() override;
};

class TKam final : public TCommandSetTnc {
 public:
  explicit TKam(const TncEnvironment& environment);
  ~TKam() override;
  // Talk mode: in and out of the KAM's command interpreter.
  void Configure() override;
};

class TMfj1278 final : public TCommandSetTnc {
 public:
  explicit TMfj1278(const TncEnvironment& environment);
  ~TMfj1278() override;
  void Abort() override;
  void SetNormal(bool on) override;
  void Configure() override;
};

// The two PTC models share their commands, but start up and abort differently.
class TPtcTnc : public TCommandSetTnc {
 public:
  using TCommandSetTnc::TCommandSetTnc;
  ~TPtcTnc() override;
  void SetNormal(bool on) override;

 protected:
  // The replies to an abort, read and thrown away.
  void DiscardReplies(int count, Ticks limit);
};

class TPtc1 final : public TPtcTnc {
 public:
  explicit TPtc1(const TncEnvironment& environment);
  ~TPtc1() override { UnkeyForExit(); }
  void Abort() override;
};

class TPtc2 final : public TPtcTnc {
 public:
  explicit TPtc2(const TncEnvironment& environment);
  ~TPtc2() override { UnkeyForExit(); }
  void Abort() override;
  void SetSquelchLevel(int n) override;
  void SetMarkFreq(int hz) override;
  void SetSpaceFreq(int hz) override;
};

class TUtu final : public TCommandSetTnc {
 public:
  explicit TUtu(const TncEnvironment& environment);
  ~TUtu() override;
};

// The operator's own unit: three command strings in [User-Def], edited on its set-up form.
class TUserDef final : public TCommandSetTnc {
 public:
  explicit TUserDef(const TncEnvironment& environment);
  ~TUserDef() override;
  void ClearBuffer() override { Put(UserString("CLEAR-string")); }
  void Configure() override;

 protected:
  void Key(bool on) override { Put(UserString(on ? "TX-string" : "RX-string")); }

 private:
  std::string UserString(std::string_view key) const;
};

}  // namespace zebu
