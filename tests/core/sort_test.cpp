/*
 * Drives SortRecords through its three callbacks: one puts records in, one compares two of them,
 * one takes them out in order. Sorted wraps that flow for string records in plain ascending order
 * and reports the status, the number of comparisons and whether the output callback ran at all.
 * The last test calls SortRecords directly, with binary records and an order of its own.
 */
#include "core/sort.h"

#include <cstring>

#include <gtest/gtest.h>

namespace zebu {
namespace {

std::vector<std::string> Sorted(uint32_t count, uint16_t length, const std::vector<std::string>& input,
                                SortStatus& status, int& compares, bool& got) {
  std::vector<std::string> output;
  // Cleared on entry, whereas compares is only added to, so the caller has to start it at zero.
  got = false;
  status = SortRecords(
      count, length,
      [&](SortSession& session) {
        for (const auto& record : input) session.SortPut(record);
      },
      [&](std::string_view a, std::string_view b) {
        ++compares;
        return a < b;
      },
      [&](SortSession& session) {
        got = true;
        std::string record;
        while (session.SortGet(record)) output.push_back(record);
      });
  return output;
}

TEST(SortEngine, HandsBackStringsOfAnyLengthInOrder) {
  SortStatus status{};
  int compares = 0;
  bool got = false;
  // A count of 0 sets no limit here: six records go in and the status is still Ok.
  auto output = Sorted(0, 0, {"W1AW", "K1ZZ", "DL1ABC", "A", "", "K1Z"}, status, compares, got);
  EXPECT_EQ(status, SortStatus::Ok);
  EXPECT_EQ(output, (std::vector<std::string>{"", "A", "DL1ABC", "K1Z", "K1ZZ", "W1AW"}));
}

TEST(SortEngine, KeepsRecordsOfThreeBytesWhole) {
  SortStatus status{};
  int compares = 0;
  bool got = false;
  // The explicit length keeps the zero byte and what follows; built from the literal alone the
  // string would end after "a".
  std::string zero_inside("a\0c", 3);
  auto output = Sorted(3, 3, {"zzz", zero_inside, "b"}, status, compares, got);
  ASSERT_EQ(output.size(), 3u);
  EXPECT_EQ(output[0], zero_inside);
  EXPECT_EQ(output[1], std::string("b\0\0", 3));  // a short record is filled to its length
  EXPECT_EQ(output[2], "zzz");
}

TEST(SortEngine, SortsNothingWithoutComparing) {
  SortStatus status{};
  int compares = 0;
  bool got = false;
  auto output = Sorted(10, 0, {}, status, compares, got);
  EXPECT_EQ(status, SortStatus::Ok);
  EXPECT_TRUE(got);
  EXPECT_EQ(compares, 0);
  EXPECT_TRUE(output.empty());
}

TEST(SortEngine, RefusesMoreRecordsThanAnnounced) {
  SortStatus status{};
  int compares = 0;
  bool got = false;
  // One more than the 10 announced; the refusal also keeps the output callback from running.
  std::vector<std::string> eleven(11, "X");
  Sorted(10, 1, eleven, status, compares, got);
  EXPECT_EQ(status, SortStatus::TooManyRecords);
  EXPECT_FALSE(got);
}

TEST(SortEngine, SortsManyRecordsByTheCallersOrder) {
  std::vector<int> values;
  // 7919 shares no factor with 5000, so each value from 0 to 4999 occurs exactly once: 0, 2919,
  // 838 and so on.
  for (int i = 0; i < 5000; ++i) values.push_back((i * 7919) % 5000);
  std::vector<int> output;
  auto status = SortRecords(
      5000, 4,
      [&](SortSession& session) {
        for (int value : values) session.SortPut(std::string(reinterpret_cast<const char*>(&value), 4));
      },
      [](std::string_view a, std::string_view b) {  // descending
        int x = 0, y = 0;
        // Copied out byte by byte, since a view's data need not be aligned for an int.
        std::memcpy(&x, a.data(), 4);
        std::memcpy(&y, b.data(), 4);
        return x > y;
      },
      [&](SortSession& session) {
        std::string record;
        while (session.SortGet(record)) {
          int value = 0;
          std::memcpy(&value, record.data(), 4);
          output.push_back(value);
        }
      });
  EXPECT_EQ(status, SortStatus::Ok);
  ASSERT_EQ(output.size(), 5000u);
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(output[i], 4999 - i);
}

}  // namespace
}  // namespace zebu
