/*
 * Keeps an edit buffer per field, as wide as the field's picture, and moves it to and from the
 * owner's value through the load_ and store_ closures that the Add functions build. Run takes keys
 * from the key hook, sends characters to Type and commands to Edit, and these change the buffer
 * and mark it dirty. Moving to another field goes through Leave, which stores and asks the exit
 * hook, and then Enter, which loads the new field. The cursor position and the fresh_ and dirty_
 * flags belong to the current field alone. Values bound by reference have to outlive the form.
 */
#include "tui/form.h"

#include <algorithm>
#include <cstdlib>

#include "host/text.h"

namespace zebu {
namespace {

// One set serves dates and times alike, so fixed text in either sort of picture has to do without
// these letters or it becomes typeable.
constexpr bool IsPictureLetter(char ch) {
  return ch == 'y' || ch == 'm' || ch == 'd' || ch == 'h' || ch == 's';
}

bool IsOwnerCommand(int command) { return command >= 33 && command <= 132; }

// The kinds that are retyped whole: Type blanks them on the first key wherever the cursor is, and
// Leave sends the cursor back to their start after a refusal.
bool IsNumeric(FieldKind kind) {
  return kind == FieldKind::Number || kind == FieldKind::Date || kind == FieldKind::Time;
}

}  // namespace

// Keeps a reference to `value`, and writes it back even for direction 0, so merely showing the
// choice brings a value outside the names into their range.
ChoiceStep ChoiceOf(int& value, std::vector<std::string> names) {
  return [&value, names = std::move(names)](int direction) {
    const int count = static_cast<int>(names.size());
    if (count == 0) return std::string();
    // The remainder of a negative number is negative in C++, hence the second addition: with 3
    // names, value 0 and direction -1 it gives (-1 + 3) % 3 = 2.
    value = ((value + direction) % count + count) % count;
    return names[static_cast<size_t>(value)];
  };
}

// Judges one character at one place, as it is typed. Whether the whole makes a number, date or
// time is left to store_. Choice and YesNo refuse everything here because Type deals with them
// before it asks.
bool Field::Accepts(size_t position, char ch) const {
  switch (kind_) {
    case FieldKind::Text:
      switch (picture_[position]) {
        case '9': return IsDigit(ch);
        case '#': return IsDigit(ch) || ch == ' ' || ch == '-' || ch == '+' || ch == '.';
        default: return true;
      }
    case FieldKind::Number: return IsDigit(ch) || ch == ' ' || (ch == '-' && min_ < 0);
    case FieldKind::Date:
    case FieldKind::Time: return IsDigit(ch) || ch == ' ';
    default: return false;
  }
}

char Field::Shaped(size_t position, char ch) const {
  return kind_ == FieldKind::Text && picture_[position] == '!' ? Upper(ch) : ch;
}

// The picture with its typeable places emptied and its fixed characters left: "yy/mm/dd" gives "
// /  /  ".
std::string Field::Blank() const {
  std::string blank = picture_;
  for (size_t i = 0; i < blank.size(); ++i) {
    if (editable_[i]) blank[i] = ' ';
  }
  return blank;
}

Field& Field::RightJustified() {
  right_justified_ = true;
  return Relaid();
}

Field& Field::ZeroPadded() {
  // Both flags are needed, since the number's load_ looks at the zeros only once it knows that the
  // field is right-justified.
  zero_padded_ = right_justified_ = true;
  return Relaid();
}

Field& Field::Shown(int columns) {
  shown_ = columns;
  return Relaid();
}

// A field has no form until Form::Add has taken it in; before that there is nothing on the screen
// to lay out again.
Field& Field::Relaid() {
  if (form_) form_->Relay(*this);
  return *this;
}

// text_, picture_ and editable_ are indexed by the same positions, so whatever load_ gives is
// brought to the picture's width.
void Field::Load() { text_ = Fit(load_(), picture_.size()); }

// Loads again after storing, so that the field shows the value in its own form: "7" typed into a
// zero-padded "99" becomes "07". A refused text stays as typed, for the operator to correct.
bool Field::Store() {
  if (!store_(text_)) return false;
  Load();
  return true;
}

// Goes through store_ and so meets the same checks as typing. It does not draw; after an exit
// hook, Leave does that.
bool Field::SetText(std::string_view text) {
  const std::string old = text_;
  text_ = Fit(text, picture_.size());
  if (Store()) return true;
  text_ = old;
  return false;
}

// The text colour is read from the window's first inside cell, so the form has to be made before
// something in another colour is written there. Relay clears with it.
Form::Form(Ui& ui, Window& window, KeyTable& keys, KeyHook key_hook)
    : ui_(ui),
      window_(window),
      keys_(keys),
      key_hook_(std::move(key_hook)),
      colours_{ui.Colours().prompt, ui.Colours().field, ui.Colours().control},
      window_text_attr_(window.CellAt(window.ToScreen(1, 1)).attr) {}

// Kept as well as written, because Redraw writes the prompts again. One without its own attribute
// then takes the prompt colour of that moment.
void Form::AddPrompt(int row, int column, std::string text, std::optional<Attr> attr) {
  window_.Write(row, column, text, attr.value_or(colours_.prompt));
  prompts_.push_back({row, column, std::move(text), attr});
}

// The number is the field's index in fields_, and other methods rely on that. The vector holds
// pointers, so the references that callers and closures keep to a field stay good as more are
// added.
Field& Form::Add(std::unique_ptr<Field> field) {
  field->form_ = this;
  field->number_ = static_cast<int>(fields_.size());
  // Date and time fields come with their fixed places marked; for the other kinds the whole width
  // can be typed in.
  if (field->editable_.empty()) field->editable_.assign(field->picture_.size(), true);
  field->Load();
  fields_.push_back(std::move(field));
  DrawField(*fields_.back());
  return *fields_.back();
}

Field& Form::AddText(int row, int column, std::string picture, std::string& value) {
  return AddText(
      row, column, std::move(picture), [&value] { return value; },
      [&value](std::string text) { value = std::move(text); });
}

Field& Form::AddText(int row, int column, std::string picture, std::function<std::string()> get,
                     std::function<void(std::string)> set) {
  auto field = std::make_unique<Field>();
  field->kind_ = FieldKind::Text;
  field->row_ = row;
  field->column_ = column;
  field->picture_ = std::move(picture);
  field->load_ = std::move(get);
  Field& self = *field;
  // Checks the characters again, since SetText does not pass through Type and an insertion shifts
  // characters to other places of the picture. Blanks at the end are dropped first: under "999",
  // "12 " is stored as "12", but "1 2" is refused. The owner's setter runs after the last check,
  // so a refusal changes nothing.
  field->store_ = [&self, set = std::move(set)](std::string_view text) {
    std::string value = TrimTrailingBlanks(text);
    for (size_t i = 0; i < value.size(); ++i) {
      if (!self.Accepts(i, value[i])) return false;
      value[i] = self.Shaped(i, value[i]);
    }
    set(std::move(value));
    return true;
  };
  return Add(std::move(field));
}

Field& Form::AddNumber(int row, int column, std::string picture, std::function<int64_t()> get,
                       std::function<void(int64_t)> set, int64_t min, int64_t max) {
  auto field = std::make_unique<Field>();
  field->kind_ = FieldKind::Number;
  field->row_ = row;
  field->column_ = column;
  field->picture_ = std::move(picture);
  field->min_ = min;
  field->max_ = max;
  Field& self = *field;
  // With the picture "99", 7 is shown as "7" from the left edge, as " 7" when right-justified and
  // as "07" when zero-padded.
  field->load_ = [&self, get = std::move(get)] {
    const std::string digits = std::to_string(get());
    const size_t width = self.picture_.size();
    if (!self.right_justified_) return digits;
    return PadLeft(digits, width, self.zero_padded_ ? '0' : ' ');
  };
  field->store_ = [&self, set = std::move(set)](std::string_view text) {
    const std::string trimmed = Trim(text);
    // A blank field counts as 0 and still has to pass the limits, so with a minimum of 11 it is
    // refused.
    const std::optional<int64_t> number = trimmed.empty() ? std::optional<int64_t>(0) : ParseDecimal(trimmed);
    if (!number || *number < self.min_ || *number > self.max_) return false;
    set(*number);
    return true;
  };
  return Add(std::move(field));
}

Field& Form::AddDate(int row, int column, std::string picture, DayNumber& value) {
  auto field = std::make_unique<Field>();
  field->kind_ = FieldKind::Date;
  field->row_ = row;
  field->column_ = column;
  field->picture_ = std::move(picture);
  // Marks the separators as fixed: in "yy/mm/dd" places 2 and 5 cannot be typed in.
  for (char ch : field->picture_) field->editable_.push_back(IsPictureLetter(ch));
  Field& self = *field;
  field->load_ = [&self, &value] { return FormatDate(self.picture_, value); };
  field->store_ = [&self, &value](std::string_view text) {
    // Tested before parsing, since a blank date is a valid answer here; the latest date does not
    // apply to it.
    if (text == self.Blank()) {
      value = kNoDate;
      return true;
    }
    // A two-digit year stays in the century of the date being replaced: "05" over a date in 1998
    // means 1905, and over no date 2005.
    const DayNumber century_of = value != kNoDate ? value : DayNumberOf(std::chrono::year{2000} / 1 / 1);
    const std::optional<DayNumber> day = ParseDate(self.picture_, text, century_of);
    if (!day || (self.latest_ != kNoDate && *day > self.latest_)) return false;
    value = *day;
    return true;
  };
  return Add(std::move(field));
}

Field& Form::AddTime(int row, int column, std::string picture, TimeOfDay& value) {
  return AddTime(
      row, column, std::move(picture), [&value] { return value; },
      [&value](TimeOfDay time) { value = time; });
}

Field& Form::AddTime(int row, int column, std::string picture, std::function<TimeOfDay()> get,
                     std::function<void(TimeOfDay)> set) {
  auto field = std::make_unique<Field>();
  field->kind_ = FieldKind::Time;
  field->row_ = row;
  field->column_ = column;
  field->picture_ = std::move(picture);
  for (char ch : field->picture_) field->editable_.push_back(IsPictureLetter(ch));
  Field& self = *field;
  field->load_ = [&self, get] { return FormatTime(self.picture_, get()); };
  field->store_ = [&self, get, set = std::move(set)](std::string_view text) {
    const std::optional<TimeOfDay> time = ParseTime(self.picture_, text);
    if (!time) return false;
    // The seconds that the picture does not show stay as they were.
    const bool unchanged = FormatTime(self.picture_, get()) == FormatTime(self.picture_, *time);
    // With "hh:mm" and a value of 12:34:56, the text 12:34 parses as 12:34:00. Both show alike, so
    // the value is left alone; typing 12:35 sets 12:35:00.
    if (!unchanged) set(*time);
    return true;
  };
  return Add(std::move(field));
}

// The step function changes the owner's value itself, so store_ has nothing to do, and load_ steps
// by 0 just to read the text.
Field& Form::AddChoice(int row, int column, int width, ChoiceStep step) {
  auto field = std::make_unique<Field>();
  field->kind_ = FieldKind::Choice;
  field->row_ = row;
  field->column_ = column;
  field->picture_ = std::string(static_cast<size_t>(width), 'X');
  field->step_ = std::move(step);
  field->load_ = [&self = *field] { return self.step_(0); };
  field->store_ = [](std::string_view) { return true; };
  return Add(std::move(field));
}

// `letters` needs two characters, the one for yes first. When stored, a text that does not begin
// with the first letter means no.
Field& Form::AddYesNo(int row, int column, bool& value, std::string letters) {
  auto field = std::make_unique<Field>();
  field->kind_ = FieldKind::YesNo;
  field->row_ = row;
  field->column_ = column;
  field->picture_ = "X";
  field->yes_no_ = std::move(letters);
  field->load_ = [&self = *field, &value] { return std::string(1, self.yes_no_[value ? 0 : 1]); };
  field->store_ = [&self = *field, &value](std::string_view text) {
    value = !text.empty() && text[0] == self.yes_no_[0];
    return true;
  };
  return Add(std::move(field));
}

// Goes by the columns shown, not by the length of the text. Protected fields are found too, so Run
// checks for them after a click.
int Form::FieldAt(Point at) const {
  for (const auto& field : fields_) {
    const Point start = window_.ToScreen(field->row_, field->column_);
    if (at.row == start.row && at.column >= start.column && at.column < start.column + field->ShownWidth())
      return field->number_;
  }
  return -1;
}

void Form::SetCurrentField(int number) {
  if (fields_.empty()) return;
  const int count = FieldCount();
  // The search begins one past `from`, so it is given the field before the wanted one. With 5
  // fields, 7 folds to 2 and the search from 1 tries 2 first.
  current_ = NextEditable(((number % count) + count) % count - 1, 1);
}

// Writes character by character, so that control characters inside the text can have their own
// colour.
void Form::DrawField(const Field& field) {
  const auto shown = static_cast<size_t>(field.ShownWidth());
  const bool hidden = field.Hidden();
  for (size_t i = 0; i < shown; ++i) {
    const size_t at = field.offset_ + i;
    const char ch = !hidden && at < field.text_.size() ? field.text_[at] : ' ';
    window_.Write(field.row_, field.column_ + static_cast<int>(i), {&ch, 1},
                  IsControl(ch) ? colours_.control : colours_.field);
  }
}

// Shows a field again after an option changed how it looks.
void Form::Relay(Field& field) {
  // Clears the full width of the text first, because Shown may have narrowed the field and would
  // leave its old tail on the screen.
  window_.Write(field.row_, field.column_, std::string(field.text_.size(), ' '), window_text_attr_);
  if (field.number_ != current_ || !dirty_) field.Load();
  DrawField(field);
}

void Form::Redraw() {
  for (const Prompt& prompt : prompts_)
    window_.Write(prompt.row, prompt.column, prompt.text, prompt.attr.value_or(colours_.prompt));
  for (const auto& field : fields_) {
    // Loading would throw away what is being typed, so a current field with unstored text keeps
    // its buffer.
    if (field->number_ != current_ || !dirty_) field->Load();
    DrawField(*field);
  }
  ShowCursor();
}

void Form::ShowCursor() {
  Field* field = Current();
  if (!field) return;
  // A field that shows less than it holds scrolls to keep the cursor in view.
  const auto shown = static_cast<size_t>(field->ShownWidth());
  const size_t old_offset = field->offset_;
  // Scrolls no further than needed. With 10 columns shown of 30, position 10 moves the offset to
  // 1. Position 30, just past the end, is held to offset 20, and the cursor then stands one column
  // right of the field.
  if (shown < field->text_.size()) {
    if (position_ < field->offset_) field->offset_ = position_;
    if (position_ >= field->offset_ + shown)
      field->offset_ = std::min(position_ - shown + 1, field->text_.size() - shown);
  }
  if (field->offset_ != old_offset) DrawField(*field);
  window_.SetCursor(
      window_.ToScreen(field->row_, field->column_ + static_cast<int>(position_ - field->offset_)));
}

// Tries the fields once round, with `from` itself last, so a lone enterable field finds itself and
// -1 means that there is none. `from` may be -1, which makes a forward search begin at field 0.
int Form::NextEditable(int from, int step) const {
  const int count = FieldCount();
  for (int i = 1; i <= count; ++i) {
    const int number = ((from + step * i) % count + count) % count;
    if (!fields_[static_cast<size_t>(number)]->Protected()) return number;
  }
  return -1;
}

// The field nearest to the current one on the closest row above (direction -1) or below (+1).
int Form::Nearest(int direction) const {
  const Field& here = *fields_[static_cast<size_t>(current_)];
  int best = -1;
  int best_row_distance = 0;
  int best_column_distance = 0;
  for (const auto& field : fields_) {
    // Multiplying by the direction makes the wanted side positive: from row 5 going up, row 3
    // gives (3 - 5) * -1 = 2. Fields on the same row or the other side are passed over, and there
    // is no wrapping.
    const int row_distance = (field->row_ - here.row_) * direction;
    if (field->Protected() || row_distance <= 0) continue;
    const int column_distance = std::abs(field->column_ - here.column_);
    if (best < 0 || row_distance < best_row_distance ||
        (row_distance == best_row_distance && column_distance < best_column_distance)) {
      best = field->number_;
      best_row_distance = row_distance;
      best_column_distance = column_distance;
    }
  }
  return best;
}

// Where typed text ends: "12   " in a number ends at 2. Kinds with a fixed layout end at their
// full width, as blanks there are part of the layout.
size_t Form::TextEnd() const {
  const Field& field = *fields_[static_cast<size_t>(current_)];
  if (field.kind_ != FieldKind::Text && field.kind_ != FieldKind::Number) return field.text_.size();
  return TrimTrailingBlanks(field.text_).size();
}

// Loads the field afresh and drops unstored text, so a field being left has to go through Leave
// first. The loaded text is kept for Restore, and a field with its cursor at the end overrides
// `position`.
void Form::Enter(int number, size_t position) {
  current_ = number;
  Field& field = *Current();
  field.Load();
  field.offset_ = 0;
  DrawField(field);
  entered_text_ = field.text_;
  fresh_ = true;
  dirty_ = false;
  position_ = std::min(field.cursor_at_end_ ? TextEnd() : position, field.text_.size());
  // Never on a fixed character of the picture.
  while (position_ < field.text_.size() && !field.Editable(position_)) ++position_;
  ShowCursor();
}

// Nothing typed counts as stored. After a refusal dirty_ stays set, so Redraw keeps the refused
// text and the next attempt to leave tries it again.
bool Form::StoreCurrent() {
  Field* field = Current();
  if (!field || !dirty_) return true;
  if (!field->Store()) return false;
  dirty_ = false;
  DrawField(*field);
  return true;
}

// Stores the field and asks its exit hook; false when the operator has to stay.
bool Form::Leave() {
  Field* field = Current();
  if (!field) return true;
  if (!StoreCurrent()) {
    ui_.Bell();
    // A number that was refused is typed again from its start.
    if (IsNumeric(field->kind_)) {
      fresh_ = true;
      position_ = 0;
      while (position_ < field->text_.size() && !field->Editable(position_)) ++position_;
      ShowCursor();
    }
    return false;
  }
  const std::string stored_text = field->text_;
  // The hook runs even when nothing was typed. When it refuses, the form is still redrawn, because
  // it may have changed other values.
  if (field->exit_hook_ && !field->exit_hook_(*field)) {
    // A hook that keeps the operator in the field and puts another text in it has them type from its start.
    if (field->text_ != stored_text) {
      position_ = 0;
      field->offset_ = 0;
    }
    Redraw();
    return false;
  }
  dirty_ = false;
  // A field that had scrolled shows its beginning again once it is left.
  field->offset_ = 0;
  Redraw();
  return true;
}

void Form::Move(int number, bool at_end) {
  // Nearest and NextEditable give -1 when there is nowhere to go, and the cursor then stays
  // without a store or an exit hook.
  if (number < 0 || number >= FieldCount()) return;
  if (fields_[static_cast<size_t>(number)]->Protected()) number = NextEditable(number, 1);
  if (!Leave()) return;
  Enter(number, 0);
  // Used on coming from the right. In a full field the cursor goes on the last character, not past
  // it: 3 characters of 3 give place 2.
  if (at_end) position_ = std::min(TextEnd(), Current()->text_.size() - 1);
  ShowCursor();
}

// Follows a change of the text. Without clearing fresh_, the next key would blank the field again.
void Form::Changed() {
  fresh_ = false;
  dirty_ = true;
  DrawField(*Current());
  ShowCursor();
}

void Form::Type(char ch) {
  Field& field = *Current();
  switch (field.kind_) {
    case FieldKind::Choice:
      if (ch == ' ' || ch == '+') return Step(1);
      if (ch == '-') return Step(-1);
      return ui_.Bell();
    case FieldKind::YesNo: {
      const char upper = Upper(ch);
      const bool yes = field.text_[0] == field.yes_no_[0];
      bool answer = yes;
      if (upper == 'Y' || upper == 'T' || upper == '1' || upper == field.yes_no_[0]) {
        answer = true;
      } else if (upper == 'N' || upper == 'F' || upper == '0' || upper == field.yes_no_[1]) {
        answer = false;
      } else if (ch == ' ') {
        answer = !yes;
      } else {
        return ui_.Bell();
      }
      field.text_ = std::string(1, field.yes_no_[answer ? 0 : 1]);
      Changed();
      // Stored at once, so the owner's value follows the key without waiting for the field to be
      // left.
      StoreCurrent();
      return;
    }
    default: break;
  }
  // The first key typed into a field that was just entered, with the cursor at its start, replaces what it
  // held: a fast typist corrects a pre-filled exchange by typing it.
  if (fresh_ && (IsNumeric(field.kind_) || (field.kind_ == FieldKind::Text && position_ == 0))) {
    field.text_ = field.Blank();
    position_ = 0;
    while (position_ < field.text_.size() && !field.Editable(position_)) ++position_;
  }
  const size_t width = field.text_.size();
  // In a full field the cursor stands past the last place; further keys ring the bell and do not
  // run on into the next field.
  if (position_ >= width || !field.Accepts(position_, ch)) return ui_.Bell();
  ch = field.Shaped(position_, ch);
  // Dates and times overwrite even in insert mode, as an insertion would push their separators
  // along.
  const bool shifts = insert_ && (field.kind_ == FieldKind::Text || field.kind_ == FieldKind::Number);
  if (shifts) {
    // Room has to be free at the right edge, so an insertion loses no character and the width
    // stays the same: X at place 1 turns "AB  " into "AXB ", while "ABCD" refuses it.
    if (field.text_.back() != ' ') return ui_.Bell();
    field.text_.insert(position_, 1, ch);
    field.text_.pop_back();
  } else {
    field.text_[position_] = ch;
  }
  // Steps over separators: in "yy/mm/dd" the cursor goes from place 1 to place 3.
  ++position_;
  while (position_ < width && !field.Editable(position_)) ++position_;
  Changed();
}

// A choice changes the owner's value in the call itself, so dirty_ is not set. Yes/no turns over
// for either direction, and the other kinds ignore it.
void Form::Step(int direction) {
  Field& field = *Current();
  if (field.kind_ == FieldKind::Choice) {
    field.text_ = Fit(field.step_(direction), field.picture_.size());
    fresh_ = false;
    DrawField(field);
    ShowCursor();
  } else if (field.kind_ == FieldKind::YesNo) {
    Type(' ');
  }
}

// Cases that break end in clearing fresh_, so that after moving the cursor the next key edits the
// text and does not replace it. Cases that return leave the flags and the cursor to the method
// they call.
void Form::Edit(EditCommand command) {
  Field& field = *Current();
  std::string& text = field.text_;
  const bool typed = field.kind_ == FieldKind::Text || field.kind_ == FieldKind::Number;
  const auto editable = [&](size_t i) { return i < text.size() && field.Editable(i); };
  // Typed fields close up behind a deleted character; the others keep their layout and show a blank.
  const auto erase = [&](size_t i) {
    if (typed) {
      text.erase(i, 1);
      text.push_back(' ');
    } else {
      text[i] = ' ';
    }
    Changed();
  };
  switch (command) {
    // Looks for the nearest typeable place to the left, so in "yy/mm/dd" it goes from 3 to 1. With
    // none left it goes to the end of the previous field.
    case EditCommand::Left: {
      size_t at = position_;
      while (at > 0 && !editable(at - 1)) --at;
      if (at == 0) return Move(NextEditable(current_, -1), true);
      position_ = at - 1;
      break;
    }
    case EditCommand::Right: {
      if (position_ + 1 >= text.size()) return Move(NextEditable(current_, 1));
      ++position_;
      while (position_ < text.size() && !editable(position_)) ++position_;
      break;
    }
    case EditCommand::Home: position_ = 0; break;
    case EditCommand::End: position_ = std::min(TextEnd(), text.empty() ? 0 : text.size() - 1); break;
    // Crosses the blanks before the cursor and then the word: in "AB CD" it goes from 5 to 3.
    case EditCommand::WordLeft:
      while (position_ > 0 && text[position_ - 1] == ' ') --position_;
      while (position_ > 0 && text[position_ - 1] != ' ') --position_;
      break;
    case EditCommand::WordRight:
      while (position_ < TextEnd() && text[position_] != ' ') ++position_;
      while (position_ < TextEnd() && text[position_] == ' ') ++position_;
      break;
    // Takes the nearest typeable place to the left, past separators. Unlike Left, it stays in the
    // field at its start.
    case EditCommand::Backspace: {
      size_t at = position_;
      while (at > 0 && !editable(at - 1)) --at;
      if (at == 0) return;
      position_ = at - 1;
      return erase(position_);
    }
    case EditCommand::Delete:
      if (editable(position_)) erase(position_);
      return;
    case EditCommand::DeleteToEnd:
      for (size_t i = position_; i < text.size(); ++i) {
        if (editable(i)) text[i] = ' ';
      }
      Changed();
      return;
    case EditCommand::DeleteAll:
      text = field.Blank();
      position_ = 0;
      while (position_ < text.size() && !editable(position_)) ++position_;
      Changed();
      return;
    // Takes the rest of the word with the blanks behind it and puts as many blanks at the end,
    // which keeps the width: "AB CD EF" at 3 becomes "AB EF   ".
    case EditCommand::DeleteWord: {
      if (!typed) return;
      size_t end = position_;
      while (end < text.size() && text[end] != ' ') ++end;
      while (end < text.size() && text[end] == ' ') ++end;
      text.erase(position_, end - position_);
      text.append(end - position_, ' ');
      Changed();
      return;
    }
    case EditCommand::Restore:
      text = entered_text_;
      fresh_ = true;
      dirty_ = false;
      DrawField(field);
      break;
    case EditCommand::ToggleInsert: insert_ = !insert_; break;
    case EditCommand::Up: return Move(Nearest(-1));
    case EditCommand::Down: return Move(Nearest(1));
    case EditCommand::NextField: return Move(NextEditable(current_, 1));
    case EditCommand::PreviousField: return Move(NextEditable(current_, -1));
    case EditCommand::FirstField: return Move(NextEditable(-1, 1));
    // Going back from 0 wraps round, so the last field is tried first.
    case EditCommand::LastField: return Move(NextEditable(0, -1));
    case EditCommand::NextChoice: return Step(1);
    case EditCommand::PreviousChoice: return Step(-1);
    default: return;
  }
  fresh_ = false;
  ShowCursor();
}

int Form::Run() {
  // Between two runs the current field may have become protected or hidden. Starting from the last
  // field makes the search begin at field 0.
  if (current_ < 0 || current_ >= FieldCount() || fields_[static_cast<size_t>(current_)]->Protected())
    current_ = NextEditable(FieldCount() - 1, 1);
  Redraw();
  // A form without an enterable field still runs: it takes owner commands, Accept and Quit.
  if (current_ >= 0) Enter(current_, 0);
  for (;;) {
    const KeyEvent event = key_hook_();
    const EditCommand command = keys_.CommandOf(event.key);
    const int number = static_cast<int>(command);
    if (IsClick(event.key)) {
      clicked_at_ = event.at;
      const int clicked = FieldAt(event.at);
      // A click on an enterable field moves the cursor even when the table binds that click to an
      // owner command; elsewhere such a command ends the run.
      if (clicked >= 0 && !fields_[static_cast<size_t>(clicked)]->Protected()) {
        if (clicked != current_) {
          if (!Leave()) continue;
          Enter(clicked, 0);
        }
        const int start = window_.ToScreen(Current()->row_, Current()->column_).column;
        // The click's distance from the field's left edge is added to the scroll offset, no
        // further than the end of the text: offset 5, start column 10 and a click in column 12
        // give place 7.
        position_ = std::min(Current()->offset_ + static_cast<size_t>(event.at.column - start), TextEnd());
        fresh_ = false;
        ShowCursor();
        continue;
      }
      if (IsOwnerCommand(number)) {
        StoreCurrent();
        return number;
      }
      continue;
    }
    if (IsOwnerCommand(number)) {
      // The exit hook is not asked and a refusal does not hold the operator back: the command is
      // returned, and the value stays as it was.
      StoreCurrent();
      return number;
    }
    if (command == EditCommand::Accept) {
      // Accept goes through Leave, so a refused text or an exit hook keeps the form open.
      if (Leave()) return number;
      continue;
    }
    // What was typed in the current field and not stored is dropped, but values stored earlier in
    // the run stay changed.
    if (command == EditCommand::Quit) return number;
    if (current_ < 0) continue;
    if (command == EditCommand::None) {
      const char ch = CharOf(event.key);
      if (ch != 0 && !IsControl(ch)) Type(ch);
      continue;
    }
    Edit(command);
  }
}

}  // namespace zebu
