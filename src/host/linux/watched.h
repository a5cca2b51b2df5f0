// Something that the one wait of the program watches: a terminal, the serial ports.
#pragma once

#include <poll.h>

#include <span>
#include <vector>

#include "host/timer.h"

namespace zebu {

class Watched {
 public:
  virtual ~Watched() = default;

  // Adds the descriptors to watch, and says by when it wants to be served even without any event.
  virtual Instant AddWatches(std::vector<pollfd>& fds) = 0;
  // Given the descriptors that it added, as poll left them: reads, writes, and tells whether there was news.
  virtual bool Serve(std::span<const pollfd> fds) = 0;
};

}  // namespace zebu
