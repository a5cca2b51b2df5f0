#include "contest/base/factory.h"

#include "contest/rules/anarts.h"
#include "contest/rules/arrl.h"
#include "contest/rules/bartg.h"
#include "contest/rules/jarts.h"
#include "contest/rules/naqp.h"
#include "contest/rules/sartg.h"
#include "contest/rules/volta.h"
#include "contest/rules/wpx.h"

namespace zebu {
namespace {

using Maker = std::unique_ptr<TContest> (*)(const ContestEnvironment&);

template <class Type>
std::unique_ptr<TContest> Make(const ContestEnvironment& environment) {
  return std::make_unique<Type>(environment);
}

// By contest number. A contest that is not built yet has none.
constexpr Maker kMakers[] = {
    Make<TArrlRoundupContest>,      // 0
    nullptr,                        // 1 CQ WW
    Make<TBartgContest>,            // 2
    nullptr,                        // 3 DX-pedition
    Make<TSartgContest>,            // 4
    Make<TJartsContest>,            // 5
    Make<TWpxContest>,              // 6
    Make<TVoltaContest>,            // 7
    nullptr,                        // 8 WAE
    Make<TNaqpContest>,             // 9
    Make<TAnartsContest>,           // 10
    nullptr,                        // 11 EA WW
    nullptr,                        // 12 SP DX
    nullptr,                        // 13 ARI
    nullptr,                        // 14 Russian WW
    Make<TTaraSprintContest>,       // 15
    nullptr,                        // 16 Internet Sprint
    nullptr,                        // 17 Field Day
    Make<THighSpeedSprintContest>,  // 18
    nullptr,                        // 19 SCC
    Make<TBartgSprintContest>,      // 20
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
