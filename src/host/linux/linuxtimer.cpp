/*
 * Reads the clocks and holds the program's one wait: WaitForNews polls what the watched objects
 * ask for, hands each its own results, and returns on news, at the deadline or when poll fails.
 */
#include "host/linux/linuxtimer.h"

#include <algorithm>
#include <cerrno>

namespace zebu {

Instant LinuxTimer::Now() const { return std::chrono::steady_clock::now(); }

WallTime LinuxTimer::HostUtc() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void LinuxTimer::WaitForNews(Instant deadline) {
  std::vector<pollfd> fds;
  std::vector<size_t> starts;
  for (;;) {
    fds.clear();
    starts.clear();
    Instant wake = deadline;
    for (Watched* watched : watched_) {
      starts.push_back(fds.size());
      wake = std::min(wake, watched->AddWatches(fds));
    }
    starts.push_back(fds.size());

    const Instant now = Now();
    int timeout_ms = 0;
    if (wake > now) {
      // Rounded up, since 0.3 ms cut to 0 would make poll return at once and spin. Longer waits go
      // in steps of a minute.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
      timeout_ms = wake == kNever ? -1 : static_cast<int>(std::min<int64_t>(left, 60'000));
    }
    const int ready = poll(fds.data(), fds.size(), timeout_ms);
    if (ready < 0 && errno != EINTR) return;

    bool news = false;
    for (size_t i = 0; i < watched_.size(); ++i) {
      const std::span<const pollfd> own(fds.data() + starts[i], starts[i + 1] - starts[i]);
      news = watched_[i]->Serve(own) || news;
    }
    if (news || Now() >= deadline) return;
  }
}

}  // namespace zebu
