/*
 * Runs a multiplier list from its table: IndexOf turns a received text into an item number,
 * MarkIfNew asks marks_ about that item and marks it, and SheetText writes the marks out as a
 * report. Item numbers start at kind_.first but the code, name and zone tables start at 0, so each
 * lookup subtracts first. A table may be shorter than the list: a missing name falls back to the
 * code, a missing code to the number and a missing zone to 0.
 */
#include "contest/mults/multlist.h"

#include <optional>

#include <fmt/core.h>

#include "host/text.h"

namespace zebu {

// The kind is copied, yet its spans and views still point at the caller's tables, so those must
// outlive the list.
TMultList::TMultList(const MultListKind& kind) : kind_(kind), marks_(kind.first, kind.count) {}

int TMultList::IndexOf(std::string_view text) const {
  std::string key;
  switch (kind_.rule) {
    case IndexRule::WholeText: key = text; break;
    case IndexRule::FirstOne: key = text.substr(0, 1); break;
    case IndexRule::FirstTwo: key = Trim(text.substr(0, 2)); break;
    case IndexRule::FirstThree: key = Trim(text.substr(0, 3)); break;
    // Trims before it cuts, the other way round from FirstThree: " ONT" gives "ONT" here and "ON"
    // there.
    case IndexRule::TrimmedThree: key = Cut(Trim(text), 3); break;
    case IndexRule::Number: {
      auto number = ParseDecimal(text);
      return number && Holds(static_cast<int>(*number)) ? static_cast<int>(*number) : kind_.unknown_item;
    }
  }
  if (key.empty()) return kind_.unknown_item;
  const auto item_of = [this](std::string_view wanted) -> std::optional<int> {
    for (size_t i = 0; i < kind_.codes.size(); ++i) {
      std::string_view code = kind_.codes[i];
      if (kind_.rule == IndexRule::TrimmedThree ? Trim(code) == wanted : code == wanted) {
        return kind_.first + static_cast<int>(i);
      }
    }
    return std::nullopt;
  };
  // A code wins over a spelling of the same text. A spelling whose own code is empty or not in the
  // list is passed over, and the search goes on.
  if (const std::optional<int> item = item_of(key)) return *item;
  for (const Spelling& spelling : kind_.spellings) {
    if (spelling.text != key || spelling.code.empty()) continue;
    if (const std::optional<int> item = item_of(spelling.code)) return *item;
  }
  return kind_.unknown_item;
}

bool TMultList::MarkIfNew(std::string_view text, BandSlot band) { return MarkIfNew(IndexOf(text), band); }

bool TMultList::MarkIfNew(int item, BandSlot band) {
  if (!Holds(item)) return kind_.outside_new;
  // Must be asked before Mark, or nothing would ever be new. With new_on_any, an item held on one
  // band is not new on a second, but the mark still goes to that second band.
  const bool is_new = !IsWorked(item, kind_.new_on_any ? BandSlot::Any() : band);
  Mark(item, band);
  return is_new;
}

std::string TMultList::Code(int item) const {
  if (!Holds(item)) return {};
  const auto index = static_cast<size_t>(item - kind_.first);
  if (index < kind_.codes.size()) return std::string(kind_.codes[index]);
  return std::to_string(item);
}

int TMultList::ZoneOfItem(int item) const {
  if (!Holds(item)) return 0;
  const auto index = static_cast<size_t>(item - kind_.first);
  return index < kind_.zones.size() ? kind_.zones[index] : 0;
}

std::string TMultList::Label(int item, LabelForm form) const {
  switch (form) {
    case LabelForm::CodeInFour: return PadRight(Code(item), 4);
    case LabelForm::Name: {
      const auto index = static_cast<size_t>(item - kind_.first);
      return index < kind_.names.size() ? std::string(kind_.names[index]) : Code(item);
    }
    case LabelForm::TwoDigits: return PadLeft(std::to_string(item), 2, '0');
    case LabelForm::Number: return std::to_string(item);
  }
  return {};
}

std::string TMultList::SheetText(std::string_view own_call, const TMultList* beside) const {
  std::string title = fmt::format("{}{}", kind_.title, own_call);
  if (kind_.page_one) title = PadRight(title, 70) + "Page 1";
  std::string text = title + "\r\n\r\n";
  for (int row = 0; row < kind_.report_rows; ++row) {
    for (const ReportColumn& column : kind_.columns) {
      const TMultList* list = column.beside ? beside : this;
      if (list == nullptr) continue;
      // With First() 1 and offset 10, row 2 shows item 13. A column whose list has ended writes
      // nothing, not even its before and after texts.
      const int item = list->First() + column.offset + row;
      if (!list->Holds(item)) continue;
      text += fmt::format("{}{} |{}|{}", column.before, list->Label(item, column.label),
                          list->BandMarks(item), column.after);
    }
    text += "\r\n";
  }
  text += kind_.report_end;
  return text;
}

bool TMultList::PrintSheet(Files& files, Notices& notices, std::string_view file_name,
                           std::string_view own_call, const TMultList* beside) const {
  notices.ShowMessage(fmt::format("Preparing: {}", file_name));
  return notices.Attempt([&] { files.Replace(file_name, SheetText(own_call, beside)); });
}

}  // namespace zebu
