// The call queue: the last ten stations caught calling, newest first, which the operator works through with
// Ctrl-Up and Ctrl-Down or in the "Call Queue" window.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "console/commands.h"
#include "console/contestlink.h"
#include "tui/keyhook.h"

namespace zebu {

class TCallQueue {
 public:
  static constexpr int kSize = 10;

  // `send_buffer` sends the message buffer of a command (F2, F10) for the contact being typed, `row0`.
  // The window reads its keys from `keys`, by default the plain wait.
  TCallQueue(Ui& ui, ContestLink& contest, TQsoRecord& row0, std::function<void(Command)> send_buffer,
             KeyHook keys = {});

  void Clear();
  // A call already in the queue is not pushed again; the eleventh pushes out the oldest.
  void Push(std::string_view call);
  // The contact was logged.
  void Remove(std::string_view call);
  // Ctrl-Up (`up`) or Ctrl-Down: puts a queued call into the entry. With an empty call field the selected
  // entry is taken when it is filled, otherwise the next filled one.
  void Step(bool up);
  // The "Call Queue" window, until a key closes it.
  void Show();

  // Entries count from 1.
  const std::string& Entry(int number) const { return entries_.at(static_cast<size_t>(number - 1)); }
  int Selected() const { return selected_; }

 private:
  bool Empty() const;
  void DeleteEntry(int number);
  void TakeSelected();

  Ui& ui_;
  ContestLink& contest_;
  TQsoRecord& row0_;
  std::function<void(Command)> send_buffer_;
  KeyHook keys_;
  std::array<std::string, kSize> entries_;
  int selected_ = 1;
};

}  // namespace zebu
