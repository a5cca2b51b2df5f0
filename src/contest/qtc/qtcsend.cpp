/*
 * Keeps the groups of contacts that this station sends to others in a keyed file, and keeps the
 * marks of those contacts in the log in step with it. A group starts in SendQtc, which picks
 * unmarked contacts into Current, lets a screen accept them, stores the record, then recounts and
 * marks. The stored lines are the source: Recount rebuilds per_band_ and named_ from them, and
 * SyncMarks works out each mark in RecdQth from them again. Recount has to run after a change to
 * the file and before SyncMarks, because Names looks in named_ and not in the file.
 */
#include "contest/qtc/qtcsend.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "contest/qtc/qtcrecv.h"
#include "contest/qtc/qtcreports.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

using inband::kHighlight;
using inband::kNormal;

// What names a contact in a line: its call and its time of day.
using LineId = std::pair<std::string, int32_t>;
// Both overloads must cut the call and reduce the time alike, or a line would not find its
// contact. A contact time of 90061 seconds becomes 3661, so contacts with the same call at the
// same second of different days share one id; NamedContact tells them apart.
LineId IdOf(const TQsoRecord& qso) {
  return {Cut(Trim(qso.Call), 12), static_cast<int32_t>(qso.Time.count() % 86400)};
}
LineId IdOf(const TQtcLine& line) { return {Cut(Trim(line.Call), 12), line.Time}; }

int64_t SecondsFrom1900(int64_t date, int64_t time) { return date * 86400 + time; }

// Of the contacts (in time order) that have a line's call and time, the one that the line names: the
// latest logged before its group was stored, or the first when the group's time says nothing.
size_t NamedContact(const std::vector<StoredQso>& contacts, const std::vector<size_t>& candidates,
                    const TQtcSendRec& group) {
  // Candidates at 3600 s on days 100 and 101, with a group stored at 1800 s on day 101, give the
  // first one: 8643600 is not after 8728200, but 8730000 is. The candidates must not be empty, and
  // must be in time order for the last match to be the latest.
  const int64_t stored_at = SecondsFrom1900(group.Date, group.Time);
  size_t named = candidates.front();
  for (const size_t i : candidates) {
    const TQsoRecord& qso = contacts[i].qso;
    if (SecondsFrom1900(static_cast<int64_t>(qso.Date), qso.Time.count()) <= stored_at) named = i;
  }
  return named;
}

}  // namespace

std::string CountOfLines(const std::array<TQtcLine, kQtcLines>& lines) {
  // Cleared lines may lie between filled ones, so the whole array is counted instead of stopping
  // at the first empty call.
  const auto filled =
      std::ranges::count_if(lines, [](const TQtcLine& line) { return !Trim(line.Call).empty(); });
  return PadLeft(std::to_string(filled), 2, '0');
}

TQtcSFile::TQtcSFile(const std::string& name, const ContestEnvironment& env, TContest& contest)
    : TIsamFile(env.files, env.trace, env.notices, "TQtcSFile.ReportError.IsamError: "),
      env_(env),
      contest_(contest),
      report_stem_(QtcReportStem(name)) {}

std::unique_ptr<TQtcSFile> TQtcSFile::Init(const std::string& name, const ContestEnvironment& env,
                                           TContest& contest) {
  // The result is null when the file could not be opened or made, so the caller has to test it.
  // Otherwise the counts and the named contacts are already loaded.
  auto file = std::make_unique<TQtcSFile>(name, env, contest);
  const Opened opened = file->OpenOrMake(name, kSendRecLength);
  if (opened == Opened::No) {
    env.notices.MessageBox4("SEVERE ERROR", "Unable to create QTC send file.",
                            "Please re-install, or contact QZ9Y", "QTC sending will not be available.");
    return nullptr;
  }
  if (opened == Opened::AsFound) env.trace.TraceLine("Qtc Send File, " + name + " initialized.");
  file->Recount();
  return file;
}

// Key 1 is the group number, by which SendQtc finds a number that is taken; any other key number
// gives the call.
std::string TQtcSFile::BuildKey(const std::string& record, int key) const {
  const TQtcSendRec rec = DecodeSendRec(record);
  return key == 1 ? rec.Group : rec.Call;
}

void TQtcSFile::Recount() {
  per_band_ = {};
  named_.clear();
  ForEachInOrder([&](int32_t, const std::string& bytes) {
    const TQtcSendRec rec = DecodeSendRec(bytes);
    // The band comes from a stored byte, so it is checked before it serves as an index; the lines
    // of a record with a band out of range are left out of the band counts. Those counts come from
    // the Count text, while named_ comes from the lines themselves.
    if (rec.Band < kBands.size()) per_band_[kBands[rec.Band]] += TextNumber(rec.Count);
    for (const TQtcLine& line : rec.Lines)
      if (!Trim(line.Call).empty()) named_.insert(IdOf(line));
  });
}

bool TQtcSFile::Names(const TQsoRecord& qso) const { return named_.contains(IdOf(qso)); }

int TQtcSFile::SyncMarks(std::string_view group_number) {
  // Only the contacts that are marked or that a line could name can change.
  std::vector<StoredQso> contacts;
  contest_.ForEachContact([&](const StoredQso& stored) {
    // A contact whose line has been deleted is no longer in named_, but its old mark still brings
    // it in here, so that the mark can be cleared.
    if (MayChange(stored.qso)) contacts.push_back(stored);
  });
  return SyncMarks(group_number, std::move(contacts));
}

int TQtcSFile::SyncMarks(std::string_view group_number, std::vector<StoredQso> contacts) {
  std::map<LineId, std::vector<size_t>> candidates;
  // The indexes go in ascending, which keeps each candidate list in the time order that
  // NamedContact relies on.
  for (size_t i = 0; i < contacts.size(); ++i)
    if (Names(contacts[i].qso)) candidates[IdOf(contacts[i].qso)].push_back(i);
  // Each contact starts with an empty mark; one that no line names stays so and loses its old
  // number below.
  std::vector<std::string> marks(contacts.size());
  int matched = 0;
  // In group order, so that the lower number is the one that a contact named twice keeps.
  ForEachInOrder([&](int32_t, const std::string& bytes) {
    const TQtcSendRec group = DecodeSendRec(bytes);
    for (const TQtcLine& line : group.Lines) {
      if (Trim(line.Call).empty()) continue;
      const auto found = candidates.find(IdOf(line));
      if (found == candidates.end()) continue;
      // This counts lines, not contacts: two lines that lead to the same contact count twice. With
      // the default empty group number the result is of no use to the caller.
      if (group.Group == group_number) ++matched;
      std::string& mark = marks[NamedContact(contacts, found->second, group)];
      if (mark.empty()) mark = group.Group;
    }
  });
  std::vector<StoredQso> changed;
  for (size_t i = 0; i < contacts.size(); ++i) {
    // Only contacts whose mark really differs are handed on, so a second run without changes
    // passes an empty list to PutMarks.
    if (contacts[i].qso.RecdQth == marks[i]) continue;
    changed.push_back(contacts[i]);
    changed.back().qso.RecdQth = marks[i];
  }
  contest_.PutMarks(changed);
  return matched;
}

int TQtcSFile::LinesSentTo(const std::string& call) {
  int lines = 0;
  // The call is trimmed and cut to 12 characters just as SendQtc does before storing it; otherwise
  // a long call would not match its own groups.
  ForEachOfCall(Cut(Trim(call), 12),
                [&](int32_t, const std::string& bytes) { lines += TextNumber(DecodeSendRec(bytes).Count); });
  return lines;
}

int TQtcSFile::LinesLeft(const std::string& call, const TQtcRObj* received) {
  // Lines sent and received share one allowance: 4 sent and 3 received leave 3 of 10. The result
  // can fall below zero, so callers test for n <= 0. A null `received` counts as no lines
  // received.
  return kQtcLinesPerStation - LinesSentTo(call) -
         (received ? const_cast<TQtcRObj*>(received)->LinesReceivedFrom(call) : 0);
}

void TQtcSFile::ShowAvailable(const std::string& call, const TQtcRObj* received) {
  const std::vector<StoredQso> contacts = contest_.Contacts();
  int count = 0;
  for (auto it = contacts.rbegin(); it != contacts.rend() && count < 10; ++it) {
    const TQsoRecord& qso = it->qso;
    // Counting runs from the newest contact backwards and ends at the first marked one. The newest
    // contact itself is exempt: if it is marked, it is skipped and the count goes on behind it.
    if (it != contacts.rbegin() && !qso.RecdQth.empty()) break;
    if (qso.Dupe || !qso.RecdQth.empty()) continue;
    if (!call.empty() && Trim(qso.Call) == Trim(call)) continue;
    ++count;
  }
  std::string text = "\rQTC's available: ";
  text += count < 10 ? fmt::format("{}{}{}", kHighlight, count, kNormal)
                     : fmt::format("{}10{} or more", kHighlight, kNormal);
  text += "  ";
  if (!Trim(call).empty())
    text +=
        fmt::format("\r{} can take: {}{}{}\r", Trim(call), kHighlight, LinesLeft(call, received), kNormal);
  env_.notices.PutString(text);
}

// Fills Current from the oldest contact onwards. Current.Call must be set and Current.Lines empty
// beforehand, because both are compared with each candidate: the station is not sent its own
// contact, and a call appears once in a group.
void TQtcSFile::PickLines(int n) {
  int filled = 0;
  for (const StoredQso& stored : contest_.Contacts()) {
    if (filled >= std::min(n, kQtcLines)) break;
    const TQsoRecord& qso = stored.qso;
    const std::string call = Cut(Trim(qso.Call), 12);
    if (qso.Dupe || !qso.RecdQth.empty()) continue;
    if (call == Trim(Current.Call)) continue;
    if (std::ranges::any_of(Current.Lines, [&](const TQtcLine& line) { return line.Call == call; })) continue;
    // The time is reduced to the time of day, the same form that IdOf gives the contact, so that
    // the stored line finds it again.
    Current.Lines[static_cast<size_t>(filled++)] = {qso.Time.count() % 86400, call, qso.RecdSerial,
                                                    static_cast<int32_t>(stored.number)};
  }
  // Two digits, because SendQtc compares this text with "00" to see that nothing was picked.
  Current.Count = PadLeft(std::to_string(filled), 2, '0');
}

void TQtcSFile::SendQtc(const std::string& call, Band band, bool same_continent, const TQtcRObj* received,
                        const QtcSendScreen& screen) {
  Notices& notices = env_.notices;
  const std::string station = Cut(Trim(call), 12);
  if (station.empty()) return notices.PutString("\r\aNeed to enter a callsign in order to send QTC data\r");
  if (same_continent) return notices.PutString("\r\aCannot send QTC's to the same continent ");
  Current = {};
  Current.Call = station;
  // The proposed number is one more than the records in use, so it may be taken: if the operator
  // numbered the second group 003, the third is proposed as 003 as well and the loop below refuses
  // it.
  Current.Group = NextGroupNumber();
  Current.Band = static_cast<uint8_t>(band);
  const int n = LinesLeft(station, received);
  if (n <= 0) return notices.PutString("\r\aCannot give " + station + " anymore QTC's");
  if (UsedRecs() >= kMostGroups)
    return notices.PutString("\r\aThe QTC send file holds 999 groups: no more can be stored.\r");
  PickLines(n);
  if (Current.Count == "00") return notices.PutString("\r\aNo QTC's available for sending!\r");
  // A group number that is taken, or none of 001 .. 999, goes back to the screen with its lines and why.
  std::string refusal;
  while (true) {
    // When the operator gives up, nothing is stored or marked, but Current still holds the
    // abandoned group.
    if (!screen(Current, refusal)) return;
    // The operator may have emptied lines on the screen, so the count from PickLines no longer
    // holds.
    Current.Count = CountOfLines(Current.Lines);
    if (TextNumber(Current.Group) < 1 || TextNumber(Current.Group) > kMostGroups) {
      refusal = kGroupNumbersRefusal;
      continue;
    }
    // A typed "7" becomes "007" before the key search, since the keys are stored with three
    // digits.
    Current.Group = ThreeDigits(TextNumber(Current.Group));
    if (FindKey(1, Current.Group)) {
      refusal = "QTC group " + Current.Group + " is stored already.";
      continue;
    }
    break;
  }
  const DateTime now = env_.clock.GetUtc();
  Current.Date = static_cast<uint16_t>(now.date);
  Current.Time = now.time.count();
  // The group first, then the marks: a crash in between is mended at the next start.
  const std::optional<int32_t> ref = AddRecord(EncodeSendRec(Current));
  if (!ref) return notices.ShowMessage("QTC group " + Current.Group + " is stored already.");
  CurrentRef = *ref;
  // SyncMarks picks its contacts through named_, so the new group's lines have to be in there
  // first.
  Recount();
  // Only the lines that were sent mark their contacts; an emptied line marks none.
  if (SyncMarks(Current.Group) != TextNumber(Current.Count))
    env_.trace.TraceLine("QtcSObj.FlagQtcData: Sent <> Updated");
  notices.ShowMessage("QTC sent data saved to disk.");
}

void TQtcSFile::EditScreen(QtcScreens& screens) {
  // The marks follow each change as it is stored.
  TQtcSendBrowser browser(*this, {.encode = EncodeSendRec,
                                  .decode = DecodeSendRec,
                                  .key1 = [](const TQtcSendRec& rec) { return rec.Group; },
                                  .stored =
                                      [this] {
                                        Recount();
                                        // A deleted or altered line may hand its contact to
                                        // another group, so all marks are worked out again, not
                                        // just those of the changed record.
                                        SyncMarks();
                                      }});
  screens.EditSentScreen(browser);
  Recount();
}

std::vector<int> TQtcSFile::LinesByContact(const std::vector<TQsoRecord>& contacts) {
  return QtcLinesByContact(*this, &DecodeSendRec, contacts, env_.settings.GetInt("Range", "Send QTC", 5));
}

std::string TQtcSFile::LineText(const TQtcLine& line) {
  // A line with time 45240 and serial 7 reads "1234-", the call, then "-007".
  return FormatTime("hhmm", TimeOfDay(line.Time)) + "-" + Trim(line.Call) + "-" +
         PadLeft(std::to_string(line.Serial), 3, '0');
}

std::string TQtcSFile::AllText(const TQtcSendRec& group) {
  std::string text = "\rQTC " + group.Group + "/" + group.Count + "\r";
  for (const TQtcLine& line : group.Lines)
    if (!Trim(line.Call).empty()) text += LineText(line) + "  \r";
  return text;
}

void TQtcSFile::WriteReport() {
  const std::string text = QtcReport(*this, &DecodeSendRec, "Transmitted", "to");
  // The text is complete before Attempt starts, so just the replacing of the file runs inside it.
  env_.notices.Attempt([&] { env_.files.Replace(report_stem_ + "RPT", text); });
}

void TQtcSFile::WriteSummary() {
  const std::string text = QtcSummary(*this, &DecodeSendRec, "Sent");
  env_.notices.Attempt([&] { env_.files.Replace(report_stem_ + "SUM", text); });
}

}  // namespace zebu
