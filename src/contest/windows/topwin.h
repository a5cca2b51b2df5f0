// The worked-before window: the call, and per band the time of its earlier contact.
#pragma once

#include <string>
#include <string_view>

#include "contest/mults/dupetable.h"
#include "tui/window.h"

namespace zebu {

class TTopWin {
 public:
  TTopWin(Ui& ui, const TDupeTable& dupes);

  // An empty call changes nothing.
  void Show(std::string_view call);
  // The call shown last, shown again after a change of the log.
  void Refresh();

 private:
  Ui& ui_;
  const TDupeTable& dupes_;
  Window window_;
  std::string shown_;
};

}  // namespace zebu
