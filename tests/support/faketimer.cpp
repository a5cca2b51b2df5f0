/*
 * A wait ends at once on news, else moves the clock forward to the deadline.
 */
#include "support/faketimer.h"

#include <stdexcept>

namespace zebu {

void FakeTimer::WaitForNews(Instant deadline) {
  ++waits_;
  if (news_ && news_()) return;
  if (deadline == kNever) throw std::logic_error("a wait for ever with nothing to come");
  if (deadline > now_) now_ = deadline;
}

}  // namespace zebu
