/*
 * Writes the score and then checks it against the message sections in the settings, which also
 * remember the messages already shown.
 */
#include "contest/windows/scorewin.h"

#include <fmt/core.h>

#include "contest/windows/panel.h"
#include "host/text.h"

namespace zebu {

TScoreWin::TScoreWin(Ui& ui, TSettingsFile& settings, Notices& notices)
    : ui_(ui), settings_(settings), notices_(notices), window_(ui, ScoreWinBounds, {.frame = kNoFrame}) {}

void TScoreWin::Update(int64_t score) {
  window_.Write(1, 1, fmt::format("{:>12}", score), ui_.Colours().window);
  ScoreMessages(settings_, notices_, score);
}

void ScoreMessages(TSettingsFile& settings, Notices& notices, int64_t score) {
  for (int i = 1; i <= 10; ++i) {
    const std::string section = Cut(settings.GetString(fmt::format("M{}", i), "SCORE MESSAGES"), 9);
    // A section without USED counts as used, so a message needs USED set to off before it can
    // appear.
    if (section.empty() || settings.GetBool("USED", section, true)) continue;
    // A threshold is read as a 64-bit number, so a score past two thousand million still compares right.
    const int64_t threshold = ParseNumber(settings.GetRaw("Score", section)).value_or(99999999);
    // The score must exceed the threshold: 1000 fires at 1001, not at 1000.
    if (threshold < score) {
      notices.ShowMessage(settings.GetString("MSG", section, "Great job!"));
      settings.SetString("Used", section, "Yes");
    }
  }
}

}  // namespace zebu
