/*
 * Shows a running stream of characters in a framed window and keeps its latest lines for paging
 * back. Every character passes through WriteChar, which wipes the cursor mark, captures the
 * character if asked to, acts on it and then wraps the line. NewLine copies the finished row into
 * a buffer of fixed length before the row can scroll away. ScrollBack pages through that buffer in
 * a second window laid over the inside of the first.
 */
#include "console/rxwin.h"

#include <algorithm>

#include "core/beep.h"
#include "core/notices.h"
#include "core/product.h"
#include "host/text.h"
#include "station/tnc/tnc.h"

namespace zebu {
namespace {

// Paging opens at line count - 10 and closes from line count - 15 on, so both must stay above
// zero.
constexpr int kLeastScrollLines = 25;
constexpr int kLargestIncrement = 15;
constexpr size_t kLongestCapture = 80;

}  // namespace

// A screen of 80 by 25 gives columns 1 to 68 and rows 1 to 18.
Rect RxWinBounds(Size screen) { return {1, 1, screen.columns - 12, screen.rows - 7}; }

TZebuWin::TZebuWin(Ui& ui, Files& files, TSettingsFile& settings, std::string capture_name)
    : ui_(ui),
      files_(files),
      settings_(settings),
      capture_name_(std::move(capture_name)),
      win_(ui, RxWinBounds, {.title = std::string(kProductLine)}),
      text_attr_(ui.Colours().window),
      scroll_lines_(std::max(settings.GetByte("Lines", "RX-SCROLLING", 50), kLeastScrollLines)),
      scroll_increment_(std::min(settings.GetByte("Increment", "RX-SCROLLING", 5), kLargestIncrement)) {
  // Filled with blank lines from the start, so that NewLine has a line to drop and ScrollBack can
  // index the buffer at once.
  for (int i = 0; i < scroll_lines_; ++i) {
    scroll_buffer_.emplace_back(static_cast<size_t>(InnerWidth()), Cell{' ', ui.Colours().window});
  }
  DrawMarks();
  win_.OnMoved([this] { DrawMarks(); });
}

// The mouse targets of the scroll bar on the right frame, and the joint of the right-hand panel's line.
void TZebuWin::DrawMarks() {
  const Attr frame = ui_.Colours().frame;
  const int column = win_.Bounds().right;
  for (int row = 1; row <= 15; ++row) {
    const char mark = row <= 5 ? '\x1E' : row >= 7 && row <= 9 ? '\xFE' : row >= 11 ? '\x1F' : '\xB3';
    // On a low window the marks stop above the bottom frame.
    if (win_.Inside().top + row - 1 < win_.Bounds().bottom)
      win_.WriteAt({win_.Inside().top + row - 1, column}, {&mark, 1}, frame);
  }
  win_.WriteAt({7, column}, "\xC3", frame);
}

bool TZebuWin::TypingMode() const {
  const TTnc* device = device_();
  return device && (device->Talk() || device->Transmitting());
}

bool TZebuWin::ShowsUpperHalf() const {
  const TTnc* device = device_();
  return device && device->ShowsUpperHalf();
}

void TZebuWin::PutString(std::string_view text) {
  for (char ch : text) WriteChar(ch);
}

void TZebuWin::Show(char ch) {
  win_.Write(row_, col_, {&ch, 1}, text_attr_);
  ++col_;
}

void TZebuWin::CaptureChar(char ch) {
  if (capture_buffer_.size() < kLongestCapture) capture_buffer_ += ch;
  const auto data_count = static_cast<size_t>(settings_.GetByte("DataCount", "PROFILE", 40));
  // Characters are collected to save file writes: with DataCount 40 the 40th triggers one. A count
  // of 0 or above 79 means 80.
  if (capture_buffer_.size() < (data_count == 0 || data_count > 79 ? 80 : data_count)) return;
  try {
    files_.Append(capture_name_, capture_buffer_);
  } catch (const IoError&) {
    // A capture that cannot be written is dropped: the contest goes on.
  }
  capture_buffer_.clear();
}

void TZebuWin::WriteChar(char ch) {
  const int width = InnerWidth();
  const auto code = static_cast<unsigned char>(ch);
  // Wipes the cursor mark first, as the character may move the cursor elsewhere.
  win_.Write(row_, col_, " ", text_attr_);
  // Captured before it is interpreted, so control codes reach the file too.
  if (settings_.GetBool("RecordData", "PROFILE", false)) CaptureChar(ch);

  const Palette& colours = ui_.Colours();
  switch (code) {
    case inband::kBell: Beep(ui_, settings_); break;
    case 8: col_ = std::max(col_ - 1, 1); break;
    case 10: break;
    case inband::kNewLine: NewLine(); break;
    case inband::kThirdColour: text_attr_ = colours.third; break;
    case inband::kHighlight: text_attr_ = colours.highlight; break;
    case inband::kNormal: text_attr_ = colours.window; break;
    case 32:
      // Breaks lines at a blank near the edge, so that words stay whole: with 80 columns the
      // default is 63, and a blank due in column 63 or later starts a new line.
      if (col_ < settings_.GetByte("AutoCr", "PROFILE", ui_.ScreenSize().columns - 17)) {
        Show(' ');
      } else {
        NewLine();
      }
      break;
    default:
      if (code >= 128) {
        // While typing, control codes are shown as a caret and a letter: 3 becomes "^C", since 3 +
        // 64 is "C". The width test leaves room for both and the cursor mark.
        if (ShowsUpperHalf()) Show(ch);
      } else if (code <= 23 && code != 0 && code != 11) {
        if (TypingMode() && col_ < width - 2) {
          Show('^');
          Show(static_cast<char>(code + 64));
        }
      } else {
        Show(ch);
      }
  }

  if (TypingMode()) {
    // The cursor mark needs a column of its own, so in typing mode the line breaks one column
    // earlier.
    if (col_ >= width) NewLine();
    // Two blanks remove the deleted character and the old cursor mark beside it.
    if (code == 8) win_.Write(row_, col_, "  ", text_attr_);
    if (col_ <= width) win_.Write(row_, col_, "_", text_attr_);
  } else if (col_ > width) {
    NewLine();
  }
}

void TZebuWin::NewLine() {
  col_ = 1;
  std::vector<Cell> line;
  // The row must be copied before ScrollUp moves it. The whole line takes the colour in force now,
  // not that of each character.
  for (char ch : RowText(row_)) line.push_back({ch, text_attr_});
  // One line out for each line in keeps the size at scroll_lines_, on which the indexing in
  // ScrollBack depends.
  scroll_buffer_.pop_front();
  scroll_buffer_.push_back(std::move(line));
  if (row_ < InnerRows()) {
    ++row_;
  } else {
    win_.ScrollUp();
  }
}

void TZebuWin::Clear() {
  win_.Clear();
  row_ = 1;
  col_ = 1;
}

std::string TZebuWin::RowText(int row) const { return win_.Read(row, 1, InnerWidth()); }

void TZebuWin::MarkCall(std::string_view call, Attr attr) {
  const int length = static_cast<int>(call.size());
  if (length == 0) return;
  // Searches from the cursor leftwards, so the latest of several equal calls is marked.
  for (int start = std::min(col_, InnerWidth() - length + 1); start >= 1; --start) {
    if (win_.Read(row_, start, length) == call) return win_.Recolour(row_, start, length, attr);
  }
  if (row_ == 1 || length >= InnerWidth()) return;
  for (int start = InnerWidth() - length; start >= 1; --start) {
    if (win_.Read(row_ - 1, start, length) == call) return win_.Recolour(row_ - 1, start, length, attr);
  }
}

void TZebuWin::ScrollBack(bool back) {
  if (!view_) {
    // With 50 lines and a step of 5, the first page back starts at 40 - 5 = 35; a step forward
    // from there closes the view.
    view_top_ = scroll_lines_ - 10;
    view_.emplace(
        ui_, [this](Size) { return win_.Inside(); }, WindowLook{.frame = kNoFrame});
  }
  if (back) {
    view_top_ = scroll_increment_ < view_top_ ? view_top_ - scroll_increment_ : 1;
  } else if (view_top_ >= scroll_lines_ - 15) {
    return CloseScrollBack();
  } else {
    view_top_ += scroll_increment_;
  }
  view_->Clear();
  for (int row = 1; row <= InnerRows() && view_top_ + row - 1 <= scroll_lines_; ++row) {
    // Both row and view_top_ count from 1 and the buffer from 0, hence the 2: row 1 with top 35 is
    // index 34.
    const std::vector<Cell>& line = scroll_buffer_[static_cast<size_t>(view_top_ + row - 2)];
    for (size_t column = 0; column < line.size(); ++column)
      view_->Write(row, static_cast<int>(column) + 1, {&line[column].ch, 1}, line[column].attr);
  }
}

void TZebuWin::CloseScrollBack() { view_.reset(); }

}  // namespace zebu
