/*
 * Repeats one message buffer whenever the idle poll finds that the interval has run out. Configure
 * takes buffer and interval from typed text and switches the repeat on, and Tick does the sending
 * through the message sender. Neither Configure nor Start resets the time of the last send, so the
 * first repeat can go out at the next Tick.
 */
#include "console/autocq.h"

#include <algorithm>

#include "host/text.h"

namespace zebu {

TAutoCq::TAutoCq(Ui& ui, TMsgWin& msg_win, TMessageSender& sender)
    : ui_(ui), msg_win_(msg_win), sender_(sender), last_send_(ui.Now()) {}

int TAutoCq::BufferCode(int buffer) {
  // The codes lie in separate runs: 2..7 give 47..52, 8..10 give 83..85 and 11..20 give 93..102.
  if (buffer >= 2 && buffer <= 7) return 46 + buffer - 1;
  if (buffer >= 8 && buffer <= 10) return 83 + buffer - 8;
  if (buffer >= 11 && buffer <= 20) return 93 + buffer - 11;
  return 46;
}

void TAutoCq::Tick(const TQsoRecord& row0) {
  if (!on_) return;
  const Instant now = ui_.Now();
  if (now - last_send_ < std::chrono::seconds(seconds_)) return;
  last_send_ = now;
  sender_.SendRepeat(BufferCode(buffer_), row0);
}

void TAutoCq::Configure(std::string_view command) {
  // Off first, so a bad command leaves the repeat stopped, with the old buffer and interval kept.
  on_ = false;
  std::string text = Cut(command, 12);
  std::ranges::replace(text, '_', ' ');
  // Drops the keyword and its blank: "RPT_3_20" becomes "3 20", buffer 3 every 20 seconds. The min
  // keeps substr from throwing on a shorter text.
  text = Trim(text.substr(std::min<size_t>(4, text.size())));
  const size_t blank = text.find(' ');
  const std::string buffer_text = blank == std::string::npos ? text : Cut(text.substr(0, blank), 6);
  const std::optional<int64_t> buffer = ParseDecimal(buffer_text);
  const std::optional<int64_t> seconds = blank == std::string::npos
                                             ? std::optional<int64_t>(seconds_)
                                             : ParseDecimal(Trim(text.substr(blank + 1)));

  constexpr std::string_view kBadBuffer = "AUTOCQ: Invalid buffer number, use 1-20";
  constexpr std::string_view kBadSeconds = "AUTOCQ: Invalid seconds value, use 1-59";
  if (!buffer || *buffer < kFirstBuffer || *buffer > kLastBuffer) return msg_win_.Show(kBadBuffer);
  if (!seconds || *seconds < 1 || *seconds > 59) return msg_win_.Show(kBadSeconds);
  buffer_ = static_cast<int>(*buffer);
  seconds_ = static_cast<int>(*seconds);
  on_ = true;
}

}  // namespace zebu
