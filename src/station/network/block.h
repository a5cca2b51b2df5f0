// The blocks that stations exchange: one encode and decode pair for every kind.
//
// A block is BlockLen bytes: BlockLen, DataId, FromStation, ToStation, CheckDigit, the payload and a
// terminator 255. Numbers are little-endian, texts have a length byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/band.h"
#include "core/log/qsorecord.h"

namespace zebu {

enum class DataId : uint8_t {
  Ping = 1,
  Pong,
  Text,
  Time,
  Contact,
  Frequency,
  FrequencyRequest,
  Deletion,
  SerialRequest,
  Serials,
  ClusterCommand,
  ClusterLine,
  Unused,
  TestMessage,
};

constexpr int kMostStations = 8;
constexpr int kAllStations = 0;
constexpr size_t kLeastBlockLength = 6;
constexpr size_t kMostBlockLength = 163;
constexpr size_t kBlockHeaderLength = 5;
constexpr char kBlockTerminator = static_cast<char>(255);
constexpr size_t kTextLength = 59;
constexpr size_t kClusterTextLength = 156;

struct PingBody {
  bool operator==(const PingBody&) const = default;
};
struct PongBody {
  bool operator==(const PongBody&) const = default;
};
// Always 59 characters on the wire: padded with blanks or cut.
struct TextBody {
  std::string text;
  bool operator==(const TextBody&) const = default;
};
// The sender's PC clock.
struct TimeBody {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int hours_from_utc = 0;
  bool operator==(const TimeBody&) const = default;
};
// A contact that the sender stored (`is_new`) or changed; `key` is the sender's key of it, and for a change
// the key the contact had before it: the receiver finds its own copy by it.
struct ContactBody {
  bool is_new = true;
  TQsoRecord qso;
  QsoKey key;
  bool operator==(const ContactBody&) const = default;
};
// 0 Hz when the sender has no radio.
struct FrequencyBody {
  uint32_t hz = 0;
  bool operator==(const FrequencyBody&) const = default;
};
struct FrequencyRequestBody {
  bool operator==(const FrequencyRequestBody&) const = default;
};
// The contact as the sender had it when it deleted it.
struct DeletionBody {
  TQsoRecord qso;
  bool operator==(const DeletionBody&) const = default;
};
struct SerialRequestBody {
  bool operator==(const SerialRequestBody&) const = default;
};
struct SerialsBody {
  zebu::Band band = Band::M20;
  uint16_t band_count = 0;
  uint16_t total = 0;
  bool operator==(const SerialsBody&) const = default;
};
// Padded with blanks on the wire.
struct ClusterCommandBody {
  std::string text;
  bool operator==(const ClusterCommandBody&) const = default;
};
struct ClusterLineBody {
  std::string text;
  bool operator==(const ClusterLineBody&) const = default;
};
// Kind 13: passed on, never used.
struct UnusedBody {
  std::string payload;
  bool operator==(const UnusedBody&) const = default;
};
struct TestMessageBody {
  std::string text;
  bool operator==(const TestMessageBody&) const = default;
};

using BlockBody = std::variant<PingBody, PongBody, TextBody, TimeBody, ContactBody, FrequencyBody,
                               FrequencyRequestBody, DeletionBody, SerialRequestBody, SerialsBody,
                               ClusterCommandBody, ClusterLineBody, UnusedBody, TestMessageBody>;

struct NetBlock {
  uint8_t from = 0;
  uint8_t to = kAllStations;
  BlockBody body;
  bool operator==(const NetBlock&) const = default;
};

DataId KindOf(const BlockBody& body);

// The sum of the block's bytes, the check digit's own taken as 0, as a signed 16-bit number; the low byte
// of its remainder by 255.
uint8_t BlockCheckDigit(std::string_view block);

// The block length that a kind must have; nothing for the kinds of any length.
std::optional<size_t> FixedLength(DataId kind);
// Whether the five header bytes can begin a block: a length for its kind and station numbers in range.
bool PlausibleHeader(std::string_view header);

// The wire bytes, check digit included.
std::string EncodeBlock(const NetBlock& block);

struct DecodedBlock {
  std::optional<NetBlock> block;
  std::string fault;  // why there is none
};
// Takes nothing that it has not checked: length, terminator, check digit, station numbers, texts, and the
// contact's band, mode, contest, date and time. Control characters are dropped from a contact's call.
DecodedBlock DecodeBlock(std::string_view bytes);

}  // namespace zebu
