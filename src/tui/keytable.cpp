/*
 * Holds the default key bindings of a form and the lookup from a key to its command. Both binding
 * and lookup go through Normalised, which drops the scan code of a key that has a character. A key
 * is therefore found whichever scan code it was reported with.
 */
#include "tui/keytable.h"

namespace zebu {

KeyTable KeyTable::Editing() {
  struct Binding {
    EditCommand command;
    KeyWord key;
  };
  // The cursor keys, and for those used to them the Ctrl letters of the old word processors.
  constexpr Binding kBindings[] = {
      {EditCommand::Left, keys::Left},
      {EditCommand::Left, keys::Ctrl('s')},
      {EditCommand::Right, keys::Right},
      {EditCommand::Right, keys::Ctrl('d')},
      {EditCommand::Home, keys::Home},
      {EditCommand::End, keys::End},
      {EditCommand::Backspace, keys::Backspace},
      {EditCommand::Delete, keys::Del},
      {EditCommand::Delete, keys::Ctrl('g')},
      {EditCommand::DeleteToEnd, keys::Ctrl('k')},
      {EditCommand::DeleteAll, keys::Ctrl('y')},
      {EditCommand::Restore, keys::Ctrl('r')},
      {EditCommand::ToggleInsert, keys::Ins},
      {EditCommand::ToggleInsert, keys::Ctrl('v')},
      {EditCommand::WordLeft, keys::CtrlLeft},
      {EditCommand::WordLeft, keys::Ctrl('a')},
      {EditCommand::WordRight, keys::CtrlRight},
      {EditCommand::WordRight, keys::Ctrl('f')},
      {EditCommand::DeleteWord, keys::Ctrl('t')},
      {EditCommand::Up, keys::Up},
      {EditCommand::Up, keys::Ctrl('e')},
      {EditCommand::Down, keys::Down},
      {EditCommand::Down, keys::Ctrl('x')},
      {EditCommand::FirstField, keys::CtrlHome},
      {EditCommand::LastField, keys::CtrlEnd},
      {EditCommand::Click, keys::LeftClick},
      {EditCommand::Click, keys::RightClick},
      {EditCommand::NextField, keys::Tab},
      {EditCommand::NextField, keys::Enter},
      {EditCommand::PreviousField, keys::ShiftTab},
      {EditCommand::Accept, keys::CtrlEnter},
      {EditCommand::Quit, keys::Esc},
  };
  KeyTable table;
  // No key stands twice in the list; if one did, the later row would win, because Bind overwrites.
  for (const Binding& binding : kBindings) table.Bind(binding.command, binding.key);
  return table;
}

EditCommand KeyTable::CommandOf(KeyWord key) const {
  // Ctrl-I reported as 0x1709 is looked up as 0x0009 and finds the NextField of Tab. An unbound
  // key gives None.
  const auto found = commands_.find(Normalised(key));
  return found == commands_.end() ? EditCommand::None : found->second;
}

}  // namespace zebu
