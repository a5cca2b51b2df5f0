#include "contest/base/factory.h"

#include "contest/rules/ari.h"
#include "contest/rules/arrl.h"
#include "contest/rules/cqww.h"
#include "contest/rules/dxpedition.h"
#include "contest/rules/eaww.h"
#include "contest/rules/fieldday.h"
#include "contest/rules/russianww.h"
#include "contest/rules/scc.h"
#include "contest/rules/spdx.h"
#include "contest/rules/sprint.h"
#include "contest/rules/wae.h"

namespace zebu {
namespace {

using Maker = std::unique_ptr<TContest> (*)(const ContestEnvironment&);

template <class Type>
std::unique_ptr<TContest> Make(const ContestEnvironment& environment) {
  return std::make_unique<Type>(environment);
}

// By contest number. A contest that is not built yet has none.
constexpr Maker kMakers[] = {
    Make<TArrlRoundupContest>,  // 0
    Make<TCqwwContest>,         // 1
    nullptr,                    // 2 BARTG
    Make<TDxPeditionContest>,   // 3
    nullptr,                    // 4 SARTG
    nullptr,                    // 5 JARTS
    nullptr,                    // 6 WPX
    nullptr,                    // 7 VOLTA
    Make<TWaeContest>,          // 8
    nullptr,                    // 9 NAQP
    nullptr,                    // 10 ANARTS
    Make<TEaWwContest>,         // 11
    Make<TSpDxContest>,         // 12
    Make<TAriContest>,          // 13
    Make<TRussianWwContest>,    // 14
    Make<TTaraSprintContest>,   // 15
    Make<TSprintContest>,       // 16
    Make<TFieldDayContest>,     // 17
    nullptr,                    // 18 High Speed Sprint
    Make<TSccContest>,          // 19
    nullptr,                    // 20 BARTG Sprint
};

}  // namespace

std::unique_ptr<TContest> ContestFactory(const ContestEnvironment& environment, Contest number) {
  const auto index = static_cast<size_t>(number);
  if (index >= std::size(kMakers) || kMakers[index] == nullptr) {
    environment.trace.TraceLine("Contest is INVALID, Contact QZ9Y as soon as possible!");
    return nullptr;
  }
  return kMakers[index](environment);
}

}  // namespace zebu
