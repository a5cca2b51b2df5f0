/*
 * Edits a text held as a vector of lines, within a limit on its size. Run draws, takes a key from
 * the hook and looks for a bound command first; what is not bound goes to Handle, which changes
 * lines_ and the cursor. An owner's command ends Run with its number, and Esc ends it too. Moves
 * to another line go through MoveTo, which keeps the cursor inside the text and takes the copy
 * that Ctrl-Q L brings back. Load and the deletions leave at least one line, which the clamping in
 * MoveTo needs.
 */
#include "tui/memo.h"

#include <algorithm>

#include "host/ioerror.h"
#include "host/text.h"

namespace zebu {
namespace {

// As the second half of a map key this marks a command of one key. Being 0, it sorts before a real
// second key, which IsPrefix relies on.
constexpr KeyWord kNoKey{0};
constexpr KeyWord kCtrlK = keys::Ctrl('k');
constexpr KeyWord kCtrlO = keys::Ctrl('o');
constexpr KeyWord kCtrlQ = keys::Ctrl('q');

// The editor's own two-key commands, kept apart from the owner's, which are positive.
constexpr int kToggleWrap = -1;
constexpr int kRestoreLine = -2;

std::vector<std::string> Untabbed(std::string_view text, int tab_size) {
  std::vector<std::string> lines = zebu::Lines(text);
  for (std::string& line : lines) {
    std::string plain;
    for (char ch : line) {
      if (ch != '\t') {
        plain += ch;
        continue;
      }
      // At least one blank is added, then more up to the next tab stop: with a tab size of 8, a
      // tab after "abc" becomes five blanks. A tab size of 0 or less gives a single blank.
      do plain += ' ';
      while (tab_size > 0 && plain.size() % static_cast<size_t>(tab_size) != 0);
    }
    line = std::move(plain);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

size_t SizeOf(const std::vector<std::string>& lines) {
  size_t size = 0;
  // The 2 is for the "\r\n" that Text puts after each line, the last included: "ab" and "c" count
  // as 4 + 3 = 7.
  for (const std::string& line : lines) size += line.size() + 2;
  return size;
}

}  // namespace

MemoEditor::MemoEditor(Ui& ui, Window& window, int first_row, int last_row, MemoSettings settings,
                       Attr text_attr)
    : ui_(ui),
      window_(window),
      first_row_(first_row),
      last_row_(last_row),
      settings_(settings),
      text_attr_(text_attr) {
  BindCommand(kToggleWrap, kCtrlO, keys::Char('w'));
  BindCommand(kRestoreLine, kCtrlQ, keys::Char('l'));
}

bool MemoEditor::Load(std::string_view text) {
  std::vector<std::string> lines = Untabbed(text, settings_.tab_size);
  // Measured after the tabs have become blanks, so a text can be refused although its file is
  // smaller than the limit. The text held before then stays as it was.
  if (SizeOf(lines) > settings_.max_size) return false;
  lines_ = std::move(lines);
  line_ = column_ = top_ = left_ = 0;
  restore_line_ = 0;
  restore_text_ = lines_[0];
  modified_ = false;
  return true;
}

std::string MemoEditor::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  return text;
}

MemoFileResult MemoEditor::LoadFile(Files& files, std::string_view name) {
  std::string text;
  try {
    if (!files.Exists(name)) {
      // A missing file in an existing folder is no error: the text stays empty, and Load makes one
      // empty line of it.
      if (!files.DirectoryExists(FolderPart(name).empty() ? "." : FolderPart(name)))
        return MemoFileResult::InvalidPath;
    } else {
      text = files.Read(name);
    }
  } catch (const IoError&) {
    return MemoFileResult::ReadError;
  }
  return Load(text) ? MemoFileResult::Ok : MemoFileResult::TooLarge;
}

MemoFileResult MemoEditor::SaveFile(Files& files, std::string_view name, bool backup) {
  try {
    // The copy is made before the file is replaced; if it fails, the function returns early and
    // the file keeps its old contents.
    if (backup && files.Exists(name)) {
      const std::string backup_name = WithExtension(name, "BAK");
      files.Replace(backup_name, files.Read(name));
    }
  } catch (const IoError&) {
    return MemoFileResult::CreateError;
  }
  try {
    files.Replace(name, Text());
  } catch (const IoError&) {
    return MemoFileResult::WriteError;
  }
  modified_ = false;
  return MemoFileResult::Ok;
}

KeyWord MemoEditor::Normalised(KeyWord key) { return CharOf(key) != 0 ? MakeKey(0, CharOf(key)) : key; }

// The second key of a sequence: "S", "s" and Ctrl-S are one.
KeyWord MemoEditor::Letter(KeyWord key) {
  char ch = CharOf(key);
  if (ch > 0 && ch < 0x20) ch = static_cast<char>(ch + 0x40);
  return ch != 0 ? MakeKey(0, Upper(ch)) : key;
}

void MemoEditor::BindCommand(int command, KeyWord first, std::optional<KeyWord> second) {
  commands_[{Normalised(first), second ? Letter(*second) : kNoKey}] = command;
}

bool MemoEditor::IsPrefix(KeyWord key) const {
  const KeyWord first = Normalised(key);
  // Looks for the first entry with this key and a second key of 1 or more, which passes over a
  // command bound to the key alone.
  const auto found = commands_.lower_bound({first, KeyWord{1}});
  return found != commands_.end() && found->first.first == first;
}

std::optional<int> MemoEditor::OwnCommand(KeyWord first, std::optional<KeyWord> second) const {
  const auto found = commands_.find({Normalised(first), second ? Letter(*second) : kNoKey});
  if (found == commands_.end()) return std::nullopt;
  return found->second;
}

int MemoEditor::Run(const KeyHook& keys) {
  for (;;) {
    Draw();
    const KeyEvent event = keys();
    if (event.key == keys::LeftClick) {
      const Point inside = {event.at.row - window_.Inside().top + 1,
                            event.at.column - window_.Inside().left + 1};
      if (inside.row >= first_row_ && inside.row <= last_row_)
        MoveTo(top_ + inside.row - first_row_, left_ + inside.column - 1);
      continue;
    }
    std::optional<KeyWord> second;
    // A key that begins a sequence waits for its second key here, so a command bound to that key
    // alone is not reached.
    if (IsPrefix(event.key)) second = keys().key;
    if (const std::optional<int> command = OwnCommand(event.key, second)) {
      if (*command > 0) return *command;
      if (*command == kToggleWrap) settings_.word_wrap = !settings_.word_wrap;
      if (*command == kRestoreLine && restore_line_ == line_) {
        Line() = restore_text_;
        column_ = std::min(column_, LineLength());
        Changed();
      }
      continue;
    }
    if (second) continue;  // a sequence that means nothing
    // Tested after the bound commands, so a command bound to Esc comes first.
    if (SameKey(event.key, keys::Esc)) return kEsc;
    Handle(event.key);
    const bool vertical = event.key == keys::Up || event.key == keys::Down || event.key == keys::PgUp ||
                          event.key == keys::PgDn;
    // Up, Down and paging keep the wanted column, so that moving from column 30 across a short
    // line returns to 30 on the next long one. Insert and the deletions can change column_ without
    // MoveTo, hence the update here.
    if (!vertical) wanted_column_ = column_;
  }
}

void MemoEditor::Handle(KeyWord typed) {
  const KeyWord key = Normalised(typed);
  const int page = std::max(last_row_ - first_row_ + 1, 1);
  if (key == keys::Left) {
    if (column_ > 0) return MoveTo(line_, column_ - 1);
    if (line_ > 0) MoveTo(line_ - 1, static_cast<int>(lines_[static_cast<size_t>(line_ - 1)].size()));
  } else if (key == keys::Right) {
    if (column_ < LineLength()) return MoveTo(line_, column_ + 1);
    if (line_ + 1 < static_cast<int>(lines_.size())) MoveTo(line_ + 1, 0);
  } else if (key == keys::CtrlLeft) {
    WordLeft();
  } else if (key == keys::CtrlRight) {
    WordRight();
  } else if (key == keys::Home) {
    MoveTo(line_, 0);
  } else if (key == keys::End) {
    MoveTo(line_, LineLength());
  } else if (key == keys::Up) {
    MoveToLine(line_ - 1);
  } else if (key == keys::Down) {
    MoveToLine(line_ + 1);
  } else if (key == keys::PgUp) {
    top_ = std::max(top_ - page, 0);
    MoveToLine(line_ - page);
  } else if (key == keys::PgDn) {
    // The view moves along with the cursor, which so keeps its screen row away from the ends of
    // the text. With 50 lines, 20 rows and top_ at 25, the limit of 30 applies instead of 45.
    top_ = std::min(top_ + page, std::max(static_cast<int>(lines_.size()) - page, 0));
    MoveToLine(line_ + page);
  } else if (key == keys::Del) {
    DeleteRight();
  } else if (key == Normalised(keys::Backspace)) {
    DeleteLeft();
  } else if (key == Normalised(keys::Ctrl('y'))) {
    // The only line is emptied, not removed, because lines_ must not become empty. After the last
    // of several lines is removed, MoveTo brings line_ back into range.
    if (lines_.size() > 1) {
      lines_.erase(lines_.begin() + line_);
    } else {
      lines_[0].clear();
    }
    Changed();
    MoveTo(line_, 0);
  } else if (key == Normalised(keys::Ctrl('t'))) {
    DeleteWord();
  } else if (key == Normalised(keys::Enter)) {
    NewLine();
  } else if (key == keys::Ins) {
    settings_.insert = !settings_.insert;
  } else if (key == Normalised(keys::Tab)) {
    const int tab = std::max(settings_.tab_size, 1);
    do Insert(' ');
    while (column_ % tab != 0);
  } else if (const char ch = CharOf(key); ch != 0 && !IsControl(ch)) {
    Insert(ch);
  }
}

size_t MemoEditor::Size() const { return SizeOf(lines_); }

bool MemoEditor::Room(size_t bytes) {
  if (Size() + bytes <= settings_.max_size) return true;
  ui_.Bell();
  return false;
}

void MemoEditor::Insert(char ch) {
  std::string& line = Line();
  const auto at = static_cast<size_t>(column_);
  // At the end of the line there is nothing to overwrite, so the character is added in either
  // mode. Overwriting leaves the size alone and needs no Room.
  if (settings_.insert || at >= line.size()) {
    if (!Room(1)) return;
    line.insert(at, 1, ch);
  } else {
    line[at] = ch;
  }
  ++column_;
  Changed();
  if (settings_.word_wrap && LineLength() > settings_.right_margin) Wrap();
}

// Moves the words beyond the right margin to a line of their own below; blanks at the end do not count.
void MemoEditor::Wrap() {
  std::string& line = Line();
  const auto margin = static_cast<size_t>(std::max(settings_.right_margin, 1));
  if (TrimTrailingBlanks(line).size() <= margin) return;
  size_t indent_end = line.find_first_not_of(' ');
  if (indent_end == std::string::npos) indent_end = 0;
  // The search includes the margin itself, so the part that stays can fill it exactly. With margin
  // 10 and "hello world" just typed, the blank is at 5 and `start` is 6: "world" moves down and
  // the cursor goes from column 11 to 5.
  const size_t blank = line.rfind(' ', margin);
  if (blank == std::string::npos || blank < indent_end) return;  // one long word stays whole
  const size_t start = line.find_first_not_of(' ', blank);
  const std::string indent = settings_.indent ? std::string(indent_end, ' ') : std::string();
  if (!Room(indent.size() + 2)) return;
  std::string tail = indent + line.substr(start);
  const int old_column = column_;
  // Must precede the insertion below, which can move the strings of lines_ and leave the reference
  // `line` dangling.
  line = TrimTrailingBlanks(line.substr(0, blank));
  lines_.insert(lines_.begin() + line_ + 1, std::move(tail));
  if (old_column >= static_cast<int>(start)) {
    MoveTo(line_ + 1, old_column - static_cast<int>(start) + static_cast<int>(indent.size()));
  } else {
    column_ = std::min(column_, LineLength());
  }
}

void MemoEditor::NewLine() {
  std::string& line = Line();
  const size_t leading = line.find_first_not_of(' ');
  // A line of blanks alone passes on no indent, as it has no first character to line up with.
  const size_t indent = settings_.indent ? (leading == std::string::npos ? 0 : leading) : 0;
  if (!Room(2 + indent)) return;
  const auto at = static_cast<size_t>(column_);
  std::string tail = std::string(indent, ' ') + line.substr(at);
  // Cut before the insertion for the same reason as in Wrap: `line` may not be valid after it.
  line.erase(at);
  lines_.insert(lines_.begin() + line_ + 1, std::move(tail));
  Changed();
  MoveTo(line_ + 1, static_cast<int>(indent));
}

void MemoEditor::DeleteLeft() {
  if (column_ > 0) {
    Line().erase(static_cast<size_t>(column_ - 1), 1);
    --column_;
    Changed();
  } else if (line_ > 0) {
    // The length before joining is where the two lines meet and where the cursor goes. Joining
    // frees two bytes, so Room is not asked.
    const int joined_at = static_cast<int>(lines_[static_cast<size_t>(line_ - 1)].size());
    lines_[static_cast<size_t>(line_ - 1)] += Line();
    lines_.erase(lines_.begin() + line_);
    Changed();
    MoveTo(line_ - 1, joined_at);
  }
}

void MemoEditor::DeleteRight() {
  if (column_ < LineLength()) {
    Line().erase(static_cast<size_t>(column_), 1);
    Changed();
  } else if (line_ + 1 < static_cast<int>(lines_.size())) {
    Line() += lines_[static_cast<size_t>(line_ + 1)];
    lines_.erase(lines_.begin() + line_ + 1);
    Changed();
  }
}

void MemoEditor::DeleteWord() {
  std::string& line = Line();
  auto end = static_cast<size_t>(column_);
  // At the end of a line the next line is joined on. Otherwise the word goes with the blanks after
  // it: "one two three" at column 4 becomes "one three". On a blank, just the blanks go.
  if (end >= line.size()) return DeleteRight();
  while (end < line.size() && line[end] != ' ') ++end;
  while (end < line.size() && line[end] == ' ') ++end;
  line.erase(static_cast<size_t>(column_), end - static_cast<size_t>(column_));
  Changed();
}

void MemoEditor::WordLeft() {
  int line = line_;
  int column = column_;
  const auto at = [&](int c) { return lines_[static_cast<size_t>(line)][static_cast<size_t>(c)]; };
  // From the start of a line the search goes on at the end of the line above; if that is empty,
  // the cursor stops there.
  if (column == 0 && line > 0) {
    --line;
    column = static_cast<int>(lines_[static_cast<size_t>(line)].size());
  }
  while (column > 0 && at(column - 1) == ' ') --column;
  while (column > 0 && at(column - 1) != ' ') --column;
  MoveTo(line, column);
}

void MemoEditor::WordRight() {
  int line = line_;
  int column = column_;
  const auto length = [&] { return static_cast<int>(lines_[static_cast<size_t>(line)].size()); };
  const auto at = [&](int c) { return lines_[static_cast<size_t>(line)][static_cast<size_t>(c)]; };
  while (column < length() && at(column) != ' ') ++column;
  while (column < length() && at(column) == ' ') ++column;
  // Having run to the end of the line, the cursor goes on to the first word of the next; on the
  // last line it stays at the end.
  if (column == length() && line + 1 < static_cast<int>(lines_.size())) {
    ++line;
    column = 0;
    while (column < length() && at(column) == ' ') ++column;
  }
  MoveTo(line, column);
}

void MemoEditor::MoveToLine(int line) {
  // MoveTo sets wanted_column_ to the column it could reach, so the wish is saved and put back.
  const int wanted = wanted_column_;
  MoveTo(line, wanted);
  wanted_column_ = wanted;
}

void MemoEditor::MoveTo(int line, int column) {
  // The line has to be settled first, because LineLength then measures the line arrived at.
  line_ = std::clamp(line, 0, static_cast<int>(lines_.size()) - 1);
  column_ = std::clamp(column, 0, LineLength());
  wanted_column_ = column_;
  // The copy is taken on arrival at another line. Moves within the line leave it alone, so it
  // still holds the text from before the edits.
  if (restore_line_ != line_) {
    restore_line_ = line_;
    restore_text_ = Line();
  }
}

void MemoEditor::Draw() {
  const int rows = last_row_ - first_row_ + 1;
  const int width = window_.Inside().Width();
  // Scrolls just far enough to show the cursor: with 10 rows, top_ 0 and line_ 12, top_ becomes 3.
  // The columns work the same way.
  if (line_ < top_) top_ = line_;
  if (line_ >= top_ + rows) top_ = line_ - rows + 1;
  if (column_ < left_) left_ = column_;
  if (column_ >= left_ + width) left_ = column_ - width + 1;
  for (int row = 0; row < rows; ++row) {
    const auto index = static_cast<size_t>(top_ + row);
    const std::string line = index < lines_.size() ? lines_[index] : std::string();
    // substr throws when it starts beyond the end, which would happen for short lines once the
    // view has moved to the right.
    const std::string shown =
        static_cast<size_t>(left_) < line.size() ? line.substr(static_cast<size_t>(left_)) : "";
    window_.Write(first_row_ + row, 1, Fit(shown, static_cast<size_t>(width)), text_attr_);
  }
  window_.SetCursor(window_.ToScreen(first_row_ + line_ - top_, column_ - left_ + 1));
}

}  // namespace zebu
