/*
 * Two copies of one contact drive everything here: shown_ is what the log holds, and edit_rec_ is
 * the record the form's fields write to. Show sets both together, Changed compares them, and
 * Commit sends a difference to the contest and shows what comes back. Run ties the fields to
 * edit_rec_ once, then turns each command from the form into a search, a step, a deletion or an
 * exit. Whatever replaces the shown contact must call Commit first if the typed change is to be
 * kept.
 */
#include "console/editqso.h"

#include <array>

#include "console/commands.h"
#include "host/text.h"
#include "tui/lineeditor.h"

namespace zebu {
namespace {

// Stepped among the names of an enumeration's values, wrapping at both ends.
template <class Enum, size_t N>
ChoiceStep EnumChoice(Enum& value, const std::array<std::string_view, N>& names) {
  // The step holds references, so both the value and the table of names must outlive the form that
  // calls it.
  return [&value, &names](int direction) {
    const int count = static_cast<int>(N);
    // The second addition of count handles C++'s negative remainders: from value 0 with direction
    // -1 over 5 names, -1 % 5 is -1, plus 5 is 4, the last name.
    const int index = ((static_cast<int>(value) + direction) % count + count) % count;
    value = static_cast<Enum>(index);
    return std::string(names[static_cast<size_t>(index)]);
  };
}

// The order must follow the values of Band, because EnumChoice uses the value itself as the index.
constexpr std::array<std::string_view, 5> kBandChoices = {"80", "40", "20", "15", "10"};

constexpr int F(int n) {
  // The command values form two runs, one from F1 and one from F8, so F(7) is F1 + 6 and F(10) is
  // F8 + 2. Being constexpr, the result can serve as a case label.
  return n <= 7 ? static_cast<int>(Command::F1) + n - 1 : static_cast<int>(Command::F8) + n - 8;
}

}  // namespace

EditQsoScreen::EditQsoScreen(Ui& ui, KeyTable& keys, KeyHook key_hook, TContest& contest)
    : ui_(ui), keys_(keys), key_hook_(std::move(key_hook)), contest_(contest) {}

// The form shows the contact at its moment: a stored time of 86400 s or more is on the next day.
TQsoRecord EditQsoScreen::AsShown(const TQsoRecord& qso) {
  TQsoRecord shown = qso;
  const DateTime when = qso.When();
  shown.Date = when.date;
  shown.Time = when.time;
  return shown;
}

void EditQsoScreen::Show(const StoredQso& stored) {
  shown_ = stored;
  edit_rec_ = AsShown(stored.qso);
}

// A contact whose moment was not changed keeps its stored date and time, and with them its key.
TQsoRecord EditQsoScreen::Edited() const {
  TQsoRecord edited = edit_rec_;
  // Without this, a contact stored at 90000 s would come back from the form as 01:00 on the next
  // day, differ from the log, and be rewritten though nobody had touched it.
  if (Normalised({edited.Date, edited.Time}) == shown_->qso.When()) {
    edited.Date = shown_->qso.Date;
    edited.Time = shown_->qso.Time;
  }
  return edited;
}

std::optional<size_t> EditQsoScreen::IndexOfShown(const std::vector<StoredQso>& contacts) const {
  for (size_t i = 0; i < contacts.size(); ++i) {
    // Matched by record number, since the list is fetched afresh for each use and the fields may
    // have been edited.
    if (shown_ && contacts[i].number == shown_->number) return i;
  }
  return std::nullopt;
}

void EditQsoScreen::Commit() {
  // The test of shown_ must come first, because Changed dereferences it.
  if (!shown_ || !Changed()) return;
  Show(contest_.EditQso(*shown_, Edited()));
}

void EditQsoScreen::Step(int direction) {
  const std::vector<StoredQso> contacts = contest_.Contacts();
  const std::optional<size_t> index = IndexOfShown(contacts);
  if (!index) return;
  const auto next = static_cast<ptrdiff_t>(*index) + direction;
  // The sum is signed so that stepping back from index 0 gives -1 and fails the test, instead of
  // wrapping to a huge index. At either end the contact shown stays.
  if (next >= 0 && next < std::ssize(contacts)) Show(contacts[static_cast<size_t>(next)]);
}

BoxAnswer EditQsoScreen::Box(Rect place, std::string_view title,
                             std::initializer_list<std::string_view> lines) {
  Window box(ui_, place, {.title = std::string(title)});
  int row = 1;
  for (std::string_view line : lines) box.Write(row++, 2, line);
  // Waits for a single key, and the box lasts only until this function returns.
  const KeyWord key = key_hook_().key;
  if (SameKey(key, keys::Enter)) return BoxAnswer::Enter;
  return SameKey(key, keys::Esc) ? BoxAnswer::Esc : BoxAnswer::Other;
}

// A change made to the contact shown is kept before the walk moves on.
void EditQsoScreen::Search(bool from_first) {
  if (from_first) {
    Window prompt(ui_, {5, 5, 20, 7}, {.title = "Search"});
    const Palette& colours = ui_.Colours();
    const std::optional<std::string> text =
        ReadLine(ui_, prompt, key_hook_,
                 {.row = 1,
                  .column = 2,
                  .width = 12,
                  .text = search_text_,
                  .colours = {colours.prompt, colours.field, colours.control}});
    // Leaving the prompt gives up the search alone: the old search text and any change still in
    // the form stay as they were.
    if (!text) return;
    search_text_ = Upper(Trim(*text));
  }
  Commit();
  // Reached with empty text when F2 is pressed before any search, or when the prompt was cleared.
  // The change has been stored by then, but the walk does not move.
  if (search_text_.empty()) return;
  const std::vector<StoredQso> contacts = contest_.Contacts();
  size_t start = 0;
  if (!from_first) {
    const std::optional<size_t> index = IndexOfShown(contacts);
    // A search onwards starts behind the contact shown, at 5 when that is at index 4. If it is no
    // longer in the log, the start is past the end and nothing is found.
    start = index ? *index + 1 : contacts.size();
  }
  for (size_t i = start; i < contacts.size(); ++i) {
    if (Contains(contacts[i].qso.Call, search_text_)) {
      Show(contacts[i]);
      return;
    }
  }
  Box({5, 5, 40, 7}, "", {search_text_ + (from_first ? " - record not found!" : " - no more found!")});
  // The walk has gone to the end.
  if (!contacts.empty()) Show(contacts.back());
}

bool EditQsoScreen::Delete() {
  // The form's copy is tested, so a call blanked on the screen but not yet stored also stops the
  // deletion.
  if (Trim(edit_rec_.Call).empty()) {
    Box({5, 7, 40, 12}, "Delete Error!",
        {"This record has a blank callsign!", "It will be deleted automatically.",
         "If you wish, add a callsign, then", "you may delete this record."});
    return true;
  }
  if (Box({5, 7, 40, 9}, "Delete Record", {"Press Enter to delete this record"}) != BoxAnswer::Enter) {
    return true;
  }
  const std::vector<StoredQso> before = contest_.Contacts();
  // The position has to be taken before the deletion, as the contact cannot be found afterwards.
  const std::optional<size_t> index = IndexOfShown(before);
  contest_.DeleteQso(*shown_);
  const std::vector<StoredQso> after = contest_.Contacts();
  if (after.empty()) {
    // With no contact left to show, false ends the loop in Run, whose Esc case would otherwise
    // dereference the empty shown_.
    shown_.reset();
    return false;
  }
  // The contact before the deleted one, or the new first one.
  const size_t previous = index && *index > 0 ? *index - 1 : 0;
  // Deleting index 3 shows index 2 of the new list; deleting index 0 shows the new index 0. The
  // list is not empty here, so size() - 1 cannot wrap.
  Show(after[std::min(previous, after.size() - 1)]);
  return true;
}

void EditQsoScreen::Run() {
  const std::vector<StoredQso> contacts = contest_.Contacts();
  if (contacts.empty()) return;
  Show(contacts.back());

  const Palette& colours = ui_.Colours();
  Window win(ui_, {1, 1, 50, 23}, {.title = "Edit QSO Information"});
  win.Write(1, 3, "F1 Search         F7  Save & Scroll Back");
  win.Write(2, 3, "F2 Search Next    F8  Save & Scroll Forward");
  win.Write(3, 3, "F3 Save & Exit    F10 Delete Contact");
  win.Write(4, 3, "F4 Exit           Esc Cancel Change");
  win.DrawDivider(5);

  // This must be a named object: an unnamed one would be destroyed at the end of the statement,
  // before the form runs.
  const TemporaryBindings bindings(ui_, keys_,
                                   {{EditCommand::End, keys::End},
                                    {EditCommand::Home, keys::Home},
                                    {EditCommand::Quit, keys::Esc},
                                    {EditCommand::NextChoice, keys::GreyPlus},
                                    {EditCommand::NextChoice, keys::Space}});
  Form form(ui_, win, keys_, key_hook_);
  form.SetColours({colours.prompt, colours.field, colours.control});
  // Show assigns to this record and never replaces the object, so the fields stay tied to it from
  // contact to contact.
  TQsoRecord& rec = edit_rec_;
  const auto prompt = [&](int row, std::string text) { form.AddPrompt(row, 3, std::move(text)); };
  prompt(7, "Date");
  form.AddDate(7, 15, "yy/mm/dd", rec.Date).Latest(DayNumberOf(std::chrono::year{2078} / 12 / 31));
  prompt(8, "Time");
  form.AddTime(8, 15, "hh:mm", rec.Time);
  prompt(9, "Band");
  form.AddChoice(9, 15, 2, EnumChoice(rec.Band, kBandChoices));
  prompt(10, "Mode");
  form.AddChoice(10, 15, 6, EnumChoice(rec.Mode, kModeNames));
  prompt(11, "Callsign");
  form.AddText(11, 15, std::string(kCallLength, '!'), rec.Call);
  prompt(12, "Sent RS(T)");
  form.AddNumber(12, 15, "99", rec.SentRs, 11, 59);
  prompt(13, "QSO Number");
  form.AddNumber(13, 15, "9999", rec.SentSerial, 0, 9999);
  prompt(14, "Country");
  form.AddText(14, 15, std::string(kPrefixLength, '!'), rec.Country);
  prompt(15, "Recd RS(T)");
  form.AddNumber(15, 15, "99", rec.RecdRs, 11, 59);
  contest_.EditQsoFields(form, rec);

  for (bool staying = true; staying;) {
    const int command = form.Run();
    switch (command) {
      case F(1): Search(true); break;
      case F(2): Search(false); break;
      case F(3):
        Commit();
        staying = false;
        break;
      // Unlike F3, this leaves without Commit, so a change to the contact now shown is dropped;
      // those committed earlier remain.
      case F(4): staying = false; break;
      case F(7):
        Commit();
        // Step overwrites edit_rec_, hence the Commit before it.
        Step(-1);
        break;
      case F(8):
        Commit();
        Step(1);
        break;
      case F(10): staying = Delete(); break;
      // Quitting the form does not leave the screen: the typed changes are replaced by the log's
      // copy and editing goes on.
      case Form::kQuit: edit_rec_ = AsShown(shown_->qso); break;
      default: break;
    }
    form.SetCurrentField(form.CurrentField());
  }
  contest_.Log().Flush();
}

}  // namespace zebu
