/*
 * Reads and sets the frequency of an Icom radio. Both go through Exchange, which builds the frame,
 * sends it, checks its echo and, for a read, collects the answer. Frequencies travel as two
 * decimal digits per byte, lowest pair first, and their length depends on the model. Without an
 * open port Exchange returns nothing, so Check fails too.
 */
#include "station/radio/icom.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/text.h"

namespace zebu {
namespace {

constexpr char kPreamble = static_cast<char>(0xFE);
constexpr char kController = static_cast<char>(0xE0);
constexpr char kEndOfMessage = static_cast<char>(0xFD);
constexpr uint8_t kReadFrequency = 0x03;
constexpr uint8_t kSetFrequency = 0x05;
// Leaves room for the longest frame used here, 11 bytes: five of header and command, five of
// frequency and the end byte.
constexpr size_t kMostFrame = 12;
constexpr Ticks kAnswerWait{18};

constexpr std::pair<std::string_view, uint8_t> kAddresses[] = {
    {"IC-735", 0x04},   {"IC-R7000", 0x08}, {"IC-275", 0x10}, {"IC-475", 0x14},   {"IC-375", 0x12},
    {"IC-575", 0x16},   {"IC-R71", 0x1A},   {"IC-751", 0x1C}, {"IC-761", 0x1E},   {"IC-271", 0x20},
    {"IC-471", 0x22},   {"IC-1271", 0x24},  {"IC-781", 0x26}, {"IC-725", 0x28},   {"IC-970", 0x2E},
    {"IC-R9000", 0x2A}, {"IC-726", 0x30},   {"IC-R72", 0x32}, {"IC-R7100", 0x34}, {"IC-728", 0x38},
    {"IC-729", 0x3A},   {"IC-765", 0x2C},   {"IC-737", 0x3C}, {"IC-736", 0x40},   {"IC-820", 0x42},
    {"IC-738", 0x44},   {"IC-775", 0x46},   {"IC-706", 0x48}, {"IC-707", 0x3E},   {"IC-756", 0x50},
    {"IC-746", 0x56},
};

char Bcd(int value) { return static_cast<char>((value / 10) * 16 + value % 10); }

}  // namespace

uint8_t TIcomRadio::DefaultAddress(std::string_view model) {
  for (const auto& [name, address] : kAddresses) {
    if (name == model) return address;
  }
  return 0x04;
}

// The address is looked up from model_, which works because model_ is declared, and so
// initialised, before address_.
TIcomRadio::TIcomRadio(const StationEnvironment& environment, int port_number, std::string model)
    : Radio(environment, port_number), model_(Cut(model, 9)), address_(DefaultAddress(model_)) {
  // Three characters hold a two-digit address with its mark: "48h" and "$48" both end up as 48
  // hexadecimal.
  std::string text = Cut(env_.settings.GetString("Address", "RADIO"), 3);
  if (text.size() == 3 && (text[2] == 'h' || text[2] == 'H')) text[2] = ' ';
  if (!text.empty() && text[0] == '$') text[0] = ' ';
  text = Trim(text);
  // Not hexadecimal: the model's own address.
  if (!text.empty() && text.size() <= 2 && std::ranges::all_of(text, [](char ch) {
        return IsDigit(ch) || (Upper(ch) >= 'A' && Upper(ch) <= 'F');
      })) {
    // One or two hexadecimal digits are certain by now, so stoi cannot throw and the value fits a
    // byte.
    address_ = static_cast<uint8_t>(std::stoi(text, nullptr, 16));
  }
}

std::optional<std::string> TIcomRadio::Exchange(uint8_t command, std::string_view data, bool answer) {
  if (!port_) return std::nullopt;
  std::string frame = {kPreamble, kPreamble, static_cast<char>(address_), kController,
                       static_cast<char>(command)};
  frame += data;
  frame += kEndOfMessage;
  Send(frame);
  // CI-V is a single wire, so our own frame comes back before the answer does.
  const std::string echo = ReadUntil(kEndOfMessage, kMostFrame, kAnswerWait);
  std::optional<std::string> reply;
  // Without an exact echo the bytes on the wire cannot be told apart, so the input is dropped
  // rather than read as an answer.
  if (echo != frame) {
    port_->DiscardInput();
  } else if (answer) {
    reply = ReadUntil(kEndOfMessage, kMostFrame, kAnswerWait);
  } else {
    reply = echo;
  }
  Pause(Ticks(2));
  return reply;
}

std::optional<Hertz> TIcomRadio::GetFrequency() {
  const std::optional<std::string> reply = Exchange(kReadFrequency, {}, true);
  const size_t count = FrequencyBytes();
  // FE FE E0 address 03, the frequency, FD.
  if (!reply || reply->size() != 5 + count + 1 || reply->back() != kEndOfMessage ||
      static_cast<uint8_t>((*reply)[4]) != kReadFrequency)
    return std::nullopt;
  int64_t hz = 0;
  // Runs from the last byte, the highest pair, down to the first: 00 50 08 14 00 grows through 14,
  // 1408 and 140850 to 14085000 Hz.
  for (size_t i = count; i-- > 0;) {
    const auto byte = static_cast<uint8_t>((*reply)[5 + i]);
    // A half byte above 9 is no decimal digit, so a byte such as 1A spoils the whole reply.
    if (byte / 16 > 9 || byte % 16 > 9) return std::nullopt;
    hz = hz * 100 + (byte / 16) * 10 + byte % 16;
  }
  // Five bytes can hold up to 9999999999, more than the 32 bits of Hertz.
  if (hz <= 0 || hz > INT32_MAX) return std::nullopt;
  return Hertz(static_cast<int32_t>(hz));
}

void TIcomRadio::SetFrequency(Hertz hz) {
  const int64_t value = static_cast<int32_t>(hz);
  std::string data = {Bcd(value % 100), Bcd(value / 100 % 100), Bcd(value / 10'000 % 100),
                      Bcd(value / 1'000'000 % 100), Bcd(value / 100'000'000 % 100)};
  // For four bytes this drops the highest pair, which is zero below 100 MHz.
  data.resize(FrequencyBytes());
  Exchange(kSetFrequency, data, false);
}

bool TIcomRadio::Check() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) Pause(Ticks(5));
    if (GetFrequency()) return true;
  }
  return false;
}

}  // namespace zebu
