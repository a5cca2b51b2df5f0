/*
 * Counts the contacts that hold an item in six slots, one per band and one for marks made on no
 * particular band. Mark and Unmark touch one slot only; whether an item is worked is read from the
 * counts each time.
 */
#include "contest/mults/workedmarks.h"

namespace zebu {

WorkedMarks::WorkedMarks(int first, int count) : first_(first), holders_(static_cast<size_t>(count)) {}

bool WorkedMarks::IsWorked(int item, BandSlot band) const {
  if (!Holds(item)) return false;
  const auto& holders = holders_[static_cast<size_t>(item - first_)];
  if (holders[band.Index()] > 0) return true;
  // A mark on a single band leaves the any slot at 0, so a question about any band must look
  // through all five.
  if (!band.IsAny()) return false;
  for (Band each : kBands) {
    if (holders[BandSlot(each).Index()] > 0) return true;
  }
  return false;
}

void WorkedMarks::Mark(int item, BandSlot band) {
  if (Holds(item)) ++holders_[static_cast<size_t>(item - first_)][band.Index()];
}

void WorkedMarks::Unmark(int item, BandSlot band) {
  if (!Holds(item)) return;
  int& holders = holders_[static_cast<size_t>(item - first_)][band.Index()];
  // Stops at 0, as a negative count would swallow the next Mark.
  if (holders > 0) --holders;
}

int WorkedMarks::Holders(int item, BandSlot band) const {
  return Holds(item) ? holders_[static_cast<size_t>(item - first_)][band.Index()] : 0;
}

int64_t WorkedMarks::Count(BandSlot band) const {
  int64_t count = 0;
  for (int item = first_; item < first_ + Size(); ++item) count += IsWorked(item, band) ? 1 : 0;
  return count;
}

std::string WorkedMarks::BandMarks(int item) const {
  std::string marks;
  for (Band band : kBands) marks += IsWorked(item, band) ? '*' : '.';
  return marks;
}

void WorkedMarks::Clear() { holders_.assign(holders_.size(), {}); }

}  // namespace zebu
