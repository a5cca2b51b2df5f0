// Full-screen editing of a text: the memo editor under the file editor of help texts and message logs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/files.h"
#include "tui/keyhook.h"
#include "tui/window.h"

namespace zebu {

struct MemoSettings {
  bool insert = true;
  bool indent = true;  // a new line starts under the first word of the one before
  bool word_wrap = true;
  int tab_size = 8;
  int right_margin = 77;    // the last column that a wrapped line may fill
  size_t max_size = 32767;  // bytes of text, CR LF line ends counted
};

// How loading or saving a file went; the numbers are those that the file editor reports.
enum class MemoFileResult {
  Ok = 0,
  InvalidPath = 2,
  ReadError = 3,
  TooLarge = 4,
  CreateError = 6,
  WriteError = 7
};

class MemoEditor {
 public:
  static constexpr int kEsc = 4;

  // Edits in the rows `first_row`..`last_row` of the window's inside, across its whole width.
  MemoEditor(Ui& ui, Window& window, int first_row, int last_row, MemoSettings settings, Attr text_attr);

  // Lines may end in CR LF or LF, and a Ctrl-Z ends the text; tabs become blanks up to the next tab stop.
  // False, leaving the text as it was, when it is larger than the size limit.
  bool Load(std::string_view text);
  // The lines with CR LF after each.
  std::string Text() const;
  const std::vector<std::string>& Lines() const { return lines_; }

  // A file that does not exist gives an empty text.
  MemoFileResult LoadFile(Files& files, std::string_view name);
  // With `backup`, the old file is kept under the extension BAK.
  MemoFileResult SaveFile(Files& files, std::string_view name, bool backup);

  bool Modified() const { return modified_; }
  const MemoSettings& Settings() const { return settings_; }

  // A key, or a key followed by a second one (Ctrl-K and S), that ends Run with the owner's command. The
  // second key counts in either case and with or without Ctrl.
  void BindCommand(int command, KeyWord first, std::optional<KeyWord> second = std::nullopt);

  // Edits until Esc (kEsc) or a key bound to a command of the owner, and gives that command.
  int Run(const KeyHook& keys);

  // Line and column of the cursor, from 0.
  std::pair<int, int> Cursor() const { return {line_, column_}; }

 private:
  using Sequence = std::pair<KeyWord, KeyWord>;  // the second is 0 for a single key

  static KeyWord Normalised(KeyWord key);
  static KeyWord Letter(KeyWord key);
  std::optional<int> OwnCommand(KeyWord first, std::optional<KeyWord> second) const;
  bool IsPrefix(KeyWord key) const;

  void Handle(KeyWord key);
  size_t Size() const;
  bool Room(size_t bytes);
  void Insert(char ch);
  void NewLine();
  void Wrap();
  void DeleteLeft();
  void DeleteRight();
  void DeleteWord();
  void WordLeft();
  void WordRight();
  void MoveTo(int line, int column);
  void MoveToLine(int line);
  void Changed() { modified_ = true; }
  std::string& Line() { return lines_[static_cast<size_t>(line_)]; }
  int LineLength() const { return static_cast<int>(lines_[static_cast<size_t>(line_)].size()); }
  void Draw();

  Ui& ui_;
  Window& window_;
  int first_row_;
  int last_row_;
  MemoSettings settings_;
  Attr text_attr_;
  std::vector<std::string> lines_{""};
  int line_ = 0;
  int column_ = 0;
  int wanted_column_ = 0;  // where Up and Down go, however short the lines between
  int top_ = 0;
  int left_ = 0;
  bool modified_ = false;
  int restore_line_ = 0;
  std::string restore_text_;
  std::map<Sequence, int> commands_;
};

}  // namespace zebu
