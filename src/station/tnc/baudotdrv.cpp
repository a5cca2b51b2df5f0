/*
 * Turns characters into five-bit codes and back, with a separate shift state for each direction.
 * SendKey looks a character up in kSendTable and sends a shift code first when the shift has to
 * change; GetChar does the reverse and swallows the shift codes. SendString paces SendKey with a
 * pause between characters. Key holds DTR and RTS up while transmitting and, before dropping them,
 * waits for the port to empty.
 */
#include "station/tnc/baudotdrv.h"

#include <array>
#include <cctype>

#include <fmt/core.h>

namespace zebu {
namespace {

constexpr char kNone = 0;
constexpr char kFigsMark = 1, kLtrsMark = 2;  // in the receive tables: a shift, not a character

// By 5-bit code, in the letters and in the figures shift.
constexpr std::array<char, 32> kLetters = {
    kNone, 'E', '\n', 'A', ' ', 'S', 'I', 'U', '\r', 'D', 'R', 'J',       'N', 'F', 'C', 'K',
    'T',   'Z', 'L',  'W', 'H', 'Y', 'P', 'Q', 'O',  'B', 'G', kFigsMark, 'M', 'X', 'V', kLtrsMark};
constexpr std::array<char, 32> kFigures = {
    kNone, '3', '\n', '-', ' ', '\'', '8', '7', '\r', '$', '4', '\'',      ',', '!', ':', '(',
    '5',   '"', ')',  '2', '#', '6',  '0', '1', '9',  '?', '&', kFigsMark, '.', '/', ';', kLtrsMark};

// By character 0..127: the code, plus 128 for a figures code; 0 for a character that is not sent.
constexpr std::array<uint8_t, 128> SendTable() {
  // Code 1 is E in letters and 3 in figures, so 'E' and 'e' get 1 and '3' gets 129. Space and
  // carriage return stay 0, as SendKey handles them before it looks here.
  std::array<uint8_t, 128> table{};
  for (int code = 1; code < 32; ++code) {
    const char letter = kLetters[code], figure = kFigures[code];
    if (letter >= 'A' && letter <= 'Z') {
      table[static_cast<uint8_t>(letter)] = static_cast<uint8_t>(code);
      table[static_cast<uint8_t>(letter - 'A' + 'a')] = static_cast<uint8_t>(code);
    }
    // The apostrophe stands at codes 5 and 11; leaving out 5 makes it go as 11 and keeps 5 for the
    // bell.
    if (figure > ' ' && code != 5) table[static_cast<uint8_t>(figure)] = static_cast<uint8_t>(code + 128);
  }
  table['\n'] = 2;
  table[7] = 5 + 128;  // the bell
  table['\\'] = 5 + 128;
  return table;
}
constexpr std::array<uint8_t, 128> kSendTable = SendTable();

// A character at 5 data bits with its start bit and one and a half stop bits.
Duration CharacterTime(int baud) { return std::chrono::microseconds(7'500'000 / std::max(baud, 1)); }

}  // namespace

TBaudotDrv::TBaudotDrv(const TncEnvironment& environment)
    : TTnc(environment, TncKind::BaudotDrv),
      char_delay_(Ticks(std::max(env_.settings.GetInt("CharDelay", "TNC1", 3), 1))) {
  // Both lines are low from the start, since raising them keys the transmitter.
  OpenPort({}, ModemLines::Low);
  Port().Raw().SetDtr(false);
  Port().Raw().SetRts(false);
  LineSettings line = Port().Line();
  line.baud = 110;
  line.data_bits = 5;
  line.parity = Parity::None;
  line.stop_bits = Byte("StopBits", 2);
  line.flow = FlowControl::None;
  Port().SetLine(line);
  SetBaudRate(45);
  SetTransmit(false);
}

TBaudotDrv::~TBaudotDrv() { UnkeyForExit(); }

void TBaudotDrv::SetBaudRate(int baud) {
  // Zero would divide by zero below.
  if (baud <= 0) return;
  // The UART's divisor of its 115,200 baud clock, as the line can only run at such a rate.
  const int divisor = std::max(115200 / baud, 1);
  LineSettings line = Port().Line();
  // The line gets the rate the divisor really gives: 50,000 asks for divisor 2 and so runs at
  // 57,600.
  line.baud = 115200 / divisor;
  Port().SetLine(line);
}

void TBaudotDrv::Key(bool on) {
  if (!on) {
    const size_t unsent = Port().Raw().Unsent();
    // The time for the unsent characters and two more, plus 2 s. At 45 baud a character takes
    // about 167 ms, so ten unsent allow about 4 s.
    const Duration limit = CharacterTime(Port().Line().baud) * static_cast<int64_t>(unsent + 2) + 2s;
    const bool sent = Port().WaitFor(limit, [&] { return Port().Raw().Unsent() == 0; });
    // Cancelled or timed out, the lines still drop below, so the transmitter cannot stay keyed.
    if (!sent && Port().Cancelled()) {
      DropQueuedAndKeys();
    } else if (!sent) {
      env_.trace.TraceLine(
          fmt::format("BAUDOT-DRV: {} characters never left the port", Port().Raw().Unsent()));
    }
  }
  Port().Raw().SetDtr(on);
  Port().Raw().SetRts(on);
}

void TBaudotDrv::DropQueuedAndKeys() {
  Port().Raw().DiscardOutput();
  Port().Resume();
  while (env_.ui.KeyWaiting()) env_.ui.PollKey();
}

void TBaudotDrv::Abort() {
  // Unlike Key, this does not wait: what has not left the port is lost.
  Port().Raw().DiscardOutput();
  Port().Raw().SetDtr(false);
  Port().Raw().SetRts(false);
  MarkUnkeyed();
}

void TBaudotDrv::SendKey(char ch) {
  if (env_.settings.GetBool("LocalEcho", "Profile", true)) env_.notices.PutChar(ch);
  switch (ch) {
    case kLtrs:
      Code(kLtrs);
      tx_shift_ = Shift::Letters;
      return;
    case '\r':
      // Carriage return, line feed and a letters shift, so that a new line starts in a known shift
      // at both ends.
      Code(8);
      Code(2);
      Code(kLtrs);
      tx_shift_ = Shift::Letters;
      return;
    case kFigs:
    case ']':
      tx_shift_ = Shift::Figures;
      Code(kFigs);
      return;
    case '[':
      Code(kLtrs);
      tx_shift_ = Shift::Letters;
      return;
    case ' ':
      Code(4);
      // A receiver with USOS falls back to letters at a space, as GetChar does; sending the shift
      // keeps one without it in step.
      if (GetUsos()) {
        Code(kLtrs);
        tx_shift_ = Shift::Letters;
      }
      return;
    case 0: return;
    // Characters 20 and 18 within a text key and unkey the transmitter and are not sent.
    case 20: return SetTransmit(true);
    case 18: return SetTransmit(false);
    default: break;
  }
  // Unsigned, so that a character above 127 fails the size test and does not become a negative
  // index.
  const auto index = static_cast<uint8_t>(ch);
  if (index >= kSendTable.size() || kSendTable[index] == 0) return;
  int entry = kSendTable[index];
  // In letters shift '3' is entry 129 and goes as the figures shift and then 1; an 'E' after it
  // goes as the letters shift and then 1.
  if (entry < 128 && tx_shift_ == Shift::Figures) {
    tx_shift_ = Shift::Letters;
    Code(kLtrs);
  } else if (entry >= 128) {
    if (tx_shift_ == Shift::Letters) {
      tx_shift_ = Shift::Figures;
      Code(kFigs);
    }
    entry -= 128;
  }
  Code(entry);
}

void TBaudotDrv::SendString(std::string_view text) {
  for (char ch : text) {
    SendKey(ch);
    bool escape = false;
    if (env_.ui.KeyWaiting())
      escape = env_.ui.PollKey() == keys::Esc;
    else
      escape = !Port().Pause(char_delay_);
    if (escape) {
      DropQueuedAndKeys();
      return;
    }
  }
}

std::optional<char> TBaudotDrv::GetChar() {
  while (const std::optional<char> byte = Port().TakeChar()) {
    const auto code = static_cast<uint8_t>(*byte);
    // Keeps the index within the 32 entries and passes over the blank code.
    if (code == 0 || code >= 32) continue;
    const char ch = (rx_shift_ == Shift::Letters ? kLetters : kFigures)[code];
    if (ch == kFigsMark) {
      rx_shift_ = Shift::Figures;
      continue;
    }
    if (ch == kLtrsMark) {
      rx_shift_ = Shift::Letters;
      continue;
    }
    // A line feed returns to letters whether USOS is on or not.
    if ((ch == ' ' && GetUsos()) || ch == '\n') rx_shift_ = Shift::Letters;
    return ch;
  }
  return std::nullopt;
}

}  // namespace zebu
