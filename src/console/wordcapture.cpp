/*
 * Cuts the clicked word out of a screen row, decides what it is and stores it in a contact.
 * TakeWord yields the text in upper case, Classify repairs it and tries the kinds the contest
 * names, and ApplyWord writes the result to the field for that kind. The delimiter table, read
 * from the settings at construction and whenever LoadDelimSet is called, decides where a word
 * ends.
 */
#include "console/wordcapture.h"

#include <algorithm>
#include <span>
#include <vector>

#include "contest/mults/lists.h"
#include "host/text.h"

namespace zebu {
namespace {

// The tests in Classify index characters up to p[5], so a word must be padded to at least this
// length before them.
constexpr size_t kPadded = 6;
constexpr size_t kLongestWord = 12;
constexpr int kMinutesPerDay = 24 * 60;

// Letters where figures were meant: the top row of the keyboard in the other shift.
constexpr std::string_view kShiftLetters = "QWERTYUIOP";
// Paired with kShiftLetters by position: Q gives 1, O gives 9 and P gives 0. Both strings must
// keep the same length and order.
constexpr std::string_view kShiftFigures = "1234567890";
// Words of letters only that are states or provinces as they stand.
constexpr std::string_view kKeptWords[] = {"OR", "WI", "WY", "PEI", "RI", "UT"};

// Empty text fails here, although std::ranges::all_of alone would be true for it.
bool AllOf(std::string_view text, auto test) { return !text.empty() && std::ranges::all_of(text, test); }

// At most n characters: the one after them in the padded word is a blank.
bool AtMost(std::string_view padded, size_t n) { return padded.size() <= n || padded[n] == ' '; }

// A contest without such a list finds nothing. The list's `unknown_item` stands for text it does
// not know, so that index never counts as found.
bool Found(const TMultList* list, std::string_view text) {
  if (!list) return false;
  const int item = list->IndexOf(text);
  return item != list->Kind().unknown_item && list->Holds(item);
}

}  // namespace

WordCapture::WordCapture(const TContest& contest, const TSettingsFile& settings, const Trace& trace)
    : contest_(contest), settings_(settings), trace_(trace) {
  // The table already holds its defaults from the class, so a refused setting still leaves
  // delimiters to work with.
  LoadDelimSet();
}

void WordCapture::LoadDelimSet() {
  const std::string text = Cut(settings_.GetString("DelimSet", "MOUSE", "$20,$2C,$2D,$2E"), 29);
  const std::vector<std::string> words = Split(text, ',');
  // The count is checked before the loop because `i` indexes the fixed table directly.
  if (Trim(text).empty() || words.size() > kMostDelimiters) return;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::optional<int64_t> code = ParseNumber(Cut(Trim(words[i]), 4));
    // An entry that is not a number keeps what the table held at that place, as do the places
    // beyond the end of a shorter list.
    if (!code) continue;
    if (*code >= 0 && *code < 127) {
      delimiters_[i] = static_cast<char>(*code);
    } else {
      delimiters_[i] = 0;
      trace_.TraceLine("Error loading [MOUSE] DelimSet :" + text);
    }
  }
}

bool WordCapture::IsDelimiter(char ch) const {
  // Zero marks an empty entry, so it must not match as a delimiter itself.
  return ch != 0 && std::ranges::find(delimiters_, ch) != delimiters_.end();
}

std::string WordCapture::TakeWord(std::string_view line, int column, int right_edge) const {
  const int style = settings_.GetWord("ClickStyle", "MOUSE", 0);
  const auto at = [&](int col) {
    return col >= 1 && col <= std::ssize(line) ? line[static_cast<size_t>(col - 1)] : ' ';
  };
  std::string word;
  if (style == 0) {
    // The right frame is left out: a click at column 10 with the frame at 15 reads columns 10 to
    // 14. At or beyond the frame the count is not positive and the word stays empty.
    const int count = std::min(static_cast<int>(kLongestWord), right_edge - column);
    for (int col = column; col < column + count; ++col) word += at(col);
    // Style 0 reads only from the click to the right. Trimming first means that a click on a blank
    // takes the next word within reach.
    word = Upper(Cut(Trim(word), kLongestWord));
    for (char& ch : word) {
      if (IsDelimiter(ch)) ch = ' ';
    }
    // A leading delimiter has become a blank by now and gives an empty word; with no blank at all,
    // find returns npos and the whole text is kept.
    return word.substr(0, word.find(' '));
  }
  if (style != 1 && style != 2) return {};
  // The row as the screen holds it, its first character counting as a blank.
  const auto cell = [&](int col) { return col <= 1 ? ' ' : at(col); };
  // Column 1 and everything left of it count as delimiters, which stops the leftward searches at
  // the edge of the row.
  const auto delimiter = [&](int col) { return col <= 1 || IsDelimiter(cell(col)); };
  const auto cut_at_delimiter = [&](std::string text) {
    const auto end = std::ranges::find_if(text, [&](char ch) { return IsDelimiter(ch); });
    return Trim(std::string(text.begin(), end));
  };
  if (cell(column) != ' ') {
    // Goes back at most 11 columns to the start of the word, so the 12 cells read from there still
    // include the clicked one. A click on the comma of "AB,CD" goes back to A and is then cut at
    // the comma, giving "AB".
    int start = column;
    while (start > column - 11 && !delimiter(start - 1)) --start;
    for (int col = start; col < start + 12; ++col) word += cell(col);
    return Upper(cut_at_delimiter(Trim(word)));
  }
  // On a blank, style 1 takes the word that begins in the next column, and style 2 the one that
  // ends in the column before. A delimiter directly beside the click gives an empty word.
  if (style == 1) {
    for (int col = column + 1; col <= column + 11 && !delimiter(col); ++col) word += cell(col);
  } else {
    int start = column - 1;
    while (start > column - 11 && !delimiter(start)) --start;
    for (int col = start + 1; col < column; ++col) word += cell(col);
  }
  return Upper(Trim(word));
}

bool WordCapture::IsCall(std::string_view padded) const {
  const std::string word = Trim(padded);
  const bool well_formed = AllOf(word, [](char ch) { return ch == '/' || IsDigit(ch) || IsUpper(ch); });
  const bool has_digit = std::ranges::any_of(word, IsDigit);
  const bool has_letter = std::ranges::any_of(word, IsUpper);
  // "1234Z" has digits, a letter and enough length, so without this test it would pass as a call.
  const bool is_time =
      padded.size() >= 5 && AllOf(padded.substr(0, 4), IsDigit) && (padded[4] == ' ' || padded[4] == 'Z');
  return well_formed && has_digit && has_letter && word.size() > 3 && !is_time;
}

bool WordCapture::IsState(std::string_view padded) const {
  return AtMost(padded, 2) && TUsStateList::StateIndex(Trim(padded.substr(0, 2))) != 0;
}

bool WordCapture::IsProvince(std::string_view padded) const {
  return AtMost(padded, 3) && Found(contest_.ClickedWordList(WordKind::Province), Trim(padded.substr(0, 3)));
}

// The time of a received exchange is close to now; across midnight as well.
bool WordCapture::IsTime(std::string_view padded, TimeOfDay utc_now) const {
  std::string word(padded);
  // The Z is dropped so that "1234Z" and "1234" are tested alike.
  if (word.size() >= 5 && word[4] == 'Z') word.erase(4, 1);
  if (word.size() < 4 || !AllOf(std::string_view(word).substr(0, 4), IsDigit)) return false;
  const int hours = (word[0] - '0') * 10 + (word[1] - '0');
  const int minutes = (word[2] - '0') * 10 + (word[3] - '0');
  if (word[0] > '2' || hours > 23 || word[2] > '5') return false;
  const int now = static_cast<int>(utc_now.count() / 60) % kMinutesPerDay;
  const int apart = std::abs(hours * 60 + minutes - now);
  // The shorter way round the day counts: 2355 against 0005 is 1430 minutes apart one way and 1440
  // - 1430 = 10 the other, which is within the default of 15.
  return std::min(apart, kMinutesPerDay - apart) <= settings_.GetWord("TimeDiff", "MOUSE", 15);
}

ClassifiedWord WordCapture::Classify(std::string_view given, TimeOfDay utc_now) const {
  std::string padded = PadRight(given, kPadded);
  const std::string trimmed = Trim(padded);
  const bool kept = std::ranges::find(kKeptWords, std::string_view(trimmed)) != std::end(kKeptWords);
  // Only a word made up entirely of these letters is turned into figures: "TOO" becomes "599". The
  // kept words are excepted, or "OR" would turn into "94".
  if (!kept && AllOf(trimmed, [](char ch) { return kShiftLetters.find(ch) != std::string_view::npos; })) {
    for (char& ch : padded) {
      if (const size_t i = kShiftLetters.find(ch); i != std::string_view::npos && ch != ' ')
        ch = kShiftFigures[i];
    }
  }
  // "12:34" becomes "1234". Removing characters shortens the text, so it is padded again before
  // the tests index into it.
  std::erase_if(padded, [](char ch) { return ch == '.' || ch == ':'; });
  padded = PadRight(padded, kPadded);
  const std::string word = Trim(padded);
  if (word.empty()) return {};

  const auto test = [&](WordKind kind) {
    const std::string_view p = padded;
    switch (kind) {
      case WordKind::Call: return IsCall(p);
      case WordKind::State: return IsState(p);
      case WordKind::Province: return IsProvince(p);
      case WordKind::Serial:
        // Three or four leading digits. The Z tests keep a time such as "1234Z" from being taken
        // as a serial number.
        return AllOf(p.substr(0, 3), IsDigit) && (IsDigit(p[3]) || p[3] == ' ') && p[4] != 'Z' && p[5] != 'Z';
      case WordKind::Time: return IsTime(p, utc_now);
      case WordKind::Age: return AllOf(p.substr(0, 2), IsDigit) && p[2] == ' ';
      case WordKind::Zone:
        // Both sides have two characters, so comparing them as text orders them as numbers: "05"
        // and "40" pass, "41" and "00" do not.
        return p[0] >= '0' && p[0] <= '4' && IsDigit(p[1]) && p[2] == ' ' && p.substr(0, 2) <= "40" &&
               p.substr(0, 2) != "00";
      case WordKind::Name: return AllOf(word, IsUpper);
      case WordKind::Class: {
        // Padding on the left lines up one and two digits: "2A" becomes " 2A" and "12B" stays, so
        // the letter is always at index 2.
        const std::string right = PadLeft(word, 3);
        return right.size() == 3 && (right[0] == ' ' || IsDigit(right[0])) && IsDigit(right[1]) &&
               right[2] >= 'A' && right[2] <= 'E';
      }
      case WordKind::Section: return Found(contest_.ClickedWordList(WordKind::Section), Cut(word, 3));
      case WordKind::Year: {
        // The digit test comes before std::stoi, which throws on text that is not a number.
        if (word.size() != 4 || (word[0] != '1' && word[0] != '2') || !AllOf(word, IsDigit)) return false;
        const int year = std::stoi(word);
        return year >= 1900 && year <= 2155;
      }
      case WordKind::None: break;
    }
    return false;
  };
  // The first kind that fits wins, so the contest's order settles words that fit several: "1234"
  // can be a serial number or, near that hour, a time. A time is returned as its four digits,
  // without the Z, as ApplyWord parses it.
  for (WordKind kind : contest_.ClickedWordKinds()) {
    if (test(kind)) return {kind, kind == WordKind::Time ? padded.substr(0, 4) : word};
  }
  return {};
}

bool ApplyWord(const ClassifiedWord& classified, TQsoRecord& qso) {
  const std::string& word = classified.word;
  switch (classified.kind) {
    case WordKind::None:
    case WordKind::Call: return false;
    case WordKind::State:
      qso.RecdQth = Cut(word, 2);
      // The zone follows from the state, so one click fills two fields; a province leaves the zone
      // alone.
      qso.RecdZone = static_cast<uint8_t>(TUsStateList::ZoneOf(qso.RecdQth));
      return true;
    case WordKind::Province: qso.RecdQth = Trim(Cut(word, 3)); return true;
    case WordKind::Serial:
    case WordKind::Year: {
      const std::optional<int64_t> number = ParseDecimal(word);
      // The field has 16 bits: 70000 is refused here, where the cast would have stored 4464.
      if (!number || *number < 0 || *number > 65535) return false;
      qso.RecdSerial = static_cast<uint16_t>(*number);
      return true;
    }
    case WordKind::Time: {
      const std::optional<TimeOfDay> time = ParseTime("hhmm", word);
      if (!time) return false;
      // Stored as seconds since midnight: "1234" becomes 12 * 3600 + 34 * 60 = 45240.
      qso.RecdExtra = time->count();
      return true;
    }
    case WordKind::Age:
    case WordKind::Section: qso.RecdQth = Cut(word, kQthLength); return true;
    case WordKind::Zone: {
      const std::optional<int64_t> zone = ParseDecimal(word);
      if (!zone || *zone < 1 || *zone > 40) return false;
      qso.RecdZone = static_cast<uint8_t>(*zone);
      return true;
    }
    case WordKind::Name:
    case WordKind::Class: qso.Comments = Cut(word, kCommentsLength); return true;
  }
  return false;
}

}  // namespace zebu
