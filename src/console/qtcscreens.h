// The QTC screens of the WAE contest: a window over the bottom seven rows in which the operator sends a group
// and repeats its lines, takes a group by typing or by clicking the received text, or edits the stored
// groups. While a screen waits for a key, the clock runs and received text keeps coming into the receive
// window; nothing else of the main loop runs, so no running notes come up and [PROFILE] PutMsgs is left
// exactly as it stands.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/macros.h"
#include "contest/qtc/qtcscreens.h"
#include "core/notices.h"
#include "core/settingsfile.h"
#include "station/tnc/tnc.h"
#include "tui/form.h"
#include "tui/keyhook.h"
#include "tui/keytable.h"

namespace zebu {

struct QtcScreenEnvironment {
  Ui& ui;
  // The console's key map. The screens bind their own keys in it, and `rebuild_keys` makes it the
  // console's again afterwards, whichever way a screen ends.
  KeyTable& keys;
  std::function<void()> rebuild_keys;
  // The wait of the screens, which serves the clock and the received characters.
  KeyHook wait;
  TSettingsFile& settings;
  CurrentTnc tnc;
  TMessageSender& sender;
  // The contact being typed, for the macro tags and the message buffers.
  TQsoRecord& row0;
  Notices& notices;
  // The receive window, frame included, whose words and lines can be clicked.
  std::function<Rect()> receive_area;
  std::function<void()> add_note;
};

// The field of the receive screens under a place of the screen, by the layout of the group's header and
// its ten lines; `top` is the screen row of the window's top. Nothing where no field is.
std::optional<int> QtcFieldAt(Point at, int top);

// The word of a screen row at a column: letters A..Z and digits left of it and right of it, at most 12.
std::string WordAt(std::string_view row, int column);

class ConsoleQtcScreens : public QtcScreens {
 public:
  explicit ConsoleQtcScreens(QtcScreenEnvironment environment) : env_(std::move(environment)) {}

  bool SendScreen(TQtcSendRec& group, std::string_view refusal) override;
  bool ReceiveScreen(TQtcRecvRec& group) override;
  void EditSentScreen(TQtcSendBrowser& browser) override;
  void EditReceivedScreen(TQtcRecvBrowser& browser) override;

 private:
  // Keys the transmitter around the text, unless the operator is already transmitting.
  void Transmit(std::string_view text);
  // A [Send QTC] or [Recd QTC] text, cut to 100 and with its tags expanded for the contact being typed.
  std::string SettingText(std::string_view key, std::string_view section, std::string_view fallback);
  // The commands that the send and receive screens share; false when `command` is none of them.
  bool DeviceCommand(int command);
  void TakeClick(Form& form, KeyWord button, Point at, int top, TQtcRecvRec& group);
  std::optional<std::string> AskCall();
  void NotFound();
  template <class Record>
  void EditScreen(QtcBrowser<Record>& browser, bool received);

  QtcScreenEnvironment env_;
  std::string search_text_;
};

}  // namespace zebu
