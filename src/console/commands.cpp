/*
 * Builds the key tables at compile time, pairing each command with a 16-bit key word. The order of
 * the bind calls carries meaning, since a later binding wins a shared key, and the loops rely on
 * the function key commands having consecutive numbers in the enum. Both accessors return views of
 * constant tables, which stay valid for the whole run.
 */
#include "console/commands.h"

#include <array>

namespace zebu {
namespace {

constexpr KeyWord Word(uint16_t word) { return static_cast<KeyWord>(word); }

constexpr Command Plus(Command first, int offset) {
  return static_cast<Command>(static_cast<int>(first) + offset);
}

struct KeyList {
  // Room for 100 bindings, of which `size` counts those filled. One too many fails to compile,
  // because the table is filled in a constant expression.
  std::array<CommandKey, 100> table{};
  size_t size = 0;
};

constexpr KeyList kDefaultKeys = [] {
  KeyList list;
  std::array<CommandKey, 100>& table = list.table;
  size_t next = 0;
  const auto bind = [&](Command command, uint16_t key) { table[next++] = {command, Word(key)}; };
  bind(Command::Exit, 0x1000);
  bind(Command::WorkSheet, 0x1700);
  bind(Command::TncSetup, 0x1400);
  bind(Command::MultSheet, 0x1600);
  bind(Command::SimilarCalls, 0x1900);
  bind(Command::ScoreSummary, 0x1F00);
  bind(Command::KeyHelp, 0x2300);
  bind(Command::ToggleTransmit, 0x2500);
  bind(Command::ZoneMap, 0x2C00);
  bind(Command::ExitToo, 0x2D00);
  bind(Command::ForceLetters, 0x2600);
  bind(Command::AddNote, 0x3100);
  bind(Command::CountryCheckSheet, 0x3200);
  // Ends at i = 6 with command 52 and key 0x3B00 + 0x600 = 0x4100. F8 to F10 need their own loop
  // because 53 is already LeftClick.
  for (int i = 0; i < 7; ++i) bind(Plus(Command::F1, i), static_cast<uint16_t>(0x3B00 + i * 0x100));
  bind(Command::LeftClick, 0xEF00);
  bind(Command::RightClick, 0xEE00);
  bind(Command::DistrictSheet, 0x2000);
  bind(Command::TakeCaughtCall, 0x4700);
  bind(Command::QueueUp, 0x8D00);
  bind(Command::LogQso, 0x4F00);
  bind(Command::QueueDown, 0x9100);
  bind(Command::ConfirmAndLog, 0x5100);
  bind(Command::CallAndExchange, 0x5200);
  // A second key for the same command; both entries stay in the table.
  bind(Command::CallAndExchange, 0x4E2B);
  bind(Command::WipeQso, 0x1100);
  bind(Command::SetMyInformation, 0x5E00);
  bind(Command::ForceFigures, 0x2100);
  bind(Command::CallsignCheck, 0x6600);
  bind(Command::CtrlF3, 0x6000);
  bind(Command::DxccStatus, 0x6200);
  bind(Command::AllCodes, 0x6300);
  bind(Command::EditFunctionKeys, 0x6400);
  bind(Command::QrgRequests, 0x8600);
  bind(Command::CountryCheck, 0x6700);
  bind(Command::BandDown, 0x6800);
  bind(Command::BandUp, 0x6900);
  bind(Command::SuperCheckPartial, 0x6100);
  bind(Command::ShowQueue, 0x2E00);
  bind(Command::PickSpot, 0x1E00);
  bind(Command::WorkedBeforeBuffer, 0x3000);
  bind(Command::EditQso, 0x1200);
  bind(Command::SendNote, 0x2200);
  bind(Command::PacketWindow, 0x1800);
  // Shares 0x1900 with SimilarCalls above and, being bound later, has the key.
  bind(Command::PassStation, 0x1900);
  bind(Command::Escape, 0x011B);
  for (int i = 0; i < 3; ++i) bind(Plus(Command::F8, i), static_cast<uint16_t>(0x4200 + i * 0x100));
  bind(Command::TogglePolarity, 0x8300);
  bind(Command::ClearRit, 0x372A);
  bind(Command::DxAnnouncement, 0x6A00);
  bind(Command::ViewMessages, 0x2F00);
  // i = 9 gives command 102, ShiftF10, on key 0x5D00.
  for (int i = 0; i < 10; ++i) bind(Plus(Command::ShiftF1, i), static_cast<uint16_t>(0x5400 + i * 0x100));
  bind(Command::ScrollBack, 0x8400);
  bind(Command::ScrollForward, 0x7600);
  bind(Command::Menu, 0x2960);
  list.size = next;
  return list;
}();

// Kept out of the default table because these keys count in WAE alone.
constexpr std::array<CommandKey, 3> kWaeKeys = {{
    {Command::SendQtc, Word(0x0013)},
    {Command::ReceiveQtc, Word(0x0012)},
    {Command::ShowAvailableQtcs, Word(0x0001)},
}};

}  // namespace

// The span stops at `size`, so the zeroed places behind the last binding are not taken for
// commands.
std::span<const CommandKey> DefaultCommandKeys() { return {kDefaultKeys.table.data(), kDefaultKeys.size}; }
std::span<const CommandKey> WaeCommandKeys() { return kWaeKeys; }

}  // namespace zebu
