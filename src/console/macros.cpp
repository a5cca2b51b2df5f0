/*
 * Turns function-key texts with tags into what is sent, and sends it through the TNC. A key code
 * leads to a stored text; SendBuffer first fixes the time and serial number in the contact if the
 * text asks for them, then ExpandPieces fills in the tags and Transmit sends the result. The text
 * travels as pieces marked as written or inserted, so that tags and breaks are looked for only in
 * what was written and never in the values. Sending a text file and stepping the band stand apart
 * from this path.
 */
#include "console/macros.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/core.h>

#include "core/helpers.h"
#include "host/text.h"
#include "tui/lineeditor.h"
#include "tui/window.h"

namespace zebu {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Sunday comes first because c_encoding counts it as 0.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr PerBand<std::string_view> kBandMegahertz = {"3.5", "7", "14", "21", "28"};

std::string ZeroPadded(int number, size_t width) { return PadLeft(std::to_string(number), width, '0'); }

struct DateParts {
  int day = 0;
  int month = 0;
  int year = 0;
  std::string weekday;
};

// Gives nothing for kNoDate, so that no caller works out a month from a missing date. The double
// casts are needed because the chrono day and month convert only to unsigned.
std::optional<DateParts> PartsOf(DayNumber day) {
  if (day == kNoDate) return std::nullopt;
  const std::chrono::year_month_day date = DateOf(day);
  const std::chrono::weekday weekday{std::chrono::sys_days{date}};
  return DateParts{static_cast<int>(static_cast<unsigned>(date.day())),
                   static_cast<int>(static_cast<unsigned>(date.month())), static_cast<int>(date.year()),
                   std::string(kWeekdays[weekday.c_encoding()])};
}

// The six date forms of "<7A>" .. "<7F>" and "<20A>" .. "<20F>".
std::array<std::string, 6> DateForms(DayNumber day, const TUtcClock& clock) {
  const std::optional<DateParts> parts = PartsOf(day);
  // Without a date all six forms are empty, so their tags vanish from the text instead of being
  // sent as written.
  if (!parts) return {};
  const std::string month = std::string(kMonths[static_cast<size_t>(parts->month - 1)].substr(0, 3));
  return {FormatDate("yy/mm/dd", day),
          FormatDate("mm/dd/yy", day),
          fmt::format("{}.{}.{}", parts->year, RomanNumeral(parts->month), parts->day),
          fmt::format("{}.{}.{}", parts->year, month, parts->day),
          parts->weekday,
          clock.DateText(day)};
}

// "59" as Set My Information stores it is sent as the full report.
std::string FullReport(std::string report) {
  report = Trim(report);
  // Only two digits are completed: "57" becomes "579", while "599" and "5NN" stay as they are.
  // Trimming first lets " 59 " count as two digits.
  if (report.size() == 2 && IsDigit(report[0]) && IsDigit(report[1])) report += '9';
  return report;
}

size_t LengthOf(const MacroText& pieces) {
  size_t length = 0;
  for (const MacroPiece& piece : pieces) length += piece.text.size();
  return length;
}

// Replaces every occurrence of the tag in the written pieces while the text is shorter than the limit, and
// keeps the text to 255 characters.
void ExpandTag(MacroText& pieces, size_t limit, std::string_view tag, const std::string& value) {
  // The limit is tested before each replacement, not after, so the last value may carry the text
  // past it; the cut below then applies. The loop ends because each pass takes one tag out of the
  // written pieces and the value goes in as not written, even if it contains the tag itself.
  while (LengthOf(pieces) < limit) {
    auto piece =
        std::ranges::find_if(pieces, [&](const MacroPiece& p) { return p.written && Contains(p.text, tag); });
    if (piece == pieces.end()) return;
    const size_t at = piece->text.find(tag);
    // The tail is copied before the erase destroys it. "DE <11> K" becomes "DE ", the value and "
    // K", with only the outer two still open to further tags.
    MacroPiece after{piece->text.substr(at + tag.size()), true};
    piece->text.erase(at);
    // Inserting invalidates piece, so the next insertion starts from the iterator returned here.
    const auto place = pieces.insert(piece + 1, MacroPiece{value, false});
    pieces.insert(place + 1, std::move(after));
    // The room is shared by the pieces from left to right. With 255 characters, pieces of 200 and
    // 100 leave the second with 55 and empty any that follow. Cutting before subtracting keeps the
    // unsigned room from wrapping.
    size_t room = TMessageSender::kLongestText;
    for (MacroPiece& each : pieces) {
      if (each.text.size() > room) each.text.erase(room);
      room -= each.text.size();
    }
  }
}

}  // namespace

// Translates a key code to its name in the settings: 46 to 52 are F1 to F7, 83 to 85 are F8 to
// F10, 93 to 102 are SF1 to SF10. Other codes but 77 give an empty view, which BufferText turns
// into an empty text. The views point at static text and stay valid.
std::string_view BufferKey(int code) {
  static constexpr std::array<std::string_view, 10> kPlain = {"F1", "F2", "F3", "F4", "F5",
                                                              "F6", "F7", "F8", "F9", "F10"};
  static constexpr std::array<std::string_view, 10> kShifted = {"SF1", "SF2", "SF3", "SF4", "SF5",
                                                                "SF6", "SF7", "SF8", "SF9", "SF10"};
  if (code >= 46 && code <= 52) return kPlain[static_cast<size_t>(code - 46)];
  if (code >= 83 && code <= 85) return kPlain[static_cast<size_t>(code - 83 + 7)];
  if (code >= 93 && code <= 102) return kShifted[static_cast<size_t>(code - 93)];
  if (code == 77) return "B4";
  return {};
}

std::string JoinPieces(const MacroText& pieces) {
  std::string text;
  for (const MacroPiece& piece : pieces) text += piece.text;
  return text;
}

// Changes neither the contact nor the counters; a serial that is not yet taken is only foretold.
// All values are worked out on each call, whether or not the text uses them.
MacroText TMessageSender::ExpandPieces(std::string_view text, size_t limit, const TQsoRecord& rec) const {
  const TSettingsFile& settings = env_.settings;
  const DateTime now = env_.clock.GetUtc();
  const DayNumber rec_date = rec.When().date;
  const std::array<std::string, 6> rec_dates = DateForms(rec_date, env_.clock);
  const std::array<std::string, 6> today = DateForms(now.date, env_.clock);
  const std::optional<DateParts> rec_parts = PartsOf(rec_date);
  const TQsoRecord last = env_.last_qso ? env_.last_qso() : TQsoRecord{};

  struct Tag {
    std::string_view tag;
    std::optional<std::string> value;  // nothing leaves the tag as it is written
  };
  std::optional<TimeOfDay> earlier;
  if (env_.dupes && env_.program_name != "LABELS") {
    const int32_t seconds = env_.dupes->BandTime(Trim(rec.Call), rec.Band);
    // A negative time means no earlier contact on this band.
    earlier = seconds < 0 ? std::nullopt : std::optional(TimeOfDay(seconds));
  }
  // There are three outcomes: without a dupe list, or in LABELS, the tag stays as written; without
  // an earlier contact it becomes empty; otherwise it becomes the time.
  auto earlier_time = [&](std::string_view picture) -> std::optional<std::string> {
    if (!env_.dupes || env_.program_name == "LABELS") return std::nullopt;
    return earlier ? FormatTime(picture, *earlier) : std::string();
  };
  auto friend_text = [&](std::string_view section) -> std::optional<std::string> {
    if (!env_.friends) return std::nullopt;
    return env_.friends->GetString(Trim(rec.Call), section);
  };
  // The serial of this contact once it has one: another station may have moved the counter since. Until
  // then, the one that it would take next.
  auto serial = [&](int counter) {
    // With no serial yet and a counter of 41 this gives "042"; a contact that already has 37 gives
    // "037" whatever the counter says.
    return ZeroPadded(rec.SentSerial != 0 ? rec.SentSerial : counter + 1, 3);
  };

  // The tags are replaced in this order, which decides who loses when the limit is reached. The
  // brackets are part of each tag, so "<7>" does not match inside "<7A>". "<BT>" is absent on
  // purpose of Transmit, which needs to find it still written.
  const Tag tags[] = {
      {"<1>", rec.Call},
      {"<2>", rec.RecdQth},
      {"<3>", FormatTime("hhmm", TimeOfDay(rec.RecdExtra))},
      {"<4>", ZeroPadded(rec.RecdSerial, 3)},
      {"<5>", ZeroPadded(rec.RecdZone, 2)},
      {"<6>", std::to_string(rec.RecdRs) + "9"},
      {"<7>", rec_parts ? fmt::format("{}{}.{}", rec_parts->day,
                                      kMonths[static_cast<size_t>(rec_parts->month - 1)].substr(0, 3),
                                      rec_parts->year)
                        : std::string()},
      {"<7A>", rec_dates[0]},
      {"<7B>", rec_dates[1]},
      {"<7C>", rec_dates[2]},
      {"<7D>", rec_dates[3]},
      {"<7E>", rec_dates[4]},
      {"<7F>", rec_dates[5]},
      {"<8A>", FormatTime("hh:mmZ", rec.Time)},
      {"<8B>", FormatTime("hh:mm", rec.Time)},
      {"<9>", rec.RecdQth},
      {"<11>", Trim(settings.GetString("Call", "PROFILE"))},
      {"<12>", Trim(settings.GetString("Qth", "PROFILE"))},
      {"<13>", FormatTime("hhmm", rec.SentTime)},
      {"<14>", serial(env_.serials.Total())},
      {"<14A>", serial(env_.serials.BandCount(rec.Band))},
      {"<15>", settings.GetString("CQZone", "PROFILE")},
      {"<16>", FullReport(settings.GetString("UsualRST", "PROFILE", "599"))},
      {"<19>", settings.GetString("Age", "PROFILE")},
      {"<20A>", today[0]},
      {"<20B>", today[1]},
      {"<20C>", today[2]},
      {"<20D>", today[3]},
      {"<20E>", today[4]},
      {"<20F>", today[5]},
      {"<21A>", FormatTime("hh:mmZ", now.time)},
      {"<21B>", FormatTime("hh:mm", now.time)},
      {"<22A>", std::string(kBandNames[rec.Band])},
      {"<22B>", std::string(kBandMegahertz[rec.Band])},
      {"<23A>", earlier_time("hh:mmZ")},
      {"<23B>", earlier_time("hh:mm")},
      {"<31>", last.Call},
      {"<32>", last.SentQth},
      {"<33>", FormatTime("hhmm", last.SentTime)},
      {"<34>", ZeroPadded(last.SentSerial, 3)},
      {"<35>", ZeroPadded(last.SentZone, 2)},
      {"<36>", std::to_string(last.SentRs) + "9"},
      {"<39>", last.RecdQth},
      {"<CR>", "\r"},
      {"<SP>", " "},
      {"<HI>", friend_text("HI")},
      {"<TU>", friend_text("TU")},
  };

  MacroText pieces{{std::string(text), true}};
  for (const Tag& tag : tags) {
    if (tag.value) ExpandTag(pieces, limit, tag.tag, *tag.value);
  }
  return pieces;
}

std::string TMessageSender::BufferText(int code) const {
  const std::string_view key = BufferKey(code);
  if (key.empty()) return {};
  return Cut(env_.settings.GetString(key, "FKEYS"), kBufferLength);
}

void TMessageSender::SendBuffer(int code, TQsoRecord& rec) {
  const std::string text = BufferText(code);
  // The stored text is searched, before expansion, so that the time is in the contact when its tag
  // is filled in. Later buffers keep the first time for as long as time_stamped_ is set.
  if (Contains(text, "<13>") && !time_stamped_) {
    rec.SentTime = env_.clock.UtcSeconds();
    time_stamped_ = true;
  }
  const bool by_band = Contains(text, "<14A>");
  // A contact takes one serial at most: a number other than 0 is kept when the buffer is sent
  // again. If both tags occur, "<14>" decides the counter and "<14A>" shows the same number.
  if ((by_band || Contains(text, "<14>")) && rec.SentSerial == 0) {
    if (Contains(text, "<14>")) {
      rec.SentSerial = env_.serials.Next(rec.Band);
    } else {
      const int count = env_.qso_count ? env_.qso_count() : 0;
      rec.SentSerial = env_.serials.NextByBand(rec.Band, static_cast<uint32_t>(count), env_.notices);
    }
    if (env_.serial_taken) env_.serial_taken(rec.Band, rec.SentSerial);
  }
  Transmit(ExpandPieces(text, kBufferLength, rec));
}

// Sends a buffer for a contact that must not change: no time is stamped and no serial taken.
void TMessageSender::SendRepeat(int code, const TQsoRecord& rec) {
  Transmit(ExpandPieces(BufferText(code), kBufferLength, rec));
}

// Keys the transmitter around the text, and asks for the insertion at each "<BT>" that the buffer holds.
void TMessageSender::Transmit(const MacroText& pieces) {
  TTnc& tnc = env_.tnc();
  // Only the call that keyed the transmitter releases it, so a transmission already under way goes
  // on afterwards.
  const bool keyed_here = !tnc.Transmitting();
  if (keyed_here) tnc.SetTransmit(true);
  constexpr std::string_view kBreak = "<BT>";
  std::string part;
  for (const MacroPiece& piece : pieces) {
    // Inserted values are passed on unsearched, so a "<BT>" inside one is sent as plain text.
    if (!piece.written) {
      part += piece.text;
      continue;
    }
    std::string_view rest = piece.text;
    // For "A<BT>B" this sends "A", asks for the insertion, and leaves "B" to be gathered with the
    // pieces that follow.
    for (size_t at; (at = rest.find(kBreak)) != std::string_view::npos;
         rest.remove_prefix(at + kBreak.size())) {
      part += rest.substr(0, at);
      // What precedes the break is handed over before the prompt opens, so it need not wait for
      // the operator's typing.
      tnc.SendString(part);
      part.clear();
      if (const std::optional<std::string> inserted = BreakTextPrompt()) tnc.SendString(*inserted);
    }
    part += rest;
  }
  tnc.SendString(part);
  if (keyed_here) tnc.SetTransmit(false);
}

// A cancelled prompt and a blank line both give nothing, and the buffer then goes on after the
// break.
std::optional<std::string> TMessageSender::BreakTextPrompt() {
  Window window(env_.ui, Rect{3, 3, 68, 5});
  const Palette& colours = env_.ui.Colours();
  const std::optional<std::string> line =
      ReadLine(env_.ui, window, env_.keys ? env_.keys : WaitForKeys(env_.ui),
               {.row = 1,
                .column = 1,
                .prompt = "Break Text:",
                .width = 50,
                .colours = {.prompt = colours.prompt, .field = colours.field, .control = colours.control}});
  if (!line) return std::nullopt;
  std::string text = Upper(Trim(*line));
  if (text.empty()) return std::nullopt;
  return text;
}

// Waits through the screen's Idle, and tests the clock again each time because Idle may return
// before the second is over.
void TMessageSender::WaitOneSecond() {
  const Instant until = env_.ui.Now() + std::chrono::seconds(1);
  while (env_.ui.Now() < until) env_.ui.Idle(until);
}

void TMessageSender::SendTextFile(Files& files, TMsgWin& msg_win) {
  const std::string name = Cut(msg_win.Prompt("File to send: ", ""), 30);
  if (name.empty()) return;
  std::string bytes;
  // The whole file is read before the transmitter is keyed, so a file that cannot be read never
  // starts a transmission.
  try {
    bytes = files.Read(name);
  } catch (const IoError&) {
    msg_win.Show("Unable to open: " + name);
    return;
  }
  TTnc& tnc = env_.tnc();
  const bool keyed_here = !tnc.Transmitting();
  if (keyed_here) tnc.SetTransmit(true);
  for (std::string line : Lines(bytes)) {
    line = Cut(line, kLongestText);
    for (char& ch : line) {
      // Each tilde holds the line back by one second before the line is sent as a whole, so two
      // make two seconds. The mark itself becomes a zero byte.
      if (ch != '~') continue;
      WaitOneSecond();
      ch = '\0';
    }
    tnc.SendString(line + '\r');
  }
  if (keyed_here) tnc.SetTransmit(false);
}

void BandStep(bool up, TQsoRecord& row0, TSettingsFile& settings,
              const std::function<void(Band)>& tune_radio) {
  const int count = static_cast<int>(kBands.size());
  const int index = static_cast<int>(row0.Band);
  // Wraps at both ends. With five bands, up from index 4 gives 0, and down from 0 gives (0 + 5 -
  // 1) % 5 = 4; without the added count the remainder would be negative. The index is thus always
  // in range for BandOfIndex, whose result is used unchecked.
  row0.Band = *BandOfIndex(up ? (index + 1) % count : (index + count - 1) % count);
  if (tune_radio) tune_radio(row0.Band);
  settings.SetString("Band", "CURRENT", kBandNames[row0.Band]);
}

}  // namespace zebu
