// The whole logger while the keyboard is on the air.
#include <gtest/gtest.h>

#include "support/wholestation.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;
using namespace typed;

// The band is not polled while the keyboard transmits; the wait must still sleep until the next clock tick
// rather than spin. A spin shows as a wait that never lets the fake clock move on.
TEST(KeyboardOnAir, TheIdleWaitSleepsAndTheClockGoesOn) {
  WholeStation station(std::chrono::sys_days{std::chrono::year{2026} / 1 / 3} + 20h);
  station.TypeFromEntry(1s, Alt('k'));
  bool on_air = false;
  std::string clock;
  station.At(1min + 2s, [&] {
    on_air = station.KeyboardOnAir();
    clock = station.Terminal().TextAt({station.Terminal().GetSize().rows - 7, 38}, 5);
  });
  station.TypeAt(1min + 3s, Alt('k'));
  station.TypeFromEntry(1min + 4s, Alt('q') + "y");
  EXPECT_EQ(station.Run(), 0) << station.Terminal().PrintedErrors();
  EXPECT_TRUE(on_air);
  EXPECT_EQ(clock, "20:01");
}

}  // namespace
}  // namespace zebu
