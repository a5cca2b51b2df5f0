// The call catcher: every received character passes through here after the receive window has shown it.
// By the rule of [PROFILE] Detector it picks out the calls of stations that are calling, colours them in the
// receive window, shows them in the worked-before and multiplier windows and queues those that may be
// worked. Home puts the last one caught into the entry.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/callqueue.h"
#include "console/contestlink.h"
#include "console/rxwin.h"
#include "core/settingsfile.h"

namespace zebu {

// True when the text holds a letter A to Z and a digit.
bool LooksLikeCall(std::string_view text);

// The windows that show a caught call, and the master call list; each may be left empty.
struct CatchHooks {
  std::function<void(std::string_view call)> show_worked_before;
  std::function<void(std::string_view call, std::string_view exchange)> show_multiplier;
  std::function<bool(std::string_view call)> in_master_list;
};

class TCallCatcher {
 public:
  // `row0` is the contact being typed.
  TCallCatcher(TSettingsFile& settings, Ui& ui, TZebuWin& rx_win, ContestLink& contest, TCallQueue& queue,
               TQsoRecord& row0, CatchHooks hooks = {});

  // One received character.
  void CatchCall(char ch);
  // Home, and a clicked call: the call goes into the entry, with its country and a dupe note.
  void TakeCaughtCall(std::string_view call);

  const std::string& LastCaughtCall() const { return last_caught_; }
  // Taking the call that was caught: a logged contact forgets it.
  void ClearLastCaughtCall() { last_caught_.clear(); }
  // The colour of the last call caught: worked on the band already, or not.
  Attr CatchAttr() const { return catch_attr_; }

  // The collectors: the last 15 characters for modes 1 and 2, the last 8 for mode 3.
  const std::string& CatchText() const { return catch_text_; }
  const std::string& CatchTail() const { return catch_tail_; }

 private:
  void AfterDe(char ch);
  void AfterDeOrKnown(char ch);
  void KnownPrefix(char ch);
  void ReportCaughtCall();
  void SetCatchAttr(std::string_view call);
  bool IsOwnCall(std::string_view call) const;
  bool IsKnownCall(std::string_view call) const;
  void Restore() { last_caught_ = before_; }

  TSettingsFile& settings_;
  Ui& ui_;
  TZebuWin& rx_win_;
  ContestLink& contest_;
  TCallQueue& queue_;
  TQsoRecord& row0_;
  CatchHooks hooks_;
  std::string catch_text_;
  std::string catch_tail_;
  std::string last_caught_;
  std::string before_;
  Attr catch_attr_;
};

}  // namespace zebu
