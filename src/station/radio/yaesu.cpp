#include "station/radio/yaesu.h"

namespace zebu {

// Where a model's answer to a frequency request holds the frequency.
struct YaesuLayout {
  std::array<uint8_t, 4> request;  // P1 to P4 of the request, opcode 10
  size_t length;                   // of the answer
  size_t vfo_a, vfo_b;             // offsets, counted from 0, most significant byte first
  size_t width;                    // bytes
  enum class Unit { TenHz, Hz, SixteenthsOfTenHz } unit;
};

struct YaesuModel {
  std::string_view name;
  size_t flag_bytes;
  enum class VfoFlag { Reply1Bit0, Flags0Bit6, Flags0Bit0 } vfo_flag;
  Duration pause;           // before and after the request
  bool by_state;            // the answer follows the state in flags byte 1
  bool state_bit3;          // ... and bit 3 of it counts
  bool set_follows_vfo;     // the set command goes to VFO B when that is in use
  YaesuLayout layout;       // the only one, or the one of state 1
  YaesuLayout other_state;  // states 2 to 4
};

namespace {

using Unit = YaesuLayout::Unit;
using VfoFlag = YaesuModel::VfoFlag;

constexpr uint8_t kReadFlags = 0xFA;
constexpr uint8_t kRequest = 0x10;
constexpr uint8_t kSetVfoA = 0x0A;
constexpr uint8_t kSetVfoB = 0x8A;
constexpr Ticks kAnswerWait{4};
// The answers carry the frequency as a binary number, so a garbled one shows only by its size: none of these
// radios tunes above 56 MHz.
constexpr int64_t kHighestHz = 60'000'000;

constexpr YaesuLayout kTenHz990{{0, 0, 0, 3}, 32, 1, 17, 3, Unit::TenHz};
constexpr YaesuLayout kTenHz990Other{{0, 0, 0, 2}, 16, 1, 1, 3, Unit::TenHz};

constexpr YaesuModel kModels[] = {
    {"FT-890",
     5,
     VfoFlag::Reply1Bit0,
     0ms,
     false,
     false,
     true,
     {{2, 2, 2, 2}, 19, 3, 12, 3, Unit::TenHz},
     {}},
    {"FT-900",
     5,
     VfoFlag::Flags0Bit6,
     500ms,
     false,
     false,
     false,
     {{0, 0, 0, 3}, 18, 1, 10, 3, Unit::TenHz},
     {}},
    {"FT-920", 8, VfoFlag::Flags0Bit0, 500ms, false, false, true, {{0, 0, 0, 2}, 28, 1, 15, 4, Unit::Hz}, {}},
    {"FT-990", 5, VfoFlag::Flags0Bit0, 0ms, true, true, true, kTenHz990, kTenHz990Other},
    {"FT-1000", 5, VfoFlag::Flags0Bit0, 0ms, true, false, true, kTenHz990, kTenHz990Other},
    {"FT-1000MP",
     6,
     VfoFlag::Flags0Bit0,
     0ms,
     true,
     true,
     true,
     {{0, 0, 0, 3}, 32, 1, 17, 4, Unit::SixteenthsOfTenHz},
     {{0, 0, 0, 2}, 16, 1, 1, 4, Unit::SixteenthsOfTenHz}},
};

uint8_t Bcd(int value) { return static_cast<uint8_t>((value / 10) * 16 + value % 10); }

}  // namespace

const YaesuModel* TYaesuRadio::Find(std::string_view name) {
  for (const YaesuModel& model : kModels) {
    if (model.name == name) return &model;
  }
  return nullptr;
}

TYaesuRadio::TYaesuRadio(const StationEnvironment& environment, int port_number, const YaesuModel& model)
    : Radio(environment, port_number), model_(model) {}

std::string TYaesuRadio::Model() const { return std::string(model_.name); }

void TYaesuRadio::Command(std::array<uint8_t, 4> parameters, uint8_t opcode) {
  std::string bytes;
  for (uint8_t parameter : parameters) bytes += static_cast<char>(parameter);
  bytes += static_cast<char>(opcode);
  Send(bytes);
}

bool TYaesuRadio::ReadFlags() {
  Command({0, 0, 0, 0}, kReadFlags);
  flags_ = {};
  const std::string flags = ReadCount(model_.flag_bytes, kAnswerWait);
  std::copy(flags.begin(), flags.end(), flags_.begin());
  return flags.size() == model_.flag_bytes;
}

// From flags byte 1, a later test overriding an earlier one.
int TYaesuRadio::State() const {
  const uint8_t flags = flags_[1];
  int state = 1;
  if (flags & 0x40) state = 2;
  if (flags & 0x20) state = 1;
  if (flags & 0x10) state = 3;
  if (model_.state_bit3 && (flags & 0x08)) state = 4;
  return state;
}

std::optional<Hertz> TYaesuRadio::GetFrequency() {
  if (!port_) return std::nullopt;
  if (!ReadFlags()) return std::nullopt;
  if (model_.vfo_flag == VfoFlag::Reply1Bit0) {
    vfo_ = reply_.size() > 1 && (static_cast<uint8_t>(reply_[1]) & 0x01) ? 'B' : 'A';
  }
  const bool first_state = !model_.by_state || State() == 1;
  const YaesuLayout& layout = first_state ? model_.layout : model_.other_state;
  Pause(model_.pause);
  Command(layout.request, kRequest);
  Pause(model_.pause);
  reply_ = ReadCount(layout.length, kAnswerWait);
  if (reply_.size() != layout.length) return std::nullopt;
  if (first_state && model_.vfo_flag == VfoFlag::Flags0Bit6) vfo_ = (flags_[0] & 0x40) ? 'B' : 'A';
  if (first_state && model_.vfo_flag == VfoFlag::Flags0Bit0) vfo_ = (flags_[0] & 0x01) ? 'B' : 'A';
  const size_t at = first_state && vfo_ == 'B' ? layout.vfo_b : layout.vfo_a;
  uint32_t value = 0;
  for (size_t i = 0; i < layout.width; ++i) value = value << 8 | static_cast<uint8_t>(reply_[at + i]);
  int64_t hz = value;
  switch (layout.unit) {
    case Unit::TenHz: hz *= 10; break;
    case Unit::Hz: break;
    case Unit::SixteenthsOfTenHz: hz = hz / 16 * 10; break;
  }
  if (hz <= 0 || hz > kHighestHz) return std::nullopt;
  return Hertz(static_cast<int32_t>(hz));
}

void TYaesuRadio::SetFrequency(Hertz frequency) {
  const int64_t hz = static_cast<int32_t>(frequency);
  const std::array<uint8_t, 4> bcd = {Bcd(hz % 1000 / 10), Bcd(hz % 100'000 / 1000),
                                      Bcd(hz % 10'000'000 / 100'000), Bcd(hz / 10'000'000 % 100)};
  FlushPort();
  Command(bcd, model_.set_follows_vfo && vfo_ == 'B' ? kSetVfoB : kSetVfoA);
}

void TYaesuRadio::ClearRit() {
  FlushPort();
  Command({0, 0, 0, 0xFF}, 0x09);
}

bool TYaesuRadio::Check() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) Pause(100ms);
    FlushPort();
    if (GetFrequency()) return true;
  }
  return false;
}

}  // namespace zebu
