#include "contest/base/factory.h"

#include "contest/rules/arrl.h"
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
    nullptr,                    // 1 CQ WW
    nullptr,                    // 2 BARTG
    nullptr,                    // 3 DX-pedition
    nullptr,                    // 4 SARTG
    nullptr,                    // 5 JARTS
    nullptr,                    // 6 WPX
    nullptr,                    // 7 VOLTA
    Make<TWaeContest>,          // 8
    nullptr,                    // 9 NAQP
    nullptr,                    // 10 ANARTS
    nullptr,                    // 11 EA WW
    nullptr,                    // 12 SP DX
    nullptr,                    // 13 ARI
    nullptr,                    // 14 Russian WW
    Make<TTaraSprintContest>,   // 15
    nullptr,                    // 16 Internet Sprint
    nullptr,                    // 17 Field Day
    nullptr,                    // 18 High Speed Sprint
    nullptr,                    // 19 SCC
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
