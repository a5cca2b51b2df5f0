// Which items of a multiplier have been worked on which band, counted per contact: an item stays worked as
// long as any contact holds it, so taking back one contact never clears a mark that another still carries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/band.h"

namespace zebu {

// One of the five bands, or any band: the sixth mark of every item.
class BandSlot {
 public:
  constexpr BandSlot(Band band) : index_(static_cast<uint8_t>(band)) {}  // NOLINT: a band is a slot
  static constexpr BandSlot Any() { return BandSlot(); }

  constexpr bool IsAny() const { return index_ == kAnyIndex; }
  constexpr size_t Index() const { return index_; }
  constexpr bool operator==(const BandSlot&) const = default;

 private:
  static constexpr uint8_t kAnyIndex = 5;
  constexpr BandSlot() : index_(kAnyIndex) {}
  uint8_t index_;
};

class WorkedMarks {
 public:
  // Items first .. first + count - 1.
  WorkedMarks(int first, int count);

  int First() const { return first_; }
  int Size() const { return static_cast<int>(holders_.size()); }
  bool Holds(int item) const { return item >= first_ && item < first_ + Size(); }

  // Worked on the band; any band is worked when one of the five is, or a contact marked any band itself.
  // False for an item outside the list.
  bool IsWorked(int item, BandSlot band) const;
  // One more contact holds the item on the band. Nothing for an item outside the list.
  void Mark(int item, BandSlot band);
  // One contact less holds it; the mark goes when none is left.
  void Unmark(int item, BandSlot band);
  // How many contacts hold the item on exactly that slot.
  int Holders(int item, BandSlot band) const;
  // Items worked on the band.
  int64_t Count(BandSlot band) const;
  // "*" for each band 80 .. 10 m that the item was worked on, else ".".
  std::string BandMarks(int item) const;
  void Clear();

 private:
  int first_;
  std::vector<std::array<int, 6>> holders_;
};

}  // namespace zebu
