// What the QTC files ask of the console: the screens on which the operator sends, receives and edits groups,
// and the walk through a file that the edit screens show.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contest/qtc/isamfile.h"
#include "contest/qtc/qtcrecords.h"

namespace zebu {

// One group at a time of a QTC file, in key-1 order, for an edit screen. `Current` is what the screen shows
// and changes; the browser keeps the group as it is on file beside it. Every move stores the shown group's
// changes first, so nothing typed is lost by a search or a step; with an empty file nothing is shown and
// nothing is written.
template <class Record>
class QtcBrowser {
 public:
  struct Codec {
    std::function<std::string(const Record&)> encode;
    std::function<Record(std::string_view)> decode;
    std::function<std::string(const Record&)> key1;
    // Told after each change that has been stored.
    std::function<void()> stored = {};
  };

  QtcBrowser(TIsamFile& file, Codec codec) : file_(file), codec_(std::move(codec)) {
    if (const std::optional<IsamEntry> first = file_.NextDiffKey(1, "")) Show(first->ref);
  }

  bool Empty() const { return !ref_; }
  Record Current{};

  // Stores the shown group's changes; false, with the operator's changes kept on the screen, when the file
  // refuses them (a group number that is taken).
  bool Store() {
    if (!ref_) return true;
    const std::string before = codec_.encode(saved_), now = codec_.encode(Current);
    if (!file_.UpdateRecord(*ref_, before, now)) return false;
    saved_ = codec_.decode(now);
    Current = saved_;
    if (now != before && codec_.stored) codec_.stored();
    return true;
  }
  // Esc: the shown group as it is on file.
  void Revert() { Current = saved_; }

  // The first group of the call (F1); false when the call has none, or the changes could not be stored.
  bool SearchCall(const std::string& call) {
    if (!Store()) return false;
    const std::optional<IsamEntry> found = file_.FindKey(2, call);
    if (!found) return false;
    Show(found->ref);
    return true;
  }
  // The next group in call order after the one shown (F2), whatever its call.
  bool SearchNext() {
    if (!ref_ || !Store()) return false;
    // Finds the shown group's own entry again: storing may have moved the walk.
    std::optional<IsamEntry> entry = file_.FindKey(2, saved_.Call);
    while (entry && entry->ref != *ref_) entry = file_.NextKey(2);
    if (!entry) return false;
    const std::optional<IsamEntry> next = file_.NextKey(2);
    if (!next) return false;
    Show(next->ref);
    return true;
  }
  // F7 and F8: the group before or after the shown one in key-1 order.
  bool Step(int direction) {
    if (!ref_ || !Store()) return false;
    const std::string key = codec_.key1(saved_);
    const std::optional<IsamEntry> next =
        direction < 0 ? file_.PrevDiffKey(1, key) : file_.NextDiffKey(1, key);
    if (!next) return false;
    Show(next->ref);
    return true;
  }

 private:
  void Show(int32_t ref) {
    ref_ = ref;
    saved_ = codec_.decode(file_.ReadRecord(ref));
    Current = saved_;
  }

  TIsamFile& file_;
  Codec codec_;
  std::optional<int32_t> ref_;
  Record saved_{};
};

using TQtcSendBrowser = QtcBrowser<TQtcSendRec>;
using TQtcRecvBrowser = QtcBrowser<TQtcRecvRec>;

// Told on the screen when a group number typed there is none of 001 .. 999.
inline constexpr std::string_view kGroupNumbersRefusal = "Group numbers go from 001 to 999.";

// The console's screens. Send and receive give true when the operator accepted the group, which they may
// have changed; they send on the air what the operator asks for. A send screen that opens again because
// the group was refused shows `refusal` until the operator's next command.
class QtcScreens {
 public:
  virtual ~QtcScreens() = default;
  virtual bool SendScreen(TQtcSendRec& group, std::string_view refusal) = 0;
  virtual bool ReceiveScreen(TQtcRecvRec& group) = 0;
  virtual void EditSentScreen(TQtcSendBrowser& browser) = 0;
  virtual void EditReceivedScreen(TQtcRecvBrowser& browser) = 0;
};

}  // namespace zebu
