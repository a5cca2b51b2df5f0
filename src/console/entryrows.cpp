/*
 * Builds five rows of form fields from the column layout that the contest supplies, each field
 * reading and writing its record in rows_. For rows 1 to 4, saved_ holds the contact as last taken
 * from the log, and a row that differs from it is a correction waiting to be stored. EditCheck
 * finds those differences and passes them to the contest, while the push, load and reload methods
 * refill the rows. SetLogged sets row and saved copy together, which is what marks a row as having
 * nothing to store.
 */
#include "console/entryrows.h"

#include <algorithm>
#include <functional>
#include <map>

#include "core/currentband.h"
#include "host/text.h"

namespace zebu {
namespace {

// A field without a case of its own falls to Country, and LengthOf falls to the prefix length to
// match. A text field added to one switch needs a case in the other.
std::string& TextOf(TQsoRecord& qso, QsoField field) {
  switch (field) {
    case QsoField::Call: return qso.Call;
    case QsoField::RecdQth: return qso.RecdQth;
    case QsoField::Comments: return qso.Comments;
    default: return qso.Country;
  }
}

size_t LengthOf(QsoField field) {
  switch (field) {
    case QsoField::Call: return kCallLength;
    case QsoField::RecdQth: return kQthLength;
    case QsoField::Comments: return kCommentsLength;
    default: return kPrefixLength;
  }
}

int64_t NumberOf(const TQsoRecord& qso, QsoField field) {
  switch (field) {
    case QsoField::RecdRs: return qso.RecdRs;
    case QsoField::RecdZone: return qso.RecdZone;
    case QsoField::RecdSerial: return qso.RecdSerial;
    case QsoField::RecdExtra: return qso.RecdExtra;
    case QsoField::SentRs: return qso.SentRs;
    case QsoField::SentSerial: return qso.SentSerial;
    case QsoField::Points: return qso.Points;
    default: return 0;
  }
}

// The casts narrow without a check, so the least and most of the contest's layout must fit the
// member: 300 given to RecdRs would be kept as 44. A field that is not a number is left alone,
// just as NumberOf reads it as 0.
void SetNumber(TQsoRecord& qso, QsoField field, int64_t value) {
  switch (field) {
    case QsoField::RecdRs: qso.RecdRs = static_cast<uint8_t>(value); break;
    case QsoField::RecdZone: qso.RecdZone = static_cast<uint8_t>(value); break;
    case QsoField::RecdSerial: qso.RecdSerial = static_cast<uint16_t>(value); break;
    case QsoField::RecdExtra: qso.RecdExtra = static_cast<int32_t>(value); break;
    case QsoField::SentRs: qso.SentRs = static_cast<uint8_t>(value); break;
    case QsoField::SentSerial: qso.SentSerial = static_cast<uint16_t>(value); break;
    case QsoField::Points: qso.Points = static_cast<uint8_t>(value); break;
    default: break;
  }
}

// A time field is the contact's time, the time sent, or a received time kept in seconds.
TimeOfDay TimeOf(const TQsoRecord& qso, QsoField field) {
  switch (field) {
    case QsoField::SentTime: return qso.SentTime;
    case QsoField::RecdExtra: return TimeOfDay(qso.RecdExtra);
    // Taken from the contact's moment and not from the stored Time, which can pass 86400 s: 90000
    // s reads as 01:00.
    default: return qso.When().time;
  }
}

void SetTime(TQsoRecord& qso, QsoField field, TimeOfDay time) {
  switch (field) {
    case QsoField::SentTime: qso.SentTime = time; break;
    case QsoField::RecdExtra: qso.RecdExtra = static_cast<int32_t>(time.count()); break;
    default: qso.SetTimeOfDay(time); break;
  }
}

}  // namespace

TRecentQsos::TRecentQsos(Ui& ui, Window& area, KeyTable& keys, TContest& contest,
                         const TSettingsFile& settings, Hooks hooks)
    : ui_(ui),
      contest_(contest),
      settings_(settings),
      hooks_(std::move(hooks)),
      form_(ui, area, keys, WaitForKeys(ui)) {
  form_.SetColours({ui.Colours().prompt, ui.Colours().field, ui.Colours().control});
  const EntryLayout layout = contest_.EntryLines();
  // AddRowFields adds one field for each layout entry, in the same order for every row, and
  // CurrentRow relies on that.
  fields_per_row_ = static_cast<int>(layout.fields.size());
  const Palette& colours = ui.Colours();
  form_.AddPrompt(1, 1, std::string(layout.header),
                  layout.header_in_third_colour ? colours.third : colours.header);
  for (int row = 0; row < kRows; ++row) AddRowFields(row);
  ClearRow0();
  for (int row = 1; row < kRows; ++row) rows_[static_cast<size_t>(row)].Band = Band::M20;
}

void TRecentQsos::AddRowFields(int row) {
  // The fields keep references to this record, so rows are changed by assignment and the whole
  // object must stay where it was built.
  TQsoRecord& qso = rows_[static_cast<size_t>(row)];
  // The header stands in screen row 1, which puts row 0 in screen row 2.
  const int screen_row = row + 2;
  for (const EntryField& entry : contest_.EntryLines().fields) {
    const std::string picture(entry.picture);
    Field* field = nullptr;
    switch (entry.kind) {
      case EntryKind::Choice:
        field =
            &form_.AddChoice(screen_row, entry.column, static_cast<int>(picture.size()), [&qso](int step) {
              // Adding 5 before the remainder keeps a backward step from the first band positive:
              // (0 - 1 + 5) % 5 is 4, the last band.
              const int band = (static_cast<int>(qso.Band) + step + 5) % 5;
              qso.Band = static_cast<Band>(band);
              return std::string(kBandNames[qso.Band]);
            });
        break;
      case EntryKind::Time:
        // The layout entry is captured by copy, as these functions are called long after the loop
        // variable is gone; the record is captured by reference so that they see its current
        // contents.
        field = &form_.AddTime(
            screen_row, entry.column, picture, [&qso, entry] { return TimeOf(qso, entry.field); },
            [&qso, entry](TimeOfDay time) { SetTime(qso, entry.field, time); });
        break;
      case EntryKind::Number:
      case EntryKind::ZeroPadded:
        field = &form_.AddNumber(
            screen_row, entry.column, picture, [&qso, entry] { return NumberOf(qso, entry.field); },
            [&qso, entry](int64_t value) { SetNumber(qso, entry.field, value); }, entry.least, entry.most);
        if (entry.kind == EntryKind::ZeroPadded) field->ZeroPadded();
        break;
      case EntryKind::YesNo: field = &form_.AddYesNo(screen_row, entry.column, qso.Dupe); break;
      case EntryKind::Protected:
        // The text is worked out by the contest from the row's record whenever the field asks for
        // it, and the empty setter stores nothing back.
        field = &form_.AddText(
            screen_row, entry.column, picture, [this, &qso] { return contest_.MultFlagText(qso); },
            [](const std::string&) {});
        field->Protect();
        break;
      case EntryKind::Text:
        field = &form_.AddText(
            screen_row, entry.column, picture, [&qso, entry] { return TextOf(qso, entry.field); },
            [&qso, entry](const std::string& text) {
              // Trailing blanks have to go, or the row would differ from the logged text and count
              // as a correction.
              TextOf(qso, entry.field) = Cut(TrimTrailingBlanks(text), LengthOf(entry.field));
            });
        break;
    }
    if (row != 0) {
      // A row with no contact behind it shows nothing. The hooks further down belong to row 0
      // alone.
      field->HiddenWhen([this, row] { return !saved_[static_cast<size_t>(row)].has_value(); });
      continue;
    }
    if (entry.field == QsoField::Call && hooks_.call_exit) {
      field->OnExit([this](Field& exited) { return hooks_.call_exit(exited); });
    } else if (entry.field == QsoField::RecdQth && hooks_.exchange_exit) {
      field->OnExit([this](Field& exited) {
        hooks_.exchange_exit(exited);
        // The exchange hook has no say in the matter: the cursor may always leave.
        return true;
      });
    }
  }
}

void TRecentQsos::ClearRow0() {
  TQsoRecord& row0 = rows_[0];
  // The old contents are copied first because the reset wipes the mode and the sent values that
  // carry over to the next contact.
  const TQsoRecord before = row0;
  row0 = TQsoRecord{};
  row0.Contest = contest_.Number();
  row0.Mode = before.Mode;
  row0.SentRs = before.SentRs;
  row0.SentQth = before.SentQth;
  row0.SentZone = before.SentZone;
  // A setting that names no known band leaves the band as it was; a missing one counts as 20
  // metres.
  row0.Band = BandOfMeters(settings_.GetWord("Band", "CURRENT", 20)).value_or(before.Band);
}

int TRecentQsos::CurrentRow() const {
  if (fields_per_row_ == 0) return 0;
  // A negative current field counts as the first. With 8 fields to a row, field 17 gives 17 / 8 =
  // 2, the second logged contact.
  return std::max(form_.CurrentField(), 0) / fields_per_row_;
}

void TRecentQsos::SetLogged(int row, const StoredQso& stored) {
  rows_[static_cast<size_t>(row)] = stored.qso;
  saved_[static_cast<size_t>(row)] = stored;
}

// Works from the bottom up, since the other direction would copy row 1 into every row. Row 1 still
// holds its old contact afterwards, so the caller must fill it next.
void TRecentQsos::Shift() {
  for (int row = kRows - 1; row > 1; --row) {
    rows_[static_cast<size_t>(row)] = rows_[static_cast<size_t>(row - 1)];
    saved_[static_cast<size_t>(row)] = saved_[static_cast<size_t>(row - 1)];
  }
}

void TRecentQsos::LoadLast() {
  const std::vector<StoredQso> contacts = contest_.LatestContacts(static_cast<size_t>(kRows - 1));
  for (int row = 1; row < kRows; ++row) {
    const auto back = static_cast<size_t>(row);
    if (back <= contacts.size()) {
      // The contacts come oldest first: of two, row 1 takes index 1 and row 2 takes index 0, and
      // rows 3 and 4 are emptied and so hidden.
      SetLogged(row, contacts[contacts.size() - back]);
    } else {
      rows_[back] = TQsoRecord{};
      saved_[back].reset();
    }
  }
  form_.Redraw();
}

void TRecentQsos::PushLogged(const StoredQso& stored) {
  // Corrections are stored before the shift, which drops the contact in row 4.
  EditCheck();
  Shift();
  SetLogged(1, stored);
  ClearRow0();
  form_.Redraw();
}

void TRecentQsos::PushFromNetwork(const StoredQso& stored) {
  Shift();
  SetLogged(1, stored);
  form_.Redraw();
}

void TRecentQsos::ReloadKeepingCorrections() {
  constexpr auto kCount = static_cast<size_t>(kRows);
  // Keyed by record number, because the rows are about to be dealt out again and a contact may
  // land in a different one.
  std::map<RecordNumber, TQsoRecord> corrections;
  for (size_t row = 1; row < kCount; ++row) {
    if (saved_[row] && rows_[row] != saved_[row]->qso) corrections[saved_[row]->number] = rows_[row];
  }
  // The contacts that have a correction waiting, and the newest others; newest first, in the log's order.
  const std::vector<StoredQso> contacts = contest_.Contacts();
  std::vector<size_t> shown;
  for (size_t i = 0; i < contacts.size(); ++i) {
    if (corrections.contains(contacts[i].number)) shown.push_back(i);
  }
  // With ten contacts and a correction waiting for index 5, shown starts as 5 and takes 9, 8 and
  // 7; sorted, the rows read 9, 8, 7, 5. A correction whose contact has left the log finds no
  // index and is dropped.
  for (size_t i = contacts.size(); i-- > 0 && shown.size() < kCount - 1;) {
    if (!corrections.contains(contacts[i].number)) shown.push_back(i);
  }
  std::ranges::sort(shown, std::greater<>());
  for (size_t row = 1; row < kCount; ++row) {
    if (row > shown.size()) {
      rows_[row] = TQsoRecord{};
      saved_[row].reset();
      continue;
    }
    const StoredQso& stored = contacts[shown[row - 1]];
    SetLogged(static_cast<int>(row), stored);
    // Laid over the row after SetLogged, so that saved_ has the log's present copy and EditCheck
    // still sees a difference to store.
    if (const auto correction = corrections.find(stored.number); correction != corrections.end())
      rows_[row] = correction->second;
  }
  form_.Redraw();
}

void TRecentQsos::EditCheck() {
  bool changed = false;
  for (int row = 1; row < kRows; ++row) {
    const std::optional<StoredQso>& saved = saved_[static_cast<size_t>(row)];
    if (!saved || rows_[static_cast<size_t>(row)] == saved->qso) continue;
    // The row was loaded from the contact that is in the log now, which another edit may have changed.
    const std::optional<StoredQso> current = contest_.ContactAt(saved->number);
    // The contact has gone from the log, so there is nothing to correct.
    if (!current) continue;
    SetLogged(row, contest_.EditQso(*current, rows_[static_cast<size_t>(row)]));
    changed = true;
  }
  if (!changed) return;
  // Re-deriving may have changed the other rows' dupes and marks too.
  for (int row = 1; row < kRows; ++row) {
    const std::optional<StoredQso>& saved = saved_[static_cast<size_t>(row)];
    if (!saved) continue;
    if (const std::optional<StoredQso> current = contest_.ContactAt(saved->number)) SetLogged(row, *current);
  }
  form_.Redraw();
}

}  // namespace zebu
