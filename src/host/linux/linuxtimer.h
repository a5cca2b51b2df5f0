/*
 * Waits on a list of watched objects, which it does not own and which must outlive its waits.
 */
#pragma once

#include <vector>

#include "host/linux/watched.h"
#include "host/timer.h"

namespace zebu {

class LinuxTimer final : public Timer {
 public:
  explicit LinuxTimer(std::vector<Watched*> watched) : watched_(std::move(watched)) {}

  Instant Now() const override;
  WallTime HostUtc() const override;
  void WaitForNews(Instant deadline) override;

 private:
  std::vector<Watched*> watched_;
};

}  // namespace zebu
