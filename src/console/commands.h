// The logger's commands, which the main entry line hands back, and the keys that they start on.
#pragma once

#include <cstdint>
#include <span>

#include "tui/keys.h"

namespace zebu {

enum class Command : uint8_t {
  Exit = 33,
  WorkSheet = 34,
  TncSetup = 35,
  MultSheet = 36,
  SimilarCalls = 37,
  ScoreSummary = 38,
  KeyHelp = 39,
  ToggleTransmit = 40,
  ZoneMap = 41,
  ExitToo = 42,
  ForceLetters = 43,
  AddNote = 44,
  CountryCheckSheet = 45,
  F1 = 46,  // .. F7 = 52
  LeftClick = 53,
  RightClick = 54,
  DistrictSheet = 55,
  TakeCaughtCall = 56,
  QueueUp = 57,
  LogQso = 58,
  QueueDown = 59,
  ConfirmAndLog = 60,
  CallAndExchange = 61,
  WipeQso = 62,
  SetMyInformation = 63,
  ForceFigures = 64,
  CallsignCheck = 65,
  CtrlF3 = 66,
  DxccStatus = 67,
  AllCodes = 68,
  EditFunctionKeys = 69,
  QrgRequests = 70,
  CountryCheck = 71,
  BandDown = 72,
  BandUp = 73,
  SuperCheckPartial = 74,
  ShowQueue = 75,
  PickSpot = 76,
  WorkedBeforeBuffer = 77,
  EditQso = 78,
  SendNote = 79,
  PacketWindow = 80,
  PassStation = 81,
  Escape = 82,
  F8 = 83,  // .. F10 = 85
  TogglePolarity = 86,
  ClearRit = 87,
  DxAnnouncement = 88,
  ViewMessages = 89,
  ShiftF1 = 93,  // .. ShiftF10 = 102
  SendQtc = 103,
  ReceiveQtc = 104,
  ShowAvailableQtcs = 105,
  ScrollBack = 106,
  ScrollForward = 107,
  Menu = 132,
};

struct CommandKey {
  Command command;
  KeyWord key;
};

// The default key of every command, in the order in which they are bound: where two commands share a key,
// the later one has it. The QTC keys count only in WAE.
std::span<const CommandKey> DefaultCommandKeys();
std::span<const CommandKey> WaeCommandKeys();

}  // namespace zebu
