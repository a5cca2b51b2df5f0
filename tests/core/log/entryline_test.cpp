#include "core/log/entryline.h"

#include <gtest/gtest.h>

namespace zebu {
namespace {

TEST(EntryLine, TheHeadHoldsFrequencyModeDateTimeAndOwnCall) {
  TQsoRecord qso;
  qso.Band = Band::M80;
  qso.Date = DayNumberOf(std::chrono::year{2026} / 3 / 7);
  qso.Time = TimeOfDay{14 * 3600 + 5 * 60 + 59};
  EXPECT_EQ(EntryFileLineHead(qso, "DL1ABC"), " 3580 RY 2026-03-07 1405 DL1ABC        ");
  qso.Band = static_cast<Band>(7);
  qso.Time = TimeOfDay{86400 + 60};
  EXPECT_EQ(EntryFileLineHead(qso, "VERYLONGCALL/QRP"), "14000 RY 2026-03-08 0001 VERYLONGCALL/ ");
}

}  // namespace
}  // namespace zebu
