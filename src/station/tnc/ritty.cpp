/*
 * Talks to the software modem over one serial port, where control codes and text share the
 * outgoing byte stream and level reports arrive mixed with received text. GetChar takes the
 * reports out and keeps them in levels_, which GetLevelBar and DrawTuningDisplay read later, so
 * the bars change only while characters are being asked for.
 */
#include "station/tnc/ritty.h"

namespace zebu {
namespace {

constexpr int kModemPort = 8;
constexpr char kLevelReport = 2;
constexpr char kAbort = 27;
constexpr char kUnkey = 18;

}  // namespace

// Bit 7 is the high flag and the low seven bits are the level. For record 2, 0x9B is high with 27;
// less 20 leaves 7, which puts a left half block in cell 3, and 8 would put a right half block
// there.
RittyLevel RittyLevelOf(int record, int value) {
  RittyLevel level;
  level.high = (value & 0x80) != 0;
  int shown = value & 0x7F;
  if (record == 2) shown -= 20;
  if (shown < 1 || shown > 20) return level;
  level.level = shown;
  level.text[static_cast<size_t>((shown - 1) / 2)] = shown % 2 == 1 ? '\xDD' : '\xDE';
  return level;
}

TRitty::TRitty(const TncEnvironment& environment) : TTnc(environment, TncKind::Qx4zp) {
  try {
    port_ = std::make_unique<TncPort>(env_.com_ports, kModemPort, env_.timer, env_.ui);
  } catch (const IoError&) {
    Note("\rCouldn't initialize the RITTY modem!\rDid you load it as a TSR? (eg RITTY I)");
    throw;
  }
  port_->SetLine(LineSettings{});
  port_->Raw().SetCrashBytes(std::string(1, kUnkey));
  // Abort and SetNormal send through port_ without testing it, so the port must be open by now.
  // SetNormal also passes the stored polarity to the modem.
  Abort();
  SetNormal(GetNormal());
}

TRitty::~TRitty() { UnkeyForExit(); }

void TRitty::Abort() {
  SendChar(kAbort);
  MarkUnkeyed();
}

void TRitty::SetNormal(bool on) {
  SendChar(on ? 14 : 22);
  TTnc::SetNormal(on);
}

void TRitty::SetBaudRate(int baud) {
  // 45 and speeds not listed send index 0; 57 sends 19 and then 2.
  int index = 0;
  switch (baud) {
    case 50: index = 1; break;
    case 57: index = 2; break;
    case 74: index = 3; break;
    case 100: index = 4; break;
    default: break;
  }
  SendChar(19);
  SendChar(static_cast<char>(index));
}

std::optional<char> TRitty::GetChar() {
  while (const std::optional<char> byte = port_->TakeChar()) {
    if (*byte == 0) continue;
    if (*byte == kLevelReport) {
      // The two values follow at once; a report cut short is dropped.
      const std::string values = port_->ReadUntil(2, Ticks(18));
      if (values.size() == 2) {
        levels_[0] = RittyLevelOf(1, static_cast<uint8_t>(values[0]));
        levels_[1] = RittyLevelOf(2, static_cast<uint8_t>(values[1]));
      }
      continue;
    }
    if (*byte == inband::kHighlight) return inband::kThirdColour;
    return byte;
  }
  return std::nullopt;
}

std::optional<TuneBar> TRitty::GetLevelBar(int which) {
  if (which != 1 && which != 2) return std::nullopt;
  const RittyLevel& level = Level(which);
  const Palette& colours = env_.ui.Colours();
  return TuneBar{level.text, level.high ? colours.highlight : colours.frame};
}

// The display's places are the screen's, counted from its bottom right corner, frame included.
void TRitty::DrawDisplayLabels(Window& area) {
  const Rect bounds = area.Bounds();
  const Attr frame = env_.ui.Colours().frame;
  area.WriteAt({bounds.bottom - 2, bounds.right - 17}, "\xDE\xDB Tuning \xDB\xDD", frame);
  area.WriteAt({bounds.bottom, bounds.right - 17}, "\xDE\xDB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xDB\xDD", frame);
}

void TRitty::DrawTuningDisplay(Window& area) {
  const Rect bounds = area.Bounds();
  for (int which : {1, 2}) {
    // GetLevelBar returns a bar for both 1 and 2, so dereferencing holds here.
    const TuneBar bar = *GetLevelBar(which);
    area.WriteAt({bounds.bottom - 1, bounds.right - (which == 1 ? 21 : 11)}, bar.text, bar.attr);
  }
}

}  // namespace zebu
