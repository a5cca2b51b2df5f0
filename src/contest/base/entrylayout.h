// How a contest lays out its entry rows: which field of the contact stands where, typed through which
// picture.
#pragma once

#include <span>
#include <string_view>

namespace zebu {

// The fields of a contact that an entry row can hold.
enum class QsoField : uint8_t {
  Band,
  Time,
  Call,
  RecdRs,
  RecdQth,
  RecdZone,
  RecdSerial,
  RecdExtra,  // a number, or a time of day in seconds under a time picture
  SentRs,
  SentSerial,
  SentTime,
  Points,
  Dupe,
  Comments,
  Country,
  MultFlags,  // the contest's text of the contact's multiplier flags; never typed
};

enum class EntryKind : uint8_t {
  Text,
  Number,      // right-justified; `least` .. `most`
  ZeroPadded,  // a number shown with leading zeros
  Time,        // by its picture, "hhmm"
  Choice,      // stepped, not typed
  YesNo,
  Protected,
};

struct EntryField {
  int column;
  std::string_view picture;
  QsoField field;
  EntryKind kind = EntryKind::Text;
  int least = 0;
  int most = 0;
};

struct EntryLayout {
  std::span<const EntryField> fields;
  std::string_view header;  // above the rows, in the header colour
  bool header_in_third_colour = false;
};

}  // namespace zebu
