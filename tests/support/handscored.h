// A log scored by hand: each contact with the flags that the entry rows show, its dupe mark and points.
#pragma once

#include <span>
#include <string>

#include <gtest/gtest.h>

#include "support/teststation.h"

namespace zebu {

struct HandScored {
  Exchange exchange;
  std::string flags;
  bool dupe = false;
  int points = 0;
};

// Logs each contact and checks it as stored.
inline void LogAndCheck(TestStation& station, std::span<const HandScored> log) {
  for (const HandScored& expected : log) {
    const TQsoRecord qso = station.Log(expected.exchange).qso;
    SCOPED_TRACE(expected.exchange.call + " " + expected.exchange.qth);
    EXPECT_EQ(station.Rules().MultFlagText(qso), expected.flags);
    EXPECT_EQ(qso.Dupe, expected.dupe);
    EXPECT_EQ(qso.Points, expected.points);
  }
}

}  // namespace zebu
