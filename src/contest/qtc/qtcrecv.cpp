/*
 * Takes QTC groups from other stations into a keyed file and totals their lines by band. Init
 * opens the file and counts what it holds; ReceiveQtc then checks the call and the allowance, lets
 * the screen fill Current, stamps it and stores it. The TakeClicked functions fill a group from
 * received text, taking the current entry field and giving back the next. The band totals live
 * only in memory, so receiving and editing both end in Recount.
 */
#include "contest/qtc/qtcrecv.h"

#include <algorithm>

#include "contest/qtc/qtcreports.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

// Runs of separators give no empty words. A call such as DL1ABC/P comes out as two words, which
// TakeClickedLine joins again.
std::vector<std::string> LineWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char ch : line) {
    if (ch == ' ' || ch == '-' || ch == '/') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// "1405" gives 50700 seconds; text that is no time gives 0, the same as midnight.
int32_t TimeOf(std::string_view text) {
  const std::optional<TimeOfDay> time = ParseTime("hhmm", Cut(text, 4));
  return time ? time->count() : 0;
}

}  // namespace

// Only the first four characters count, so "1405Z" passes; so does a serial like "1234", and the
// current field decides which is meant.
bool IsTimeWord(std::string_view word) {
  if (word.size() < 4 || word[0] < '0' || word[0] > '2' || !AllDigits(word.substr(1, 3))) return false;
  return ParseTime("hhmm", word.substr(0, 4)).has_value() && TextNumber(word.substr(2, 2)) < 60 &&
         TextNumber(word.substr(0, 2)) < 24;
}

bool IsCallWord(std::string_view word) {
  const std::string call = Trim(word);
  if (call.size() <= 3) return false;
  bool digit = false, letter = false;
  for (char ch : call) {
    if (IsDigit(ch))
      digit = true;
    else if (ch >= 'A' && ch <= 'Z')
      letter = true;
    else if (ch != '/')
      return false;
  }
  // A time such as "1405Z" has digits and a letter too, and would otherwise pass as a call.
  if (call.size() >= 5 && AllDigits(call.substr(0, 4)) && (call[4] == ' ' || call[4] == 'Z')) return false;
  return digit && letter;
}

bool IsSerialWord(std::string_view word) {
  if (word.size() >= 3 && word[2] == ':') return false;
  if ((word.size() >= 5 && word[4] == 'Z') || (word.size() >= 6 && word[5] == 'Z')) return false;
  if (word.size() < 3 || !AllDigits(word.substr(0, 3))) return false;
  return word.size() <= 3 || word[3] == ' ' || IsDigit(word[3]);
}

bool IsLineSerial(std::string_view word) {
  if (word.size() < 3 || !AllDigits(word.substr(0, 3))) return false;
  return word.size() != 4 || word[3] == ' ' || IsDigit(word[3]);
}

// Lines count from 0 in the array: field 8 is (8 - 2) / 3 - 1 = 1, the second line's serial. The
// field must not exceed 32, since 33 would index past the tenth line.
int TakeClickedWord(std::string_view word, int field, TQtcRecvRec& group) {
  if (field >= 3 && field % 3 == 0 && IsTimeWord(word)) {
    group.Lines[static_cast<size_t>(field / 3 - 1)].Time = TimeOf(word);
    return field + 1;
  }
  if (field >= 3 && field % 3 == 1 && IsCallWord(word)) {
    group.Lines[static_cast<size_t>((field - 1) / 3 - 1)].Call = Cut(Trim(word), 12);
    return field + 1;
  }
  if (field >= 3 && field % 3 == 2 && IsSerialWord(word) && AllDigits(Trim(word))) {
    group.Lines[static_cast<size_t>((field - 2) / 3 - 1)].Serial =
        static_cast<uint16_t>(TextNumber(word) % 10000);
    return std::min(field + 1, 32);
  }
  if (field == 0 && word.size() >= 3 && AllDigits(word.substr(0, 3))) {
    group.Group = Cut(word, 3);
    return 1;
  }
  if (field == 1 && word.size() >= 2 && AllDigits(word.substr(0, 2))) {
    group.Count = Cut(word, 2);
    // Field 2, the call, is passed over, because ReceiveQtc has filled it already.
    return 3;
  }
  return field;
}

int TakeClickedLine(std::string_view screen_line, int field, TQtcRecvRec& group) {
  const std::string line = Trim(screen_line);
  const std::vector<std::string> words = LineWords(line);
  if (words.empty()) return field;
  if (words[0] == "QTC") {
    if (words.size() > 1 && AllDigits(words[1])) group.Group = Cut(words[1], 3);
    if (words.size() > 2 && AllDigits(words[2])) group.Count = Cut(words[2], 2);
    return 3;
  }
  if (field < 3) field = 3;
  const int l = field / 3;
  if (l < 1 || l > kQtcLines || words.size() < 2) return field;
  std::string call = words[1];
  std::string serial;
  if (words.size() > 2 && IsLineSerial(words[2])) {
    serial = words[2];
  } else if (words.size() > 2) {
    // For "1405 DL1ABC/P 023" the words are 1405, DL1ABC, P and 023. P is no serial and a slash
    // follows DL1ABC in the line, so the call becomes DL1ABC/P and the serial is taken from the
    // fourth word.
    const size_t at = line.find(words[1]);
    if (at != std::string::npos && at + words[1].size() < line.size() && line[at + words[1].size()] == '/') {
      call = Cut(call + "/" + words[2], 12);
      if (words.size() > 3) serial = words[3];
    }
  }
  TQtcLine& target = group.Lines[static_cast<size_t>(l - 1)];
  target.Time = TimeOf(words[0]);
  target.Call = Cut(Trim(call), 12);
  // All four digits of a serial are kept.
  const std::string digits = Cut(serial, 4);
  if (AllDigits(digits)) target.Serial = static_cast<uint16_t>(TextNumber(digits));
  const int next = 3 * l + 3;
  return next > 32 ? 3 : next;
}

TQtcRObj::TQtcRObj(const std::string& name, const ContestEnvironment& env)
    : TIsamFile(env.files, env.trace, env.notices, "TQtcRObj.ReportError: Isam Error: "),
      env_(env),
      report_stem_(QtcReportStem(name)) {}

std::unique_ptr<TQtcRObj> TQtcRObj::Init(const std::string& name, const ContestEnvironment& env) {
  auto file = std::make_unique<TQtcRObj>(name, env);
  switch (file->OpenOrMake(name, kRecvRecLength)) {
    case Opened::No:
      env.notices.MessageBox4("SEVERE ERROR", "Unable to create QTC rcv file:" + name,
                              "Please re-install, or contact QZ9Y", "QTC receiving will not be available.");
      return nullptr;
    case Opened::AsFound: env.trace.TraceLine("Qtc Rcv File, " + name + " initialized."); break;
    case Opened::Created: env.trace.TraceLine("WAE QTC Receive File created: " + name); break;
    case Opened::Rebuilt: env.trace.TraceLine("WAE QTC Receive File recovered: " + name); break;
  }
  file->Recount();
  return file;
}

std::string TQtcRObj::BuildKey(const std::string& record, int key) const {
  const TQtcRecvRec rec = DecodeRecvRec(record);
  // Key 1 is our own sequence and not the sender's group number, because two stations can both
  // send a group 001.
  return key == 1 ? ThreeDigits(rec.Sequence) : rec.Call;
}

void TQtcRObj::Recount() {
  per_band_ = {};
  ForEachInOrder([&](int32_t, const std::string& bytes) {
    const TQtcRecvRec rec = DecodeRecvRec(bytes);
    if (rec.Band < kBands.size()) per_band_[kBands[rec.Band]] += TextNumber(rec.Count);
  });
}

int TQtcRObj::LinesReceivedFrom(const std::string& call) {
  int lines = 0;
  ForEachOfCall(Cut(Trim(call), 12),
                [&](int32_t, const std::string& bytes) { lines += TextNumber(DecodeRecvRec(bytes).Count); });
  return lines;
}

void TQtcRObj::ReceiveQtc(const std::string& call, Band band, bool same_continent, TQtcSFile* sent,
                          const QtcScreen<TQtcRecvRec>& screen) {
  Notices& notices = env_.notices;
  const std::string station = Cut(Trim(call), 12);
  if (station.empty())
    return notices.PutString("\r\aNeed to enter a callsign in order to receive QTC data\r");
  if (same_continent) return notices.PutString("\r\aCannot receive QTC's from same continent ");
  Current = {};
  Current.Call = station;
  Current.Sequence = static_cast<uint16_t>(UsedRecs() + 1);
  Current.Band = static_cast<uint8_t>(band);
  // Lines sent to the station and lines received from it share one allowance; without a send file
  // the sent part is 0.
  const int left = kQtcLinesPerStation - (sent ? sent->LinesSentTo(station) : 0) - LinesReceivedFrom(station);
  if (left <= 0) return notices.PutString("\r\aCannot receive anymore QTC's from " + Current.Call);
  // Told before the screen opens, so that nothing the operator types is lost.
  if (Current.Sequence > kMostGroups)
    return notices.PutString("\r\aThe QTC receive file holds 999 groups: no more can be stored.\r");
  if (!screen(Current)) return;
  // Date and time are taken once the screen has been accepted, so the group bears the time of its
  // completion and not of its start.
  const DateTime now = env_.clock.GetUtc();
  Current.Date = static_cast<uint16_t>(now.date);
  Current.Time = now.time.count();
  const std::optional<int32_t> ref = AddRecord(EncodeRecvRec(Current));
  if (!ref)
    return notices.ShowMessage("QTC group sequence " + ThreeDigits(Current.Sequence) + " is stored already.");
  CurrentRef = *ref;
  Recount();
  notices.ShowMessage("QTC received data saved to disk.");
}

void TQtcRObj::EditScreen(QtcScreens& screens) {
  // The key1 function must give the same text as BuildKey does for key 1, or Step would search
  // from the wrong place.
  TQtcRecvBrowser browser(*this, {.encode = EncodeRecvRec,
                                  .decode = DecodeRecvRec,
                                  .key1 = [](const TQtcRecvRec& rec) { return ThreeDigits(rec.Sequence); }});
  screens.EditReceivedScreen(browser);
  Recount();
}

std::vector<int> TQtcRObj::LinesByContact(const std::vector<TQsoRecord>& contacts) {
  // With the default 5 a contact 299 seconds away still counts and one 300 away doesn't; settings
  // above 60 change nothing, as the match also has to be under an hour.
  return QtcLinesByContact(*this, &DecodeRecvRec, contacts, env_.settings.GetInt("Range", "Recd QTC", 5));
}

void TQtcRObj::WriteReport() {
  const std::string text = QtcReport(*this, &DecodeRecvRec, "Received", "from");
  // The text is complete before the write is attempted. The stem ends in a dot, so TEST gives
  // TEST.RPT.
  env_.notices.Attempt([&] { env_.files.Replace(report_stem_ + "RPT", text); });
}

void TQtcRObj::WriteSummary() {
  const std::string text = QtcSummary(*this, &DecodeRecvRec, "Received");
  env_.notices.Attempt([&] { env_.files.Replace(report_stem_ + "SUM", text); });
}

}  // namespace zebu
