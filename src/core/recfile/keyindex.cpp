/*
 * Keeps keys in order in a B-tree whose pages are records of a file. Changes go down from the root
 * and come back up, splitting pages that are too full and refilling or merging those too empty.
 * Pages pass through a small write-back cache, so a reference to a cached page holds only until
 * another page is fetched. Finding and stepping share path_, the pages and positions from the root
 * to the current key; inserting and removing clear it because they move items. The file has the
 * current pages and root only after WriteAll, which Flush and Close call.
 */
#include "core/recfile/keyindex.h"

#include <algorithm>
#include <functional>
#include <set>

#include "core/recfile/memoryfile.h"
#include "core/recfile/recfileerror.h"

namespace zebu {
namespace {

// Far deeper than any tree of 96-item pages can grow; a path this long is a loop in a damaged file.
constexpr int kMaxDepth = 32;

using Items = std::vector<TPageItem>;

Items::iterator At(Items& items, int position) { return items.begin() + position; }

}  // namespace

// Throws and does not return, so callers go on using the page without an else.
void TKeyIndex::Damaged(int32_t page) const {
  throw RecFileError(tastatus::kIndexDamaged, file_.Name(), page);
}

void TKeyIndex::Create(Files& files, const std::string& name, size_t key_length, bool allow_duplicates,
                       bool synced) {
  if (key_length > kMaxKeyLen) throw RecFileError(tastatus::kKeyTooLong, name, 0);
  key_length_ = key_length;
  allow_duplicates_ = allow_duplicates;
  read_only_ = false;
  // Pages cached from an index opened earlier are dropped unwritten; otherwise their numbers would
  // pass for pages of the new file.
  slots_ = {};
  if (!file_.Create(files, name, PageRecordSize(key_length), synced))
    throw RecFileError(file_.TaStatus(), name, 0);
  // A root of 0 is an empty tree; the first InsertKey makes the first page.
  root_ = 0;
  path_.clear();
  ok_ = true;
}

void TKeyIndex::CreateInMemory(const std::string& name, size_t key_length, bool allow_duplicates) {
  if (key_length > kMaxKeyLen) throw RecFileError(tastatus::kKeyTooLong, name, 0);
  key_length_ = key_length;
  allow_duplicates_ = allow_duplicates;
  read_only_ = false;
  slots_ = {};
  file_.CreateOn(std::make_unique<MemoryFile>(), name, PageRecordSize(key_length));
  root_ = 0;
  path_.clear();
  ok_ = true;
}

bool TKeyIndex::Open(Files& files, const std::string& name, size_t key_length, bool allow_duplicates,
                     bool read_only) {
  if (key_length > kMaxKeyLen) throw RecFileError(tastatus::kKeyTooLong, name, 0);
  key_length_ = key_length;
  allow_duplicates_ = allow_duplicates;
  read_only_ = read_only;
  slots_ = {};
  ok_ = file_.Open(files, name, PageRecordSize(key_length), read_only, tastatus::kIndexPageSize);
  if (!ok_) return false;
  root_ = file_.Header().HeaderLong;
  path_.clear();
  return true;
}

// The root goes out with the pages because splits and merges change root_ in memory alone.
void TKeyIndex::WriteAll() {
  if (read_only_) return;
  for (Slot& slot : slots_) WriteBack(slot);
  file_.SetHeaderLong(root_);
}

void TKeyIndex::Close() {
  // Closing an index that is not open does nothing, so a data set that opened only its data file
  // can close both.
  if (!file_.IsOpen()) return;
  WriteAll();
  slots_ = {};
  file_.Close();
}

void TKeyIndex::Flush() {
  WriteAll();
  file_.Flush();
}

// The cache ------------------------------------------------------------------------------------------------

void TKeyIndex::Touch(size_t slot) {
  // lru_ lists the slots from the longest unused to the latest: touching 1 in 0, 1, 2, 3 gives 0,
  // 2, 3, 1.
  const auto place = std::ranges::find(lru_, slot);
  std::rotate(place, place + 1, lru_.end());
}

void TKeyIndex::WriteBack(Slot& slot) {
  // Number 0 marks an empty slot, as pages are numbered from 1.
  if (slot.number == 0 || !slot.dirty) return;
  file_.WriteRecord(slot.number, EncodePage(slot.page, key_length_));
  slot.dirty = false;
}

// Gives the slot of that page, or else the longest unused one with a blank page in it, which the
// caller must fill. The page evicted is written first if it was changed, and references to it then
// show another page.
TKeyIndex::Slot& TKeyIndex::TakeSlot(int32_t number) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].number == number) {
      Touch(i);
      return slots_[i];
    }
  }
  const size_t oldest = lru_[0];
  WriteBack(slots_[oldest]);
  slots_[oldest] = Slot{.number = number};
  Touch(oldest);
  return slots_[oldest];
}

// Gives a copy, which stays valid while other pages are fetched; Peek gives a reference that does
// not.
TPage TKeyIndex::Load(int32_t number) { return Peek(number); }

const TPage& TKeyIndex::Peek(int32_t number) {
  if (number < 1 || number >= file_.RecordCount()) Damaged(number);
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].number == number) {
      Touch(i);
      return slots_[i].page;
    }
  }
  // Decoded before a slot is taken, so a damaged page throws without leaving a blank page cached
  // under its number.
  std::optional<TPage> page = DecodePage(file_.ReadRecord(number), key_length_);
  if (!page) Damaged(number);
  Slot& slot = TakeSlot(number);
  slot.page = std::move(*page);
  return slot.page;
}

TPage& TKeyIndex::Modify(int32_t number) {
  if (read_only_) throw RecFileError(105, file_.Name(), number);
  // Peek brings the page into the cache, so TakeSlot then finds it there instead of handing out a
  // blank one.
  Peek(number);
  Slot& slot = TakeSlot(number);
  slot.dirty = true;
  return slot.page;
}

// Replaces the whole page without reading the old one, which also suits a page that was only just
// reserved.
void TKeyIndex::Store(int32_t number, const TPage& page) {
  if (read_only_) throw RecFileError(105, file_.Name(), number);
  Slot& slot = TakeSlot(number);
  slot.page = page;
  slot.dirty = true;
}

int32_t TKeyIndex::NewPage(const TPage& page) {
  const int32_t number = file_.ReserveRecord();
  Store(number, page);
  return number;
}

void TKeyIndex::FreePage(int32_t number) {
  for (Slot& slot : slots_) {
    if (slot.number == number) {
      WriteBack(slot);
      // Once emptied, the slot can neither be written over the freed record later nor be found
      // when the number is used again.
      slot = Slot{};
    }
  }
  file_.FreeRecord(number);
}

// Searching ------------------------------------------------------------------------------------------------

int TKeyIndex::Compare(const std::string& a, int32_t a_ref, const std::string& b, int32_t b_ref) const {
  // With duplicates the data reference breaks the tie, so equal keys still have a fixed order.
  // Without them the reference is ignored, which is why lookups may pass 0.
  const int by_key = a.compare(b);
  if (by_key != 0) return by_key < 0 ? -1 : 1;
  if (!allow_duplicates_) return 0;
  return a_ref < b_ref ? -1 : a_ref > b_ref ? 1 : 0;
}

// Positions count from 1. A match moves both bounds, leaving them 2 apart; a miss leaves them 1
// apart, with right the number of smaller items and so the child to descend into, 0 being Left.
// Among B, D, F a search for D gives found at 2, and one for E not found at 2.
TKeyIndex::Found TKeyIndex::Search(const TPage& page, const std::string& key, int32_t data_ref) const {
  int left = 1;
  int right = static_cast<int>(page.Items.size());
  int mid = 0;
  while (right >= left) {
    mid = (left + right) / 2;
    const TPageItem& item = page.Items[static_cast<size_t>(mid) - 1];
    const int order = Compare(key, data_ref, item.Key, item.DataRef);
    if (order <= 0) right = mid - 1;
    if (order >= 0) left = mid + 1;
  }
  if (left - right > 1) return {true, mid};
  return {false, right};
}

// Insertion ------------------------------------------------------------------------------------------------

std::optional<TPageItem> TKeyIndex::Insert(int32_t page_number, const TPageItem& item, int depth) {
  // Below a leaf there is no page, so the item goes back up to be placed by the leaf, or by
  // InsertKey when the tree is empty.
  if (page_number == 0) return item;
  if (depth > kMaxDepth) Damaged(page_number);
  int32_t child = 0;
  Found at{};
  {
    // The reference is confined to this block because the recursion below can evict the page from
    // its slot.
    const TPage& page = Peek(page_number);
    at = Search(page, item.Key, item.DataRef);
    if (at.found) {
      ok_ = false;
      return std::nullopt;
    }
    child = Child(page, at.position);
  }
  std::optional<TPageItem> up = Insert(child, item, depth + 1);
  if (!up) return std::nullopt;
  {
    // Most insertions end here: the item fits, and the page changes in its slot without a copy.
    TPage& page = Modify(page_number);
    // The position counts the smaller items, so as an index it puts the new item right behind
    // them. After a split below, that is next to the child that was split.
    page.Items.insert(At(page.Items, at.position), *up);
    if (std::ssize(page.Items) <= kPageItems) return std::nullopt;
  }
  TPage page = Load(page_number);
  // Of the 97 items the middle one goes up; those above it move to a new page on its right.
  TPageItem middle = page.Items[kMinPageItems];
  // The keys under the middle item's right child lie between it and the first item moved, so that
  // child becomes the new page's Left. Indices 0 to 47 stay, 48 goes up and 49 to 96 move, which
  // leaves 48 items on either side.
  TPage right{.Left = middle.Right, .Items = Items(At(page.Items, kMinPageItems + 1), page.Items.end())};
  page.Items.resize(kMinPageItems);
  Store(page_number, page);
  middle.Right = NewPage(right);
  return middle;
}

bool TKeyIndex::InsertKey(int32_t data_ref, std::string key) {
  // Keys are cut to the stored length, so two that differ only beyond it are the same key.
  if (key.size() > key_length_) key.resize(key_length_);
  path_.clear();
  ok_ = true;
  std::optional<TPageItem> up = Insert(root_, {.DataRef = data_ref, .Right = 0, .Key = key}, 0);
  // An item that comes out of the old root gets a new root above it. The tree grows only here, at
  // the top, which keeps all leaves at the same depth.
  if (up) root_ = NewPage({.Left = root_, .Items = {*up}});
  return ok_;
}

// Deletion -------------------------------------------------------------------------------------------------

bool TKeyIndex::Delete(int32_t page_number, const std::string& key, int32_t data_ref, int32_t& removed,
                       int depth) {
  // The key is not in the tree; false also keeps the callers from repairing pages that did not
  // change.
  if (page_number == 0) {
    ok_ = false;
    return false;
  }
  if (depth > kMaxDepth) Damaged(page_number);
  TPage page = Load(page_number);
  const Found at = Search(page, key, data_ref);
  if (!at.found) {
    // Repair runs only when the child reports that it has become too small.
    return Delete(Child(page, at.position), key, data_ref, removed, depth + 1) &&
           Repair(page_number, at.position);
  }
  TPageItem& item = page.Items[static_cast<size_t>(at.position) - 1];
  removed = item.DataRef;
  if (page.IsLeaf()) {
    page.Items.erase(At(page.Items, at.position - 1));
    Store(page_number, page);
    return std::ssize(page.Items) < kMinPageItems;
  }
  // An item of an inner page also separates two children and cannot just go. The greatest item
  // below it, taken from a leaf, moves into its place.
  TPageItem predecessor;
  const bool underflow = DeletePredecessor(Child(page, at.position - 1), predecessor, depth + 1);
  page = Load(page_number);
  // Loading the page again ends the use of `item`, so the place is looked up anew. Only key and
  // data reference are replaced: Right must go on leading to the same child.
  TPageItem& replaced = page.Items[static_cast<size_t>(at.position) - 1];
  replaced.Key = predecessor.Key;
  replaced.DataRef = predecessor.DataRef;
  Store(page_number, page);
  // The predecessor came out of the child left of the item, so that is the one to repair.
  return underflow && Repair(page_number, at.position - 1);
}

bool TKeyIndex::DeletePredecessor(int32_t page_number, TPageItem& predecessor, int depth) {
  if (page_number == 0 || depth > kMaxDepth) Damaged(page_number);
  TPage page = Load(page_number);
  if (page.Items.empty()) Damaged(page_number);
  if (page.IsLeaf()) {
    predecessor = page.Items.back();
    page.Items.pop_back();
    Store(page_number, page);
    return std::ssize(page.Items) < kMinPageItems;
  }
  const int last = static_cast<int>(page.Items.size());
  // The greatest item lies under the last child on each level, so the repairs on the way back are
  // at that position too.
  return DeletePredecessor(Child(page, last), predecessor, depth + 1) && Repair(page_number, last);
}

// The child at `position` of the parent has fallen below 48 items: it borrows from a neighbour or is merged
// with one. Gives whether the parent has fallen below 48 in turn.
bool TKeyIndex::Repair(int32_t parent_number, int position) {
  TPage parent = Load(parent_number);
  const int count = static_cast<int>(parent.Items.size());
  const auto s = static_cast<size_t>(position);
  if (position < count) {
    const int32_t a_number = Child(parent, position);
    const int32_t b_number = parent.Items[s].Right;
    TPage a = Load(a_number);
    TPage b = Load(b_number);
    // k is how many items the right neighbour gives up, evening out the two pages. With 47 in a
    // and 60 in b it is 6: the parent's item and five of b's go to a, b's sixth goes up, and 53
    // and 54 remain. With 48 in b it is 0, and the pages are merged.
    const int k = (static_cast<int>(b.Items.size()) - (kMinPageItems - 1)) / 2;
    TPageItem down = parent.Items[s];
    // The item coming down now stands before b's first items, so it takes over the child that held
    // the keys between them.
    down.Right = b.Left;
    a.Items.push_back(down);
    if (k > 0) {
      a.Items.insert(a.Items.end(), b.Items.begin(), At(b.Items, k - 1));
      TPageItem up = b.Items[static_cast<size_t>(k) - 1];
      b.Left = up.Right;
      up.Right = b_number;
      b.Items.erase(b.Items.begin(), At(b.Items, k));
      parent.Items[s] = up;
      Store(a_number, a);
      Store(b_number, b);
      Store(parent_number, parent);
      return false;
    }
    // The merged page fits: 47 items, the one from the parent and 48 from the neighbour make 96.
    // The parent loses the item that led to b.
    a.Items.insert(a.Items.end(), b.Items.begin(), b.Items.end());
    parent.Items.erase(At(parent.Items, position));
    Store(a_number, a);
    Store(parent_number, parent);
    FreePage(b_number);
  } else {
    // The last child has no right neighbour, so it borrows from the left one, b, or is merged into
    // it.
    const int32_t a_number = Child(parent, position);
    const int32_t b_number = Child(parent, position - 1);
    TPage a = Load(a_number);
    TPage b = Load(b_number);
    // Here n is the position in b of the item that goes up. With 60 items in b, m is 61, k is 6
    // and n is 55: items 56 to 60 and the parent's item go in front of a, and b keeps 54.
    const int m = static_cast<int>(b.Items.size()) + 1;
    const int k = (m - kMinPageItems) / 2;
    TPageItem down = parent.Items[s - 1];
    if (k > 0) {
      const int n = m - k;
      down.Right = a.Left;
      Items moved(At(b.Items, n), b.Items.end());  // b's items n+1 .. m-1
      moved.push_back(down);
      a.Items.insert(a.Items.begin(), moved.begin(), moved.end());
      TPageItem up = b.Items[static_cast<size_t>(n) - 1];
      a.Left = up.Right;
      up.Right = a_number;
      b.Items.resize(static_cast<size_t>(n) - 1);
      parent.Items[s - 1] = up;
      Store(a_number, a);
      Store(b_number, b);
      Store(parent_number, parent);
      return false;
    }
    down.Right = a.Left;
    b.Items.push_back(down);
    b.Items.insert(b.Items.end(), a.Items.begin(), a.Items.end());
    parent.Items.erase(At(parent.Items, position - 1));
    Store(b_number, b);
    Store(parent_number, parent);
    FreePage(a_number);
  }
  return std::ssize(parent.Items) < kMinPageItems;
}

std::optional<int32_t> TKeyIndex::RemoveKey(std::string key, int32_t data_ref) {
  if (key.size() > key_length_) key.resize(key_length_);
  path_.clear();
  ok_ = true;
  int32_t removed = 0;
  // The result is dropped because the root has no neighbour and may hold fewer than 48 items.
  Delete(root_, key, data_ref, removed, 0);
  if (!ok_) return std::nullopt;
  const TPage root = Load(root_);
  // A merge of the root's last two children empties it, and the merged page under Left becomes the
  // root. When the last key of all has gone, Left is 0 and the tree is empty.
  if (root.Items.empty()) {
    const int32_t old_root = root_;
    root_ = root.Left;
    FreePage(old_root);
  }
  return removed;
}

// Finding and stepping -------------------------------------------------------------------------------------

std::optional<IndexEntry> TKeyIndex::Current() {
  // An empty path means that the walk stands before the first key and behind the last.
  if (path_.empty()) return std::nullopt;
  const auto [page_number, position] = path_.back();
  const TPage& page = Peek(page_number);
  if (position < 1 || position > std::ssize(page.Items)) Damaged(page_number);
  const TPageItem& item = page.Items[static_cast<size_t>(position) - 1];
  return IndexEntry{item.Key, item.DataRef};
}

void TKeyIndex::DescendFirst(int32_t page_number) {
  while (page_number != 0) {
    if (std::ssize(path_) > kMaxDepth) Damaged(page_number);
    const TPage& page = Peek(page_number);
    if (page.Items.empty()) Damaged(page_number);
    // On the last page of the path the position is the current item; on the pages above it is the
    // child gone down into, 0 for Left.
    path_.emplace_back(page_number, page.IsLeaf() ? 1 : 0);
    page_number = page.Left;
  }
}

void TKeyIndex::DescendLast(int32_t page_number) {
  while (page_number != 0) {
    if (std::ssize(path_) > kMaxDepth) Damaged(page_number);
    const TPage& page = Peek(page_number);
    if (page.Items.empty()) Damaged(page_number);
    const int last = static_cast<int>(page.Items.size());
    // On an inner page this position stands for the child right of the last item, where the
    // greatest keys are.
    path_.emplace_back(page_number, last);
    page_number = page.IsLeaf() ? 0 : page.Items.back().Right;
  }
}

std::optional<int32_t> TKeyIndex::FindExactKey(std::string key) {
  if (key.size() > key_length_) key.resize(key_length_);
  if (allow_duplicates_) {
    const std::optional<IndexEntry> first = FindKeyAtLeast(key);
    // Among equal keys the one with the lowest data reference is given.
    ok_ = first && first->Key == key;
    if (!ok_) return std::nullopt;
    return first->DataRef;
  }
  path_.clear();
  for (int32_t page_number = root_; page_number != 0;) {
    if (std::ssize(path_) > kMaxDepth) Damaged(page_number);
    const TPage& page = Peek(page_number);
    const Found at = Search(page, key, 0);
    path_.emplace_back(page_number, at.position);
    if (at.found) {
      ok_ = true;
      return page.Items[static_cast<size_t>(at.position) - 1].DataRef;
    }
    page_number = Child(page, at.position);
  }
  // After a miss no place is kept, so the next step starts at an end of the index; FindKeyAtLeast
  // is the one to use for going on from a missing key.
  path_.clear();
  ok_ = false;
  return std::nullopt;
}

std::optional<IndexEntry> TKeyIndex::FindKeyAtLeast(std::string key) {
  if (key.size() > key_length_) key.resize(key_length_);
  path_.clear();
  for (int32_t page_number = root_; page_number != 0;) {
    if (std::ssize(path_) > kMaxDepth) Damaged(page_number);
    const TPage& page = Peek(page_number);
    // The lowest possible reference sorts ahead of the duplicates of a key, so the search stops
    // before the first of them and not at one in the middle.
    const Found at = Search(page, key, allow_duplicates_ ? INT32_MIN : 0);
    path_.emplace_back(page_number, at.position);
    if (at.found) {
      ok_ = true;
      return Current();
    }
    if (page.IsLeaf()) break;
    page_number = Child(page, at.position);
  }
  // The key would go after item R of the leaf: the one wanted is the next.
  const std::optional<IndexEntry> next = path_.empty() ? std::nullopt : StepNextKey();
  ok_ = next.has_value();
  return next;
}

std::optional<IndexEntry> TKeyIndex::StepNextKey() {
  if (path_.empty()) {
    DescendFirst(root_);
  } else {
    auto& [page_number, position] = path_.back();
    const TPage& page = Peek(page_number);
    // Behind an item of an inner page come the keys of the child to its right, so the walk goes
    // down to the first of them.
    if (!page.IsLeaf() && position >= 1) {
      DescendFirst(Child(page, position));
    } else if (position < std::ssize(page.Items)) {
      ++position;
    } else {
      path_.pop_back();
      while (!path_.empty()) {
        auto& [parent_number, child] = path_.back();
        // The path came up out of this child, so the item behind it is next; coming from Left,
        // position 0 becomes item 1. A page whose last child is done is left as well.
        if (child < std::ssize(Peek(parent_number).Items)) {
          ++child;
          break;
        }
        path_.pop_back();
      }
    }
  }
  // Past the last key the path is empty, so the step after that begins again at the first.
  ok_ = !path_.empty();
  return Current();
}

std::optional<IndexEntry> TKeyIndex::StepPrevKey() {
  if (path_.empty()) {
    DescendLast(root_);
  } else {
    auto& [page_number, position] = path_.back();
    const TPage& page = Peek(page_number);
    if (!page.IsLeaf() && position >= 1) {
      // Before an item come the keys of the child to its left: for item 3 that is child 2, and its
      // greatest key is wanted.
      --position;
      DescendLast(Child(page, position));
    } else if (position > 1) {
      --position;
    } else {
      // From a leaf's first item the walk climbs to a page with an item before the child it came
      // from. Position 0 has none, so such pages are left too.
      path_.pop_back();
      while (!path_.empty() && path_.back().second == 0) path_.pop_back();
    }
  }
  ok_ = !path_.empty();
  return Current();
}

// Checking -------------------------------------------------------------------------------------------------

std::optional<std::vector<IndexEntry>> TKeyIndex::Check(int32_t record_limit) {
  // Walks the tree in key order, reading pages from the file and not from the cache, so it sees
  // just what has been written. An empty tree is sound and gives an empty list.
  std::vector<IndexEntry> entries;
  std::set<int32_t> pages;
  int leaf_depth = -1;
  bool sound = true;
  const std::function<void(int32_t, int)> walk = [&](int32_t number, int depth) {
    if (!sound) return;
    // A page reached twice means a loop or two parents for one page, and either would break later
    // walks and changes.
    if (number < 1 || number >= file_.RecordCount() || depth > kMaxDepth || !pages.insert(number).second) {
      sound = false;
      return;
    }
    const std::optional<TPage> page = DecodePage(file_.ReadRecord(number), key_length_);
    if (!page || page->Items.empty()) {
      sound = false;
      return;
    }
    if (page->IsLeaf()) {
      if (leaf_depth == -1) leaf_depth = depth;
      if (leaf_depth != depth) sound = false;
    }
    if (!page->IsLeaf()) walk(page->Left, depth + 1);
    for (const TPageItem& item : page->Items) {
      if (!sound) return;
      // Either all items of a page have a child or none has, and each data reference must lie
      // within the data file.
      if ((item.Right == 0) != page->IsLeaf() || item.DataRef < 1 || item.DataRef >= record_limit)
        sound = false;
      // The last entry may come from another page, so this also proves the order between a page
      // and its children.
      if (!entries.empty() &&
          Compare(entries.back().Key, entries.back().DataRef, item.Key, item.DataRef) >= 0) {
        sound = false;
      }
      entries.push_back({item.Key, item.DataRef});
      if (!page->IsLeaf()) walk(item.Right, depth + 1);
    }
  };
  if (root_ != 0) walk(root_, 0);
  if (!sound) return std::nullopt;
  // The free chain must not lead to a page of the tree, or a new page could be written over one in
  // use.
  file_.CheckFreeChain([&](int32_t number, std::string_view) { return pages.contains(number); });
  return entries;
}

}  // namespace zebu
