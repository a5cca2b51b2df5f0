// The multiplier lists: continents, oblasts, provinces, zones, states, years and sections. Each is a fixed
// set of items with six worked marks (five bands and any band), a rule that turns a received text into an
// item, and a sheet report. What differs between the lists is the table that describes each one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "contest/mults/workedmarks.h"
#include "core/notices.h"
#include "host/files.h"
#include "tui/geometry.h"

namespace zebu {

// How a received text finds its item.
enum class IndexRule : uint8_t {
  WholeText,     // the text as it stands equals a code
  FirstOne,      // its first character does
  FirstTwo,      // its first two characters, trimmed of blanks and control characters, do
  FirstThree,    // its first three, likewise
  TrimmedThree,  // the trimmed text, cut to three characters, equals a trimmed code
  Number,        // the text is the item's number
};

// How a report writes an item in front of its marks.
enum class LabelForm : uint8_t { CodeInFour, Name, TwoDigits, Number };

class TMultList;

// One column of a sheet report: row r (0 ..) shows item First() + offset + r of its list, while it has one.
struct ReportColumn {
  bool beside = false;  // from the list given beside this one, not this one
  int offset = 0;
  LabelForm label = LabelForm::CodeInFour;
  std::string_view before;  // in front of the label
  std::string_view after;   // behind the closing "|"
};

// A run of items in the check-sheet window: `count` items from item First() + offset, one to a row down from
// window row `row` at window column `column`.
struct SheetBlock {
  bool beside = false;  // of the list shown beside this one
  int offset = 0;
  int count = 0;
  int row = 2;
  int column = 2;
};

// The check-sheet window. Its items stand down `columns` columns of `rows`, 13 apart from window column 2
// and from window row 2, or where `blocks` put them. The prompt stands on the bottom line of the frame.
struct SheetWindowKind {
  std::string_view title;  // empty for a list without a window
  Rect bounds;             // on the screen, the frame included
  int columns = 0;
  int rows = 0;
  std::span<const SheetBlock> blocks;
};

// Another text that a station sends for an item: `text` (as the rule cuts it) stands for the item of `code`.
// An empty code is no item of the list.
struct Spelling {
  std::string_view text;
  std::string_view code;
};

struct MultListKind {
  std::string_view name;  // for the operator: "Oblast"
  int first = 1;
  int count = 0;  // items first .. first + count - 1
  std::span<const std::string_view> codes;
  std::span<const std::string_view> names;  // for lists whose report names the items
  std::span<const uint8_t> zones;           // the CQ zone of each item, where the list knows them
  std::span<const Spelling> spellings;      // texts beside the codes that name an item
  IndexRule rule = IndexRule::WholeText;
  int unknown_item = 0;      // what a text that is no code gives: 0 for none, or an item of its own
  bool new_on_any = false;   // MarkIfNew asks whether the item is new in the contest, not on the band
  bool outside_new = false;  // an item outside the list counts as new (and marks nothing)
  // The sheet report <log>.<extension>.
  std::string_view extension;
  std::string_view title;  // followed by the own call
  bool page_one = false;   // the title padded to 70 and "Page 1"
  int report_rows = 0;
  std::span<const ReportColumn> columns;
  std::string_view report_end = "\f";
  SheetWindowKind sheet;
};

class TMultList {
 public:
  explicit TMultList(const MultListKind& kind);
  // A list is also held by the owner of one of its members, as the word capture holds the province list.
  virtual ~TMultList() = default;

  const MultListKind& Kind() const { return kind_; }
  int First() const { return marks_.First(); }
  bool Holds(int item) const { return marks_.Holds(item); }

  // Each contact that marks an item holds it on its band until the contact takes its mark back, so every
  // Mark and every marking MarkIfNew of a contact needs one Unmark when that contact is edited or deleted.
  bool IsWorked(int item, BandSlot band) const { return marks_.IsWorked(item, band); }
  void Mark(int item, BandSlot band) { marks_.Mark(item, band); }
  void Unmark(int item, BandSlot band) { marks_.Unmark(item, band); }
  int Holders(int item, BandSlot band) const { return marks_.Holders(item, band); }
  int64_t Count(BandSlot band) const { return marks_.Count(band); }
  std::string BandMarks(int item) const { return marks_.BandMarks(item); }
  void Clear() { marks_.Clear(); }

  // The item of a received text, by its code or another of its spellings, or the list's unknown item (0 =
  // none).
  int IndexOf(std::string_view text) const;
  // Whether the text's item is new on the band (or in the contest, for the continents); the item is marked
  // in any case.
  bool MarkIfNew(std::string_view text, BandSlot band);
  bool MarkIfNew(int item, BandSlot band);

  // The code of an item, empty outside the list.
  std::string Code(int item) const;
  // The CQ zone of an item, 0 where none is known.
  int ZoneOfItem(int item) const;

  // The text of the sheet report. `beside` is the list whose items stand in the report's second table.
  std::string SheetText(std::string_view own_call, const TMultList* beside = nullptr) const;
  // Writes the sheet report under the name given, which should have the kind's extension. False when the
  // file could not be written; the operator has been told.
  bool PrintSheet(Files& files, Notices& notices, std::string_view file_name, std::string_view own_call,
                  const TMultList* beside = nullptr) const;

 private:
  std::string Label(int item, LabelForm form) const;

  MultListKind kind_;
  WorkedMarks marks_;
};

}  // namespace zebu
