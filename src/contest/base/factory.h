#pragma once

#include <memory>

#include "contest/base/contest.h"

namespace zebu {

// The contest of that number; null, and a trace line, for a number that is none.
std::unique_ptr<TContest> ContestFactory(const ContestEnvironment& environment, Contest number);

}  // namespace zebu
