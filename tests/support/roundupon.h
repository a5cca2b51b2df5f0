// The Roundup opened on a log of a host's station folder, as the logger opens it, for the tests that read or
// make a log outside the logger.
#pragma once

#include <memory>
#include <string>

#include "contest/base/factory.h"
#include "core/runtime.h"
#include "host/host.h"
#include "support/teststation.h"

namespace zebu {

// The Roundup on a log of a host's station folder, opened as the logger opens it.
struct RoundupOn {
  RoundupOn(Host& host, const std::string& base)
      : runtime(host),
        contest(ContestFactory({.settings = runtime.settings,
                                .files = runtime.files,
                                .clock = runtime.clock,
                                .trace = runtime.trace,
                                .notices = runtime.notices,
                                .ui = runtime.ui,
                                .events = events,
                                .serials = serials,
                                .log_base_name = base},
                               Contest::ArrlRoundup)) {}

  Runtime runtime;
  RecordingEvents events;
  TSerialNumbers serials;
  std::unique_ptr<TContest> contest;
};

}  // namespace zebu
