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
  // A call longer than its column stays whole and is kept apart from what follows.
  EXPECT_EQ(EntryFileLineHead(qso, "VERYLONGCALL/QRP"), "14000 RY 2026-03-08 0001 VERYLONGCALL/QRP  ");
}

TEST(EntryLine, AColumnIsPaddedAndNeverCut) {
  EXPECT_EQ(EntryColumn("CT", 7), "CT     ");
  EXPECT_EQ(EntryColumn("1234567", 7), "1234567 ");
  EXPECT_EQ(EntryRst(5), "59 ");
  EXPECT_EQ(EntryRst(57), "579 ");
}

}  // namespace
}  // namespace zebu
