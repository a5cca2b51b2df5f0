// The fakes that other tests stand on.
#include <gtest/gtest.h>

#include "support/fakeioports.h"

namespace zebu {
namespace {

TEST(FakeIoPorts, ACardAnswersOnlyOnClaimedPorts) {
  FakeIoPorts ports;
  uint16_t latch = 0;
  ports.InstallCard(
      0x300, 4, [&](int offset, bool) { return offset == 1 ? latch : uint16_t{0}; },
      [&](int offset, uint16_t value, bool) {
        if (offset == 1) latch = value;
      });
  // Offset 1 of the card, but before the claim: the write reaches neither the latch nor the
  // record, which is why Writes() holds one entry below.
  ports.Out8(0x301, 0x42);
  EXPECT_EQ(ports.In8(0x301), 0xFF);  // not claimed yet
  // An empty result means the claim succeeded; a refusal carries its reason.
  EXPECT_FALSE(ports.Claim(0x300, 4));
  ports.Out8(0x301, 0x42);
  EXPECT_EQ(ports.In8(0x301), 0x42);
  EXPECT_EQ(ports.In16(0x310), 0xFFFF);
  ASSERT_EQ(ports.Writes().size(), 1u);
  ports.RefuseClaims("Operation not permitted");
  EXPECT_EQ(ports.Claim(0x2A0, 8), "Operation not permitted");
}

}  // namespace
}  // namespace zebu
