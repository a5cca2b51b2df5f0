/*
 * Shows messages, I/O errors and the about text in boxes that wait for a key. The PlainNotices
 * methods first ask whether the user interface is interactive; if not, they print the text as
 * error lines and return at once, and otherwise they pass it to the free functions, which can also
 * be called directly.
 */
#include "core/boxes.h"

#include <fmt/core.h>

#include "core/product.h"
#include "host/text.h"
#include "tui/window.h"

namespace zebu {

BoxAnswer PlainNotices::MessageBox4(std::string_view title, std::string_view line1, std::string_view line2,
                                    std::string_view line3) {
  if (!ui_.IsInteractive()) {
    for (std::string_view line : {title, line1, line2, line3}) {
      if (!line.empty()) terminal_.PrintError(fmt::format("{}\n", line));
    }
    // No key was pressed, so the answer must be neither Enter nor Esc.
    return BoxAnswer::Other;
  }
  return ShowMessageBox4(ui_, title, line1, line2, line3);
}

BoxAnswer ShowMessageBox4(Ui& ui, std::string_view title, std::string_view line1, std::string_view line2,
                          std::string_view line3) {
  // The box grows to the right rather than cut a file name short.
  const auto longest = static_cast<int>(std::max({line1.size(), line2.size(), line3.size()}));
  // The text starts at column 16, inside the frame at 15. A line of 60 characters ends at 75 and
  // puts the right edge at 16 + 60 = 76, while shorter lines keep it at 65 and the screen's width
  // limits it.
  Window box(ui, {15, 6, std::clamp(16 + longest, 65, ui.ScreenSize().columns), 10}, {std::string(title)});
  box.Write(1, 1, line1);
  box.Write(2, 1, line2);
  box.Write(3, 1, line3);
  const KeyWord key = ui.WaitKey();
  if (key == keys::Enter) return BoxAnswer::Enter;
  return key == keys::Esc ? BoxAnswer::Esc : BoxAnswer::Other;
}

void PlainNotices::IoErrorBox(std::string_view error, std::string_view hint) {
  if (!ui_.IsInteractive()) {
    terminal_.PrintError(fmt::format("ZEBU I/O Error\n{}\n{}\n", error, hint));
    return;
  }
  ShowIoErrorBox(ui_, error, hint);
}

void ShowIoErrorBox(Ui& ui, std::string_view error, std::string_view hint) {
  constexpr Attr kWhiteOnBlack = 0x0F;
  Window box(ui, {5, 18, 75, 23},
             {.title = " ZEBU I/O Error ",
              .frame = kDoubleFrame,
              .text_attr = kWhiteOnBlack,
              .frame_attr = kWhiteOnBlack,
              .title_attr = kWhiteOnBlack});
  const int width = box.Inside().right - box.Inside().left + 1;
  box.Write(2, 1, error);
  // Half the spare width goes before the hint: 29 characters in a width of 69 start at column 1 +
  // 20 = 21. A hint wider than the box starts at column 1 instead of a negative place.
  box.Write(4, 1 + std::max(0, (width - static_cast<int>(hint.size())) / 2), hint);
  ui.WaitKey();
}

void ShowAbout(Ui& ui) {
  Window box(ui, {22, 5, 58, 20}, {"About ZEBU by QZ9Y"});
  box.Write(2, 1, fmt::format("     Product:      {}", kProductName));
  box.Write(3, 1, fmt::format("     Version:      {}", Trim(kVersionText)));
  box.Write(6, 6, "A logger for amateur-radio");
  box.Write(7, 6, "RTTY contests.");
  box.Write(10, 6, "Country list by");
  box.Write(11, 6, "Jim Reisert, AD1C.");
  ui.WaitKey();
}

}  // namespace zebu
