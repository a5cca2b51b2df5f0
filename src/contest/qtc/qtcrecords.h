// The records of the QTC files and the names of their fileblocks. One sent group is 261 bytes, one received
// group 258; integers least significant byte first, texts length-prefixed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/isam/fileblock.h"

namespace zebu {

constexpr int kQtcLines = 10;
// Group numbers and sequences have three digits.
constexpr int kMostGroups = 999;
constexpr int kSendRecLength = 261;
constexpr int kRecvRecLength = 258;
// Key 1: the group (sent) or the sequence (received), three digits; key 2: the call, duplicates allowed.
inline const std::vector<IsamKey> kQtcKeys = {{3, false}, {12, true}};

struct TQtcLine {
  int32_t Time = 0;  // seconds of the day
  std::string Call;  // empty: no line
  uint16_t Serial = 0;
  int32_t LogRef = 0;  // sent lines only: the contact's record in the log
  bool operator==(const TQtcLine&) const = default;
};

struct TQtcSendRec {
  int32_t Live = 0;
  std::string Group;  // "007"
  std::string Count;  // "07"
  int32_t Time = 0;
  uint16_t Date = 0;
  std::string Call;
  uint8_t Band = 0;
  std::array<TQtcLine, kQtcLines> Lines{};
  bool operator==(const TQtcSendRec&) const = default;
};

struct TQtcRecvRec {
  int32_t Live = 0;
  uint16_t Sequence = 0;
  std::string Group;  // as the sender gave it
  std::string Count;
  int32_t Time = 0;
  uint16_t Date = 0;
  uint8_t Band = 0;
  std::string Call;
  std::array<TQtcLine, kQtcLines> Lines{};
  bool operator==(const TQtcRecvRec&) const = default;
};

std::string EncodeSendRec(const TQtcSendRec& rec);
TQtcSendRec DecodeSendRec(std::string_view bytes);
std::string EncodeRecvRec(const TQtcRecvRec& rec);
TQtcRecvRec DecodeRecvRec(std::string_view bytes);

// The first seven characters of the log's file name, without its extension, filled with "_": WAEDC2000
// gives "WAEDC20", TEST gives "TEST___". So two logs whose names share seven characters share QTC files.
std::string QtcStem(std::string_view log_base_name);

// "007" for 7.
std::string ThreeDigits(int number);
// The count or group text as a number; 0 when it is none.
int TextNumber(std::string_view text);

}  // namespace zebu
