// The score summary window that every contest shows its own lines in.
#include "contest/base/contest.h"
#include "tui/window.h"

namespace zebu {

void TContest::ShowScoreWindow(std::string_view title, const std::vector<std::string>& lines) {
  Ui& ui = Env().ui;
  // Over the receive window, whose right column is W - 12 and top row 1.
  Window window(ui,
                [](Size screen) {
                  return Rect{screen.columns - 52, 2, screen.columns - 14, 12};
                },
                {.title = std::string(title)});
  for (size_t i = 0; i < lines.size(); ++i) window.Write(static_cast<int>(i) + 1, 1, lines[i]);
  window.WriteAt({12, window.Bounds().left + 14}, "Press Any Key to continue");
  ui.WaitKey();
}

}  // namespace zebu
