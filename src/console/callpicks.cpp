/*
 * Offers calls related to the one in the entry line, in two pick lists and one text window. Each
 * function trims row0.Call first and does nothing when it is blank. row0 is const here, so a
 * chosen call is returned and the caller has to enter it; an empty result covers a blank field, no
 * matches and no choice alike.
 */
#include "console/callpicks.h"

#include <algorithm>

#include "host/text.h"
#include "tui/picklist.h"

namespace zebu {

std::optional<std::string> SimilarCalls(Ui& ui, const KeyHook& keys, const TDupeTable& dupes,
                                        const TQsoRecord& row0) {
  const std::string text = Trim(row0.Call);
  if (text.empty()) return std::nullopt;
  const std::vector<std::string> calls = dupes.SimilarCalls(text);
  if (calls.empty()) return std::nullopt;
  // The item functions refer to `calls` by index, so the list must stay unchanged while it is
  // open. `alternate` is true for calls not yet worked on row0's band.
  const std::optional<int> picked = PickFromList(
      ui, keys,
      {.place = Rect{1, 1, 80, 15},
       .title = "Similar callsigns this contest",
       .count = static_cast<int>(calls.size()),
       .item = [&calls](int i) { return calls[static_cast<size_t>(i)]; },
       .alternate = [&](int i) { return !dupes.WorkedOnBand(calls[static_cast<size_t>(i)], row0.Band); }});
  if (!picked) return std::nullopt;
  return calls[static_cast<size_t>(*picked)];
}

std::optional<std::string> SuperCheckPartial(Ui& ui, const KeyHook& keys, const TDupeTable& dupes,
                                             TMasterList* master, const TQsoRecord& row0) {
  const std::string text = Trim(row0.Call);
  if (text.empty()) return std::nullopt;
  std::vector<std::string> matches;
  if (master) {
    master->PartialSearch(text);
    // MatchAt counts from 1, unlike the list items. Without a master list `matches` stays empty
    // and the log alone supplies the lines.
    for (int i = 1; i <= master->MatchCount(); ++i) matches.push_back(master->MatchAt(i));
  }
  const std::vector<std::string> lines = dupes.SuperCheckPartial(text, matches);
  if (lines.empty()) return std::nullopt;
  const std::optional<int> picked =
      PickFromList(ui, keys,
                   {.place = Rect{1, 1, 80, 15},
                    .title = "Super Partial Check   '*' = worked this contest",
                    .count = static_cast<int>(lines.size()),
                    .item = [&lines](int i) { return lines[static_cast<size_t>(i)]; }});
  if (!picked) return std::nullopt;
  std::string call = lines[static_cast<size_t>(*picked)];
  // The star marks a worked call in the list only; the caller gets the bare call.
  if (call.starts_with('*')) call.erase(0, 1);
  return Trim(call);
}

void CallsignCheck(Ui& ui, TContest& contest, const TQsoRecord& row0) {
  const std::string call = Trim(row0.Call);
  if (call.empty()) return;
  TQsoRecord scratch = row0;
  CCountry& countries = contest.Countries();
  std::string country;
  if (countries.Lookup(scratch) != kUnknownCountry)
    country = Trim(countries.Current().MainPrefix) + ": " + countries.Current().Name + " ";
  // Only after prefix and name have been copied into `country`, because this clears the entry they
  // are read from.
  countries.ClearCurrent();
  const std::string text = contest.Dupes().CallsignCheck(call, country);
  const std::string title = "Callsign Check: " + call;
  // Wide enough for the text and a blank after it, and for the whole title between the frame's corners.
  const int width = std::max(static_cast<int>(text.size()) + 3, static_cast<int>(title.size()) + 2);
  // A 30-character text gives width 33 and right edge 45 + 33 - 1 = 77; a wider window is cut off
  // at the last screen column.
  Window window(ui, {45, 3, std::min(45 + width - 1, ui.ScreenSize().columns), 7}, {title});
  window.Write(2, 2, text);
  ui.WaitKey();
}

}  // namespace zebu
