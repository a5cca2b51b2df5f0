#include "contest/qtc/qtcsend.h"

#include <algorithm>

#include <fmt/core.h>

#include "contest/qtc/qtcrecv.h"
#include "contest/qtc/qtcreports.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

using inband::kHighlight;
using inband::kNormal;

}  // namespace

std::string CountOfLines(const std::array<TQtcLine, kQtcLines>& lines) {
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

std::string TQtcSFile::BuildKey(const std::string& record, int key) const {
  const TQtcSendRec rec = DecodeSendRec(record);
  return key == 1 ? rec.Group : rec.Call;
}

void TQtcSFile::Recount() {
  per_band_ = {};
  reported_refs_.clear();
  ForEachInOrder([&](int32_t, const std::string& bytes) {
    const TQtcSendRec rec = DecodeSendRec(bytes);
    if (rec.Band < kBands.size()) per_band_[kBands[rec.Band]] += TextNumber(rec.Count);
    for (const TQtcLine& line : rec.Lines)
      if (!Trim(line.Call).empty()) reported_refs_.insert(line.LogRef);
  });
}

int TQtcSFile::LinesSentTo(const std::string& call) {
  int lines = 0;
  ForEachOfCall(Cut(Trim(call), 12),
                [&](int32_t, const std::string& bytes) { lines += TextNumber(DecodeSendRec(bytes).Count); });
  return lines;
}

int TQtcSFile::LinesLeft(const std::string& call, const TQtcRObj* received) {
  return kQtcLinesPerStation - LinesSentTo(call) -
         (received ? const_cast<TQtcRObj*>(received)->LinesReceivedFrom(call) : 0);
}

void TQtcSFile::ShowAvailable(const std::string& call, const TQtcRObj* received) {
  const std::vector<StoredQso> contacts = contest_.Contacts();
  int count = 0;
  for (auto it = contacts.rbegin(); it != contacts.rend() && count < 10; ++it) {
    const TQsoRecord& qso = it->qso;
    if (it != contacts.rbegin() && !qso.RecdQth.empty()) break;
    if (qso.Dupe || !qso.RecdQth.empty() || reported_refs_.contains(static_cast<int32_t>(it->number)))
      continue;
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

void TQtcSFile::PickLines(int n) {
  int filled = 0;
  for (const StoredQso& stored : contest_.Contacts()) {
    if (filled >= std::min(n, kQtcLines)) break;
    const TQsoRecord& qso = stored.qso;
    const std::string call = Cut(Trim(qso.Call), 12);
    if (qso.Dupe || !qso.RecdQth.empty() || reported_refs_.contains(static_cast<int32_t>(stored.number)))
      continue;
    if (call == Trim(Current.Call)) continue;
    if (std::ranges::any_of(Current.Lines, [&](const TQtcLine& line) { return line.Call == call; })) continue;
    Current.Lines[static_cast<size_t>(filled++)] = {qso.Time.count() % 86400, call, qso.RecdSerial,
                                                    static_cast<int32_t>(stored.number)};
  }
  Current.Count = PadLeft(std::to_string(filled), 2, '0');
}

void TQtcSFile::SendQtc(const std::string& call, Band band, bool same_continent, const TQtcRObj* received,
                        const QtcScreen<TQtcSendRec>& screen) {
  Notices& notices = env_.notices;
  const std::string station = Cut(Trim(call), 12);
  if (station.empty()) return notices.PutString("\r\aNeed to enter a callsign in order to send QTC data\r");
  if (same_continent) return notices.PutString("\r\aCannot send QTC's to the same continent ");
  Current = {};
  Current.Call = station;
  Current.Group = NextGroupNumber();
  Current.Band = static_cast<uint8_t>(band);
  const int n = LinesLeft(station, received);
  if (n <= 0) return notices.PutString("\r\aCannot give " + station + " anymore QTC's");
  if (UsedRecs() >= kMostGroups)
    return notices.ShowMessage("The QTC send file holds 999 groups: no more can be stored.");
  PickLines(n);
  if (Current.Count == "00") return notices.PutString("\r\aNo QTC's available for sending!\r");
  while (true) {
    if (!screen(Current)) return;
    Current.Count = CountOfLines(Current.Lines);
    // A group number that is taken, or a thousandth group, goes back to the screen with its lines.
    if (TextNumber(Current.Group) < 1 || TextNumber(Current.Group) > 999) {
      notices.ShowMessage("Group numbers go from 001 to 999.");
      continue;
    }
    Current.Group = ThreeDigits(TextNumber(Current.Group));
    if (FindKey(1, Current.Group)) {
      notices.ShowMessage("QTC group " + Current.Group + " is stored already.");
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
  Recount();
  FlagQtcData(Current);
  notices.ShowMessage("QTC sent data saved to disk.");
}

// Only the lines that were sent mark their contacts; an emptied line marks none.
void TQtcSFile::FlagQtcData(const TQtcSendRec& group) {
  int marked = 0, lines = 0;
  for (const TQtcLine& line : group.Lines) {
    if (Trim(line.Call).empty()) continue;
    ++lines;
    const std::optional<StoredQso> stored = contest_.ContactAt(static_cast<RecordNumber>(line.LogRef));
    if (!stored) continue;
    if (stored->qso.RecdQth != group.Group) {
      TQsoRecord edited = stored->qso;
      edited.RecdQth = group.Group;
      contest_.EditQso(*stored, edited);
    }
    ++marked;
  }
  if (marked != lines) env_.trace.TraceLine("QtcSObj.FlagQtcData: Sent <> Updated");
}

void TQtcSFile::MarkReportedContacts() {
  std::vector<TQtcSendRec> groups;
  ForEachInOrder([&](int32_t, const std::string& bytes) { groups.push_back(DecodeSendRec(bytes)); });
  for (const TQtcSendRec& group : groups) {
    bool behind = false;
    for (const TQtcLine& line : group.Lines) {
      if (Trim(line.Call).empty()) continue;
      const std::optional<StoredQso> stored = contest_.ContactAt(static_cast<RecordNumber>(line.LogRef));
      behind = behind || (stored && stored->qso.RecdQth.empty());
    }
    if (behind) FlagQtcData(group);
  }
}

void TQtcSFile::EditScreen(QtcScreens& screens) {
  TQtcSendBrowser browser(*this, {.encode = EncodeSendRec,
                                  .decode = DecodeSendRec,
                                  .key1 = [](const TQtcSendRec& rec) { return rec.Group; }});
  screens.EditSentScreen(browser);
  Recount();
}

int TQtcSFile::LinesNear(const std::string& call, TimeOfDay time, DayNumber date) {
  return QtcLinesNear(*this, &DecodeSendRec, call, time, date, env_.settings.GetInt("Range", "Send QTC", 5));
}

std::string TQtcSFile::LineText(const TQtcLine& line) {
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
  env_.notices.Attempt([&] { env_.files.Replace(report_stem_ + "RPT", text); });
}

void TQtcSFile::WriteSummary() {
  const std::string text = QtcSummary(*this, &DecodeSendRec, "Sent");
  env_.notices.Attempt([&] { env_.files.Replace(report_stem_ + "SUM", text); });
}

}  // namespace zebu
