// A page of a key index: up to 96 items in key order, each with a data record and a right child.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zebu {

constexpr int kPageItems = 96;
constexpr int kMinPageItems = 48;  // in every page but the root
constexpr size_t kMaxKeyLen = 12;

struct TPageItem {
  int32_t DataRef = 0;  // the record in the data file
  int32_t Right = 0;    // the page of the keys between this item's and the next one's; 0 = none
  std::string Key;
};

struct TPage {
  int32_t Left = 0;  // the page of the keys below the first item; 0 in a leaf
  std::vector<TPageItem> Items;

  bool IsLeaf() const { return Left == 0; }
};

constexpr size_t PageRecordSize(size_t key_length) { return kPageItems * (key_length + 9) + 5; }

// The page as a record of the index file. Keys are cut to `key_length`.
std::string EncodePage(const TPage& page, size_t key_length);
// Nothing for a damaged page: more than 96 items, or a key longer than its field.
std::optional<TPage> DecodePage(std::string_view bytes, size_t key_length);

}  // namespace zebu
