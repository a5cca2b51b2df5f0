// Entry forms: fields laid out in a window, typed into and moved between, each bound to a value of its owner.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/dates.h"
#include "tui/keyhook.h"
#include "tui/keytable.h"
#include "tui/window.h"

namespace zebu {

enum class FieldKind { Text, Number, Date, Time, Choice, YesNo };

// Steps a choice by +1 or -1, or not at all for 0, and gives the text of the value it then has.
using ChoiceStep = std::function<std::string(int direction)>;

// A choice among names that wraps round at both ends.
ChoiceStep ChoiceOf(int& value, std::vector<std::string> names);

class Form;

class Field {
 public:
  // Options, which can be chained: form.AddNumber(5, 17, "99", rst, 11, 59).RightJustified();
  // A protected field is shown but never entered.
  Field& Protect(bool on = true) {
    protected_ = on;
    return *this;
  }
  // While `hidden` holds, the field shows blanks and is never entered: a row of a table with nothing in it.
  Field& HiddenWhen(std::function<bool()> hidden) {
    hidden_ = std::move(hidden);
    return *this;
  }
  // Called when the operator leaves the field, after its value was stored. It may change the field (SetText)
  // or any value of the form, which is then shown again; false keeps the operator in the field.
  Field& OnExit(std::function<bool(Field&)> hook) {
    exit_hook_ = std::move(hook);
    return *this;
  }
  // For numbers: shown against the right edge, and filled with zeros there.
  Field& RightJustified();
  Field& ZeroPadded();
  // For texts: the cursor goes after the text when the field is entered, rather than to its start.
  Field& CursorAtEnd() {
    cursor_at_end_ = true;
    return *this;
  }
  // Shows only `columns` characters of a longer picture, and scrolls along as the cursor moves.
  Field& Shown(int columns);
  // For dates: the last one accepted.
  Field& Latest(DayNumber day) {
    latest_ = day;
    return *this;
  }

  int Number() const { return number_; }
  FieldKind Kind() const { return kind_; }
  // Row and column in the window's inside.
  int Row() const { return row_; }
  int Column() const { return column_; }
  int Width() const { return static_cast<int>(text_.size()); }
  // The columns that it takes on the screen.
  int ShownWidth() const { return shown_ > 0 ? std::min(shown_, Width()) : Width(); }
  bool Protected() const { return protected_ || Hidden(); }
  bool Hidden() const { return hidden_ && hidden_(); }

  // The text as it stands in the field now, blanks at the end included.
  const std::string& Text() const { return text_; }
  // Puts a text in the field and stores it in the value; false when the value does not take it.
  bool SetText(std::string_view text);

 private:
  friend class Form;

  bool Editable(size_t position) const { return editable_[position]; }
  bool Accepts(size_t position, char ch) const;
  char Shaped(size_t position, char ch) const;
  void Load();
  bool Store();
  std::string Blank() const;
  Field& Relaid();

  Form* form_ = nullptr;
  int number_ = 0;
  FieldKind kind_ = FieldKind::Text;
  int row_ = 1;
  int column_ = 1;
  std::string picture_;
  std::string text_;
  std::vector<bool> editable_;
  std::function<std::string()> load_;
  std::function<bool(std::string_view)> store_;
  ChoiceStep step_;
  std::function<bool(Field&)> exit_hook_;
  bool protected_ = false;
  std::function<bool()> hidden_;
  bool right_justified_ = false;
  bool zero_padded_ = false;
  bool cursor_at_end_ = false;
  int shown_ = 0;
  size_t offset_ = 0;  // of the first character shown
  int64_t min_ = 0;
  int64_t max_ = 0;
  DayNumber latest_ = kNoDate;
  std::string yes_no_ = "YN";
};

struct FormColours {
  Attr prompt;
  Attr field;
  Attr control;  // control characters in fields
};

// A form in a window that its owner keeps open:
//   Form form(ui, window, key_table, WaitForKeys(ui));
//   form.AddPrompt(6, 4, "Call:");
//   form.AddText(6, 10, "!!!!!!!!!!!!", call);
//   if (form.Run() == kAccept) ...
// Run returns on Ctrl-Enter (kAccept), on Esc (kQuit), and on any key that the table binds to a command of
// the owner (33 to 132), after storing what was typed so far.
class Form {
 public:
  static constexpr int kAccept = static_cast<int>(EditCommand::Accept);
  static constexpr int kQuit = static_cast<int>(EditCommand::Quit);

  Form(Ui& ui, Window& window, KeyTable& keys, KeyHook key_hook);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void SetKeyHook(KeyHook key_hook) { key_hook_ = std::move(key_hook); }
  void SetColours(FormColours colours) { colours_ = colours; }
  FormColours Colours() const { return colours_; }

  // In the prompt colour, or in `attr` when one is given.
  void AddPrompt(int row, int column, std::string text, std::optional<Attr> attr = std::nullopt);
  // Pictures: X any character, ! any with letters in upper case, 9 a digit, # a digit, blank, sign or point.
  Field& AddText(int row, int column, std::string picture, std::string& value);
  Field& AddText(int row, int column, std::string picture, std::function<std::string()> get,
                 std::function<void(std::string)> set);
  // A whole number of the picture's width ("9999"), held within min..max.
  template <class Integer>
  Field& AddNumber(int row, int column, std::string picture, Integer& value, int64_t min, int64_t max) {
    return AddNumber(
        row, column, std::move(picture), [&value] { return static_cast<int64_t>(value); },
        [&value](int64_t number) { value = static_cast<Integer>(number); }, min, max);
  }
  Field& AddNumber(int row, int column, std::string picture, std::function<int64_t()> get,
                   std::function<void(int64_t)> set, int64_t min, int64_t max);
  // Pictures of dates.h: "yyyymmdd", "yymmdd", "yy/mm/dd". A blank date is kNoDate.
  Field& AddDate(int row, int column, std::string picture, DayNumber& value);
  // "hhmmss", "hh:mm", "hhmm". Without seconds in the picture, a time shown as it was keeps its seconds.
  Field& AddTime(int row, int column, std::string picture, TimeOfDay& value);
  Field& AddTime(int row, int column, std::string picture, std::function<TimeOfDay()> get,
                 std::function<void(TimeOfDay)> set);
  // Not typed but stepped: by the NextChoice and PreviousChoice keys, and by typing blank, "+" or "-".
  Field& AddChoice(int row, int column, int width, ChoiceStep step);
  // Shown as the first or the second of `letters`; Y, T and 1 say yes, N, F and 0 no, a blank turns it over.
  Field& AddYesNo(int row, int column, bool& value, std::string letters = "YN");

  Field& FieldNumber(int number) { return *fields_[static_cast<size_t>(number)]; }
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  // The field that covers a place on the screen, or -1.
  int FieldAt(Point at) const;

  // The field that the next Run starts in, or the next one after it that can be entered.
  void SetCurrentField(int number);
  int CurrentField() const { return current_; }

  // Shows every value afresh, except that of a field being typed. Safe to call from the key hook.
  void Redraw();

  // Edits until a command; gives its number.
  int Run();
  // Where the click was that ended the last Run.
  Point ClickedAt() const { return clicked_at_; }

 private:
  struct Prompt {
    int row, column;
    std::string text;
    std::optional<Attr> attr;
  };

  friend class Field;
  Field& Add(std::unique_ptr<Field> field);
  void DrawField(const Field& field);
  void Relay(Field& field);
  void ShowCursor();
  Field* Current() { return current_ >= 0 ? fields_[static_cast<size_t>(current_)].get() : nullptr; }

  void Enter(int number, size_t position);
  bool Leave();
  bool StoreCurrent();
  void Move(int number, bool at_end = false);
  int NextEditable(int from, int step) const;
  int Nearest(int direction) const;

  void Type(char ch);
  void Edit(EditCommand command);
  void Step(int direction);
  void Changed();
  size_t TextEnd() const;

  Ui& ui_;
  Window& window_;
  KeyTable& keys_;
  KeyHook key_hook_;
  FormColours colours_;
  Attr window_text_attr_;
  std::vector<Prompt> prompts_;
  std::vector<std::unique_ptr<Field>> fields_;
  int current_ = -1;
  size_t position_ = 0;
  bool fresh_ = false;  // no key typed since the field was entered
  bool dirty_ = false;  // typed into, and not stored
  std::string entered_text_;
  bool insert_ = true;
  Point clicked_at_;
};

}  // namespace zebu
