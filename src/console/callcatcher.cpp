/*
 * Gathers received characters in a short sliding text, cuts candidates out of it and tests them as
 * calls by one of three rules. CatchCall saves last_caught_ in before_, the mode's method then
 * overwrites last_caught_ with its candidate, and Restore takes a rejected one back, so between
 * characters last_caught_ holds an accepted call or nothing. An accepted call goes through
 * ReportCaughtCall to the queue, the receive window and the hooks. TakeCaughtCall is a separate
 * path, which copies a given call into row0_.
 */
#include "console/callcatcher.h"

#include <algorithm>

#include "core/notices.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr size_t kTextLimit = 15;
constexpr size_t kTailLimit = 8;

// The slash belongs to the set so that a call such as K1ABC/4 stays one word.
bool InCatchSet(char ch) { return ch == '/' || IsDigit(ch) || IsUpper(ch); }

// Adds a received character to a collector and gives what was added: a character outside the catch set
// counts as a blank, and 0 means that a second blank in a row was dropped.
char Collect(std::string& collector, size_t limit, char received) {
  char ch = Upper(received);
  if (!InCatchSet(ch)) ch = ' ';
  if (ch == ' ' && !collector.empty() && collector.back() == ' ') return 0;
  collector += ch;
  if (collector.size() > limit) collector.erase(0, 1);
  // Comes last because dropping the oldest character can bring a blank to the front. The text thus
  // starts with a word or is empty, and min turns the npos of an all-blank text into its whole
  // length. A blank that arrives at an empty collector is stripped here but still returned as a
  // blank.
  collector.erase(0, std::min(collector.find_first_not_of(' '), collector.size()));
  return ch;
}

// Where each word of the text starts and ends.
struct WordPlace {
  size_t start;
  size_t end;
};
// `end` is one past the word, so "CQ DE " gives {0,2} and {3,5}; a last word without a blank after
// it ends at the text's size.
std::vector<WordPlace> WordPlaces(std::string_view text) {
  std::vector<WordPlace> places;
  size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    const size_t end = std::min(text.find(' ', at), text.size());
    places.push_back({at, end});
    at = end;
  }
  return places;
}

}  // namespace

// Both tests are needed: "TEST" has no digit and "599" no letter, so neither passes.
bool LooksLikeCall(std::string_view text) {
  return std::ranges::any_of(text, IsUpper) && std::ranges::any_of(text, IsDigit);
}

TCallCatcher::TCallCatcher(TSettingsFile& settings, Ui& ui, TZebuWin& rx_win, ContestLink& contest,
                           TCallQueue& queue, TQsoRecord& row0, CatchHooks hooks)
    : settings_(settings),
      ui_(ui),
      rx_win_(rx_win),
      contest_(contest),
      queue_(queue),
      row0_(row0),
      hooks_(std::move(hooks)),
      catch_attr_(ui.Colours().catch_good) {}

// The setting is read anew for each test, so a changed call counts at once. It is put in upper
// case because the collectors hold upper case.
bool TCallCatcher::IsOwnCall(std::string_view call) const {
  return call == Upper(Trim(settings_.GetString("Call", "PROFILE")));
}

bool TCallCatcher::IsKnownCall(std::string_view call) const {
  return contest_.Dupes().IsKnownCall(call, hooks_.in_master_list);
}

void TCallCatcher::CatchCall(char ch) {
  // Must precede the mode's method, which overwrites last_caught_ before it knows whether the
  // candidate will do.
  before_ = last_caught_;
  switch (settings_.GetByte("Detector", "PROFILE", 2)) {
    case 0: return;
    case 2: return AfterDeOrKnown(ch);
    case 3: return KnownPrefix(ch);
    default: return AfterDe(ch);
  }
}

// Mode 1: only a call that follows the word DE.
void TCallCatcher::AfterDe(char ch) {
  const char collected = Collect(catch_text_, kTextLimit, ch);
  if (collected == 0) return;
  const std::vector<std::string> words = Words(catch_text_);
  if (words.size() <= 1) return;
  if (words.size() >= 3) {
    // The first letter of a third word pushes out the oldest word. "TEST DE K" becomes "DE K", so
    // DE stands in front by the time the blank after the call arrives.
    catch_text_.erase(0, catch_text_.find(' ') + 1);
    return;
  }
  if (words[0] != "DE" || collected != ' ' || catch_text_.size() <= 3) return;
  last_caught_ = Cut(words[1], kCallLength);
  // The 4 covers DE, the blank after it and the blank that ended the call: "DE K1ABC " loses 5 + 4
  // = 9 characters and is empty.
  catch_text_.erase(0, std::min(last_caught_.size() + 4, catch_text_.size()));
  if (!IsOwnCall(last_caught_) && LooksLikeCall(last_caught_)) return ReportCaughtCall();
  Restore();
}

// Mode 2: a call after DE, or any call that the log or the master call list knows.
void TCallCatcher::AfterDeOrKnown(char ch) {
  // Work is done only when a blank has ended a word. A lone "DE " stays in the collector to wait
  // for its call.
  if (Collect(catch_text_, kTextLimit, ch) != ' ' || catch_text_ == "DE ") return;
  const std::vector<WordPlace> places = WordPlaces(catch_text_);
  auto word = [&](size_t i) { return catch_text_.substr(places[i].start, places[i].end - places[i].start); };
  bool has_de = false;
  for (size_t i = 0; i < places.size(); ++i) has_de = has_de || word(i) == "DE";

  if (has_de) {
    if (places.size() < 2) return;
    size_t de = 0;
    while (de + 1 < places.size() && word(de) != "DE") ++de;
    // DE is the last word so far; the text is kept, and the next blank brings the call.
    if (de + 1 == places.size()) return;
    last_caught_ = Cut(word(de + 1), kCallLength);
    // Everything up to the call goes, so that it is not caught twice. In "CQ DE K1ABC " the call
    // ends at 11, and min(13, 12) empties the text.
    catch_text_.erase(0, std::min(places[de + 1].end + 2, catch_text_.size()));
    if (last_caught_.size() > 3 && !IsOwnCall(last_caught_) && LooksLikeCall(last_caught_)) {
      SetCatchAttr(last_caught_);
      return ReportCaughtCall();
    }
    return Restore();
  }

  while (!Trim(catch_text_).empty()) {
    const size_t blank = catch_text_.find(' ');
    const std::string first = catch_text_.substr(0, blank);
    catch_text_.erase(0, blank == std::string::npos ? catch_text_.size() : blank + 1);
    // Saved again for each word, so that a rejected word brings back the call accepted just before
    // it and not an older one.
    before_ = last_caught_;
    last_caught_ = Cut(first, kCallLength);
    // Without DE in front, the word must also be known to the log or the master list, which keeps
    // out exchange text that merely mixes letters and digits.
    if (first.size() > 3 && !IsOwnCall(last_caught_) && LooksLikeCall(last_caught_) &&
        IsKnownCall(last_caught_)) {
      SetCatchAttr(last_caught_);
      ReportCaughtCall();
    } else {
      Restore();
    }
  }
}

// Mode 3: the longest stretch at the start of the last characters that is a known call.
void TCallCatcher::KnownPrefix(char ch) {
  Collect(catch_tail_, kTailLimit, ch);
  // Up to two leading words of one or two characters are dropped, since the search needs at least
  // four characters from the start of the tail.
  for (int pass = 0; pass < 2; ++pass) {
    const size_t blank = catch_tail_.find(' ');
    if (blank < 3) catch_tail_.erase(0, blank + 1);
  }
  if (catch_tail_.size() < 4) return;
  const size_t blank = catch_tail_.find(' ');
  const size_t first_blank = blank == std::string::npos ? 0 : blank + 1;  // counted from 1; 0 for none
  size_t found = 0;
  // Lengths are tried from four upward, and the first known one ends the search. For "K1ABC "
  // first_blank is 6, so lengths 4 and 5 are tried and the blank stays out; with no blank in the
  // tail, only length 4 is tried.
  for (size_t n = 4; n <= catch_tail_.size(); ++n) {
    if (IsKnownCall(catch_tail_.substr(0, n))) {
      found = n;
      break;
    }
    if (n + 1 >= first_blank) break;
  }
  if (found == 0) return;
  last_caught_ = catch_tail_.substr(0, found);
  if (!IsOwnCall(last_caught_) && LooksLikeCall(last_caught_)) {
    ReportCaughtCall();
    // Takes the character after the call away too. After a rejection the tail stays and is
    // searched again with the next character.
    catch_tail_.erase(0, std::min(found + 1, catch_tail_.size()));
  } else {
    Restore();
  }
}

void TCallCatcher::SetCatchAttr(std::string_view call) {
  const Palette& colours = ui_.Colours();
  catch_attr_ = contest_.Dupes().WorkedOnBand(call, row0_.Band) ? colours.catch_dupe : colours.catch_good;
}

void TCallCatcher::ReportCaughtCall() {
  // A copy, so that the views handed to the hooks stay valid even if last_caught_ is cleared
  // meanwhile.
  const std::string call = last_caught_;
  SetCatchAttr(call);
  const std::string_view note = contest_.ContestId() == "SPRI" ? "-Not yet " : "-DUPE ";
  // The contest is asked about a scratch record with just call and band, so the contact being
  // typed in row0_ is not disturbed.
  TQsoRecord scratch;
  scratch.Call = call;
  scratch.Band = row0_.Band;
  const bool put_messages = settings_.GetBool("PutMsgs", "PROFILE", false);
  // A call that may not be worked is kept out of the queue but is still coloured and shown below.
  if (contest_.CallAllowed(scratch)) {
    queue_.Push(call);
  } else if (put_messages) {
    rx_win_.PutString(std::string{inband::kHighlight, inband::kBell} + std::string(note) + inband::kNormal);
  }
  rx_win_.MarkCall(call, catch_attr_);
  if (settings_.GetBool("QuoteCall", "PROFILE", false)) {
    rx_win_.PutString(std::string{inband::kHighlight} + " \"" + Trim(call) + "\" " + inband::kNormal +
                      inband::kBell);
  }
  if (put_messages) contest_.AnnounceMults(scratch);
  if (hooks_.show_worked_before) hooks_.show_worked_before(call);
  if (hooks_.show_multiplier) {
    // In ARFD the exchange comes from the log, so a call not found there is not shown. Elsewhere
    // scratch.RecdQth is passed as it was created, since the contest calls above take the record
    // as const.
    if (contest_.ContestId() != "ARFD") {
      hooks_.show_multiplier(call, scratch.RecdQth);
    } else if (contest_.Dupes().Find(call)) {
      hooks_.show_multiplier(call, contest_.Dupes().LastExchange(call));
    }
  }
  contest_.ClearCountry();
}

void TCallCatcher::TakeCaughtCall(std::string_view call) {
  const std::string trimmed = Trim(call);
  if (trimmed.empty()) return;
  // The call must be in the record before LookupCountry, which works from the record.
  row0_.Call = Cut(trimmed, kCallLength);
  contest_.LookupCountry(row0_);
  if (!settings_.GetBool("PutMsgs", "PROFILE", true)) return;
  const std::string bell_highlight{inband::kBell, inband::kHighlight};
  if (contest_.ContestId() == "SPRI") {
    if (!contest_.CallAllowed(row0_)) rx_win_.PutString(bell_highlight + "Not yet" + inband::kNormal);
  } else if (contest_.Dupes().WorkedOnBand(row0_.Call, row0_.Band)) {
    rx_win_.PutString(bell_highlight + "-DUPE " + inband::kNormal);
  } else {
    // Reached only with PutMsgs on, outside SPRI, and for a call not yet worked on this band.
    contest_.CallEntered(row0_.Call, row0_);
  }
}

}  // namespace zebu
