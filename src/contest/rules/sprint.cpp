/*
 * Runs a contest without multipliers, where the score is the sum of the points and the Dupe flag
 * means a contact made too soon. CallAllowed walks back through the log to decide that, and since
 * it passes over flagged contacts, the flags of earlier contacts must be settled before a later
 * one is judged. The operator's name travels in the Comments field, goes from there into the name
 * list, and comes back when the call is entered again.
 */
#include "contest/rules/sprint.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr std::array<EntryField, 9> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 9999},
    {27, "!!!!!!!!!!", QsoField::Comments},
    {38, "!!!", QsoField::RecdQth},
    {42, "9999", QsoField::SentSerial, EntryKind::ZeroPadded, 0, 9999},
    {47, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {51, "X", QsoField::Dupe, EntryKind::YesNo},
}};

constexpr int kContactsBetween = 3;

}  // namespace

// Looks back from the newest contact: allowed once three valid contacts with other calls come before a valid
// contact with this call, or when there is none. Invalid contacts count for nothing either way. The same
// walk answers live and when the log is read again, since it only ever sees the contacts before.
bool TSprintContest::CallAllowed(const TQsoRecord& qso) const {
  const std::string call = Trim(qso.Call);
  int others = 0;
  bool worked = false;
  WalkBack([&](const TQsoRecord& earlier) {
    // True keeps the walk going, false ends it.
    if (earlier.Dupe) return true;
    if (Trim(earlier.Call) == call) {
      worked = true;
      return false;
    }
    // With A, B, C, K from newest to oldest, the count reaches 3 at C and the walk stops before K,
    // so K is allowed; with A, B, K it meets K at a count of 2 and refuses. Contacts are counted,
    // not different calls: A, B, A would do as well.
    return ++others < kContactsBetween;
  });
  return !worked;
}

void TSprintContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  qso.Call = Cut(Trim(call), kCallLength);
  // Both fields are replaced for a call worked before and left alone for a new one.
  if (Dupes().Find(qso.Call)) {
    qso.RecdQth = Dupes().LastExchange(qso.Call);
    qso.Comments = names_.NameOf(qso.Call);
  }
  if (const std::optional<TCountryRec> country = CountryOf(qso)) qso.Country = country->MainPrefix;
}

// Names every gap at once: with nothing received the result is "QTH,Name,Serial #".
std::string TSprintContest::MissingFields(const TQsoRecord& qso) const {
  std::vector<std::string> missing;
  if (qso.RecdQth.empty()) missing.emplace_back("QTH");
  if (Trim(qso.Comments).empty()) missing.emplace_back("Name");
  if (qso.RecdSerial == 0) missing.emplace_back("Serial #");
  return Join(missing, ",");
}

EntryLayout TSprintContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Ser# Name       Qth Ser# Pts Invalid"};
}

namespace {

class TSprintColumns : public LogColumns {
 public:
  std::string FormatLogLine(const TQsoRecord& qso, std::string_view /*date_text*/) const override {
    std::string line = fmt::format("{} {}", kBandNames[qso.Band], FormatTime(" hhmm ", qso.Time));
    line += PadRight(qso.Call, 12) + " ";
    line += fmt::format("{:04} {:04} ", qso.SentSerial, qso.RecdSerial);
    // Cut to 10 and padded to 11, the name leaves at least one blank before the QTH, whatever its
    // length.
    line += PadRight(Cut(qso.Comments, 10), 11) + PadRight(qso.RecdQth, 4);
    line += std::to_string(qso.Points);
    if (qso.Dupe) line += " INVALID";
    return line;
  }
  std::string_view LogHeader() const override { return "Bd Time Call         Ser# Ser# Name      Qth Pt"; }
};

const TSprintColumns kColumns;

CountColumns TableColumns(const TCounters& counts) { return {&counts.Qsos, &counts.Points}; }

}  // namespace

const LogColumns& TSprintContest::Columns() const { return kColumns; }

std::vector<std::string> TSprintContest::SummaryBandTable() const {
  return CountTable("Band    QSOs   Pts", TableColumns(Counts()), std::string(32, '-'));
}

void TSprintContest::ShowScoreSummary() {
  std::vector<std::string> lines =
      CountTable("Band    QSOs   Pts", TableColumns(Counts()), "----    ----  ----");
  lines.push_back("Tot: " + std::to_string(Score()));
  ShowScoreWindow("SPRINT Score Summary", lines);
}

// Does not go through TContest::WriteReports, so a report added there will not appear for this
// contest.
void TSprintContest::WriteReports() {
  PrintAllListing();
  WriteSummary();
}

void TSprintContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {
      {"State/Prov", EditKind::Code}, {"Op Name", EditKind::OpName}, {"Rec'd Ser#", EditKind::Serial}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TSprintContest::ClickedWordKinds() const {
  using enum WordKind;
  static constexpr WordKind kKinds[] = {Call, Serial, State, Province, Name};
  return kKinds;
}

}  // namespace zebu
