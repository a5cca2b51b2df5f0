/*
 * Turns the modem type in the settings into a started modem object. The name is looked up in
 * kKinds, whose row gives what the kind needs and the function that builds it. Rows must stand in
 * the order of TncKind, as a row's index is the kind number; the static_assert checks only their
 * count. Starting the modem happens in its constructor, so failures arrive as exceptions, and
 * CreateTnc turns two types of them into a message and NONE.
 */
#include "station/tnc/factory.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/text.h"
#include "station/tnc/aeacmd.h"
#include "station/tnc/aeahost.h"
#include "station/tnc/baudotdrv.h"
#include "station/tnc/commandset.h"
#include "station/tnc/halcard.h"
#include "station/tnc/halserial.h"
#include "station/tnc/nonetnc.h"
#include "station/tnc/pci3000.h"
#include "station/tnc/ritty.h"

namespace zebu {
namespace {

enum class Needs { Nothing, ComPort };

// One row of the table. `create` may be null, which CreateTnc reports as a kind that is not
// available.
struct Kind {
  std::string_view name;
  Needs needs;
  std::unique_ptr<TTnc> (*create)(const TncEnvironment&);
};

// Gives every modem class the same function signature, so that a plain pointer fits the table.
template <class Tnc>
std::unique_ptr<TTnc> Create(const TncEnvironment& environment) {
  return std::make_unique<Tnc>(environment);
}

// By kind number. A kind without a constructor is not in this build: NONE stands in for it.
// clang-format off
constexpr Kind kKinds[] = {
    {"AEA Cmd", Needs::ComPort, Create<TAeaCmd>},
    {"AMT", Needs::ComPort, Create<TAmtTnc>},
    {"BAUDOT-DRV", Needs::ComPort, Create<TBaudotDrv>},
    {"DSP-232", Needs::ComPort, Create<TDsp232>},
    {"DSP-4100", Needs::ComPort, Create<TDsp4100>},
    {"DXP38", Needs::ComPort, Create<TDxp38>},
    {"QX4ZP", Needs::Nothing, Create<TRitty>},
    {"KAM", Needs::ComPort, Create<TKam>},
    {"MFJ-1278", Needs::ComPort, Create<TMfj1278>},
    {"PTC-I", Needs::ComPort, Create<TPtc1>},
    {"PTC-II", Needs::ComPort, Create<TPtc2>},
    {"P38", Needs::Nothing, Create<TP38>},
    {"PCI-3000", Needs::Nothing, Create<TPci3000>},
    {"PCI-4000", Needs::Nothing, Create<TPci4000>},
    {"PK-232", Needs::ComPort, Create<TPk232>},
    {"PK-900", Needs::ComPort, Create<TPk900>},
    {"USER-DEF", Needs::ComPort, Create<TUserDef>},
    {"UTU", Needs::ComPort, Create<TUtu>},
    {"NONE", Needs::Nothing, Create<TNoneTnc>},
};
// clang-format on
static_assert(std::size(kKinds) == static_cast<size_t>(TncKind::None) + 1);

// Ownership passes in and out again; the name is set only once the constructor has succeeded.
std::unique_ptr<TTnc> Named(std::unique_ptr<TTnc> tnc, std::string_view type) {
  tnc->SetTypeName(type);
  return tnc;
}

}  // namespace

std::vector<std::string_view> TncKindNames() {
  std::vector<std::string_view> names;
  for (const Kind& kind : kKinds) names.push_back(kind.name);
  return names;
}

int TncKindOf(std::string_view name) {
  const auto named = [name](const Kind& kind) { return EqualsIgnoringCase(kind.name, name); };
  // The search stops short of the last row, NONE. When nothing matches, find_if returns that end,
  // which is NONE's own place: 18 in a table of 19.
  return static_cast<int>(std::find_if(std::begin(kKinds), std::end(kKinds) - 1, named) - std::begin(kKinds));
}

std::unique_ptr<TTnc> CreateTnc(const TncEnvironment& environment) {
  // Upper case and at most 19 characters; this text, not the table's spelling, goes into the type
  // name and the comport message.
  const std::string type = Upper(environment.settings.GetString("Type", "TNC1", "NONE")).substr(0, 19);
  const Kind& kind = kKinds[TncKindOf(type)];
  const auto none = [&] { return Named(Create<TNoneTnc>(environment), "NONE"); };
  // Checked before anything is built, so no port is touched when ComPort is 0 or absent.
  if (kind.needs == Needs::ComPort && environment.settings.GetByte("ComPort", "TNC1", 0) == 0) {
    environment.notices.PutString(
        fmt::format("\rTnc: The {} requires a comport to be identified."
                    "\rTnc: yet no comport identified in the ZEBU.INI file.  The TNC"
                    "\rTnc: selection has been changed to \"None\".",
                    type));
    return none();
  }
  const auto tell = [&](const std::string& text) {
    environment.trace.TraceLine(text);
    environment.notices.PutString("\r" + text);
  };
  if (!kind.create) {
    tell(fmt::format("Tnc: The {} is not available in this version.", kind.name));
    return none();
  }
  try {
    // An exception of a type not caught below goes on to the caller instead of ending in NONE.
    return Named(kind.create(environment), type);
  } catch (const IoError& error) {
    tell(fmt::format("Tnc: Unable to open {}", error.what()));
  } catch (const TncUnavailable& error) {
    tell(fmt::format("Tnc: {}", error.what()));
  }
  return none();
}

}  // namespace zebu
