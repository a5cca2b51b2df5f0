// The message buffers: the 21 texts of [FKEYS] that the function keys send, written with macro tags such as
// "<1>" (the other station's call) and "<14>" (the serial number sent), and the band step.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/msgwin.h"
#include "contest/base/serialnumbers.h"
#include "contest/mults/dupetable.h"
#include "core/clock.h"
#include "core/notices.h"
#include "core/settingsfile.h"
#include "station/tnc/tnc.h"
#include "tui/keyhook.h"

namespace zebu {

// The [FKEYS] key of a buffer code (46..52 F1..F7, 83..85 F8..F10, 93..102 SF1..SF10, 77 B4); empty for any
// other code.
std::string_view BufferKey(int code);

// A text after expansion: the pieces of the buffer as it was written, between the values of its tags.
struct MacroPiece {
  std::string text;
  bool written = true;  // false for a tag's value, which is never expanded again
};
using MacroText = std::vector<MacroPiece>;
std::string JoinPieces(const MacroText& pieces);

// The modem that exists now. The work sheet replaces it when the operator picks another kind, so whoever
// sends through it asks the owner at each use and keeps no reference to it.
using CurrentTnc = std::function<TTnc&()>;

struct MacroEnvironment {
  TSettingsFile& settings;
  TUtcClock& clock;
  TSerialNumbers& serials;
  CurrentTnc tnc;
  Ui& ui;
  Notices& notices;
  // What there may be: each tag whose object is missing stays in the text.
  const TDupeTable* dupes = nullptr;
  const TSettingsFile* friends = nullptr;  // FRIEND.INI
  // The last contact logged at this station, for the tags 31 to 39.
  std::function<TQsoRecord()> last_qso;
  // The contacts in the log, which the band serials come down to after deletions.
  std::function<int()> qso_count;
  // A serial number has been taken for the contact being typed: the other stations are to hear of it.
  std::function<void(Band band, int serial)> serial_taken;
  // Where the "<BT>" prompt reads its keys; by default the plain wait.
  KeyHook keys;
  // "LABELS" looks no call up in the dupe table.
  std::string program_name = "ZEBU";
};

class TMessageSender {
 public:
  static constexpr size_t kBufferLength = 150;
  static constexpr size_t kLongestText = 255;

  explicit TMessageSender(MacroEnvironment environment) : env_(std::move(environment)) {}

  // Sends one buffer for the contact being typed. The first buffer of a contact with "<13>" stamps its sent
  // time, and the first with "<14>" or "<14A>" takes its serial number.
  void SendBuffer(int code, TQsoRecord& rec);
  // The same for a repeat of the automatic CQ, which leaves the contact being typed alone: it stamps no time
  // and takes no serial.
  void SendRepeat(int code, const TQsoRecord& rec);

  // Replaces the tags in the text for the contact. Tags are replaced in the order of the table, each while
  // the text is shorter than `limit`; a value is never looked at for tags again.
  MacroText ExpandPieces(std::string_view text, size_t limit, const TQsoRecord& rec) const;
  void ExpandMacros(std::string& text, size_t limit, const TQsoRecord& rec) const {
    text = JoinPieces(ExpandPieces(text, limit, rec));
  }

  // The "<BT>" insertion: what the operator typed, upper-cased, or nothing.
  std::optional<std::string> BreakTextPrompt();

  // The keyword SENDFILE: sends a text file line by line; each "~" waits a second.
  void SendTextFile(Files& files, TMsgWin& msg_win);

  // Whether the sent time of the contact being typed has been stamped by a buffer.
  bool TimeStamped() const { return time_stamped_; }
  // The contact was stored or wiped.
  void ClearTimeStamp() { time_stamped_ = false; }

 private:
  std::string BufferText(int code) const;
  void Transmit(const MacroText& pieces);
  void WaitOneSecond();

  MacroEnvironment env_;
  bool time_stamped_ = false;
};

// Alt-F2 (up) and Alt-F1: the next band of the entry, 10 m after 80 m and the other way. `tune_radio` sets
// the radio to its frequency for the band, when there is a radio. [CURRENT] Band keeps it.
void BandStep(bool up, TQsoRecord& row0, TSettingsFile& settings,
              const std::function<void(Band)>& tune_radio);

}  // namespace zebu
