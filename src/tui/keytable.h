#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "tui/keys.h"
#include "tui/ui.h"

namespace zebu {

// What a key does in a form. The numbers 33 to 132 are left to the form's owner: such a key ends the editing
// and hands its number back.
enum class EditCommand : uint8_t {
  None = 0,
  Left = 2,
  Right = 3,
  Home = 4,
  End = 5,
  Backspace = 6,
  Delete = 7,
  DeleteToEnd = 8,
  DeleteAll = 9,
  Restore = 10,
  ToggleInsert = 11,
  WordLeft = 12,
  WordRight = 13,
  DeleteWord = 14,
  Up = 15,
  Down = 16,
  FirstField = 17,
  LastField = 18,
  Click = 19,
  NextChoice = 20,
  PreviousChoice = 21,
  NextField = 22,
  PreviousField = 23,
  Accept = 133,
  Quit = 134,
};

// Keys with a character are told apart by that character alone, so both "+" keys are one key.
class KeyTable {
 public:
  // The keys that every form starts with.
  static KeyTable Editing();

  // Replaces what the key did before. `command` is an EditCommand or the owner's own enumeration.
  template <class Command>
  requires std::is_enum_v<Command>
  void Bind(Command command, KeyWord key) { commands_[Normalised(key)] = static_cast<EditCommand>(command); }
  void Unbind(KeyWord key) { commands_.erase(Normalised(key)); }

  // Binds the key that the operator's [KEYMAP] has put in the place of `default_key`; command 0 frees it.
  template <class Command>
  requires std::is_enum_v<Command>
  void BindKey(const Ui& ui, Command command, KeyWord default_key) {
    const KeyWord key = ui.Remapped(default_key);
    if (static_cast<int>(command) == 0) {
      Unbind(key);
    } else {
      Bind(command, key);
    }
  }

  EditCommand CommandOf(KeyWord key) const;

 private:
  static KeyWord Normalised(KeyWord key) { return CharOf(key) != 0 ? MakeKey(0, CharOf(key)) : key; }

  std::map<KeyWord, EditCommand> commands_;
};

// Gives keys other commands for as long as a screen is open, and then what they had before:
//   TemporaryBindings bindings(ui, table, {{EditCommand::Home, keys::Home}, {EditCommand::Quit, keys::Esc}});
class TemporaryBindings {
 public:
  TemporaryBindings(const Ui& ui, KeyTable& table,
                    std::initializer_list<std::pair<EditCommand, KeyWord>> bindings)
      : table_(table) {
    for (const auto& [command, default_key] : bindings) {
      const KeyWord key = ui.Remapped(default_key);
      saved_.emplace_back(key, table_.CommandOf(key));
      table_.Bind(command, key);
    }
  }
  ~TemporaryBindings() {
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
      if (saved->second == EditCommand::None) {
        table_.Unbind(saved->first);
      } else {
        table_.Bind(saved->second, saved->first);
      }
    }
  }
  TemporaryBindings(const TemporaryBindings&) = delete;
  TemporaryBindings& operator=(const TemporaryBindings&) = delete;

 private:
  KeyTable& table_;
  std::vector<std::pair<KeyWord, EditCommand>> saved_;
};

}  // namespace zebu
