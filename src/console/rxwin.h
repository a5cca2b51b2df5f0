// The receive window: the running text of what the modem receives and sends, and of the program's own notes.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settingsfile.h"
#include "host/files.h"
#include "tui/window.h"

namespace zebu {

class TTnc;

// Where the receive window stands: columns 1 .. W-12, rows 1 .. H-7, framed.
Rect RxWinBounds(Size screen);

class TZebuWin {
 public:
  TZebuWin(Ui& ui, Files& files, TSettingsFile& settings, std::string capture_name);

  // The modem whose talk and keyboard-transmit modes change how control characters are shown, asked for at
  // each character: the work sheet can replace it. While there is none (null), none is.
  void SetDevice(std::function<const TTnc*()> device) { device_ = std::move(device); }

  // Interprets the in-band codes (see notices.h): 7 bell, 8 backspace, 13 new line, 24 third colour,
  // 25 highlight, 26 normal.
  void PutString(std::string_view text);
  void PutChar(char ch) { WriteChar(ch); }
  void HighlightOff() { WriteChar(26); }
  void NewLine();
  void Clear();

  // Recolours the call on the cursor's line, or else on the line above.
  void MarkCall(std::string_view call, Attr attr);

  // Pages through the lines that have scrolled out: back is towards older lines.
  void ScrollBack(bool back);
  void CloseScrollBack();
  bool ViewOpen() const { return view_.has_value(); }

  Window& Win() { return win_; }
  // The text of a row of the inside.
  std::string RowText(int row) const;
  int InnerWidth() const { return win_.Inside().Width(); }
  int InnerRows() const { return win_.Inside().Height(); }

 private:
  void WriteChar(char ch);
  void Show(char ch);
  void CaptureChar(char ch);
  void DrawMarks();
  bool TypingMode() const;
  bool ShowsUpperHalf() const;

  Ui& ui_;
  Files& files_;
  TSettingsFile& settings_;
  std::string capture_name_;
  Window win_;
  int row_ = 1;
  int col_ = 1;
  Attr text_attr_;
  std::function<const TTnc*()> device_ = [] { return nullptr; };

  int scroll_lines_;
  int scroll_increment_;
  std::deque<std::vector<Cell>> scroll_buffer_;
  std::optional<Window> view_;
  int view_top_ = 0;
  std::string capture_buffer_;
};

}  // namespace zebu
