#include "station/tnc/factory.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/text.h"
#include "station/tnc/nonetnc.h"

namespace zebu {
namespace {

enum class Needs { Nothing, ComPort };

struct Kind {
  std::string_view name;
  Needs needs;
  std::unique_ptr<TTnc> (*create)(const TncEnvironment&);
};

template <class Tnc>
std::unique_ptr<TTnc> Create(const TncEnvironment& environment) {
  return std::make_unique<Tnc>(environment);
}

constexpr Kind kKinds[] = {
    {"NONE", Needs::Nothing, Create<TNoneTnc>},
};

}  // namespace

std::vector<std::string_view> TncKindNames() {
  std::vector<std::string_view> names;
  for (const Kind& kind : kKinds) names.push_back(kind.name);
  return names;
}

int TncKindOf(std::string_view name) {
  const auto named = [name](const Kind& kind) { return EqualsIgnoringCase(kind.name, name); };
  return static_cast<int>(std::find_if(std::begin(kKinds), std::end(kKinds) - 1, named) - std::begin(kKinds));
}

std::unique_ptr<TTnc> CreateTnc(const TncEnvironment& environment) {
  const std::string type = Upper(environment.settings.GetString("Type", "TNC1", "NONE"));
  const Kind& kind = kKinds[TncKindOf(type)];
  if (kind.needs == Needs::ComPort && environment.settings.GetByte("ComPort", "TNC1", 0) == 0) {
    environment.notices.PutString(
        fmt::format("\rTnc: The {} requires a comport to be identified."
                    "\rTnc: yet no comport identified in the ZEBU.INI file.  The TNC"
                    "\rTnc: selection has been changed to \"None\".",
                    type));
    return Create<TNoneTnc>(environment);
  }
  try {
    return kind.create(environment);
  } catch (const IoError& error) {
    const std::string text = fmt::format("Tnc: Unable to open {}", error.what());
    environment.trace.TraceLine(text);
    environment.notices.PutString("\r" + text);
    return Create<TNoneTnc>(environment);
  }
}

}  // namespace zebu
