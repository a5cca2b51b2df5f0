/*
 * Creates the contest object that belongs to a contest number. Each concrete type gets a small
 * maker function of the same signature, and the makers stand in a table indexed by the number.
 * ContestFactory checks the range, then calls the maker, and the caller owns the result.
 */
#include "contest/base/factory.h"

#include "contest/rules/anarts.h"
#include "contest/rules/ari.h"
#include "contest/rules/arrl.h"
#include "contest/rules/bartg.h"
#include "contest/rules/cqww.h"
#include "contest/rules/dxpedition.h"
#include "contest/rules/eaww.h"
#include "contest/rules/fieldday.h"
#include "contest/rules/jarts.h"
#include "contest/rules/naqp.h"
#include "contest/rules/russianww.h"
#include "contest/rules/sartg.h"
#include "contest/rules/scc.h"
#include "contest/rules/spdx.h"
#include "contest/rules/sprint.h"
#include "contest/rules/volta.h"
#include "contest/rules/wae.h"
#include "contest/rules/wpx.h"

namespace zebu {
namespace {

using Maker = std::unique_ptr<TContest> (*)(const ContestEnvironment&);

// One instance per contest type gives every constructor the same function pointer type, which the
// table needs. Each type must therefore be constructible from the environment alone.
template <class Type>
std::unique_ptr<TContest> Make(const ContestEnvironment& environment) {
  return std::make_unique<Type>(environment);
}

// By contest number.
constexpr Maker kMakers[] = {
    Make<TArrlRoundupContest>,      // 0
    Make<TCqwwContest>,             // 1
    Make<TBartgContest>,            // 2
    Make<TDxPeditionContest>,       // 3
    Make<TSartgContest>,            // 4
    Make<TJartsContest>,            // 5
    Make<TWpxContest>,              // 6
    Make<TVoltaContest>,            // 7
    Make<TWaeContest>,              // 8
    Make<TNaqpContest>,             // 9
    Make<TAnartsContest>,           // 10
    Make<TEaWwContest>,             // 11
    Make<TSpDxContest>,             // 12
    Make<TAriContest>,              // 13
    Make<TRussianWwContest>,        // 14
    Make<TTaraSprintContest>,       // 15
    Make<TSprintContest>,           // 16
    Make<TFieldDayContest>,         // 17
    Make<THighSpeedSprintContest>,  // 18
    Make<TSccContest>,              // 19
    Make<TBartgSprintContest>,      // 20
};

}  // namespace

// Returns null for a number beyond the table, after a trace line, so the caller must test the
// result before using it. Number 20 is the last one accepted; 21 is refused.
std::unique_ptr<TContest> ContestFactory(const ContestEnvironment& environment, Contest number) {
  const auto index = static_cast<size_t>(number);
  if (index >= std::size(kMakers)) {
    environment.trace.TraceLine("Contest is INVALID, Contact QZ9Y as soon as possible!");
    return nullptr;
  }
  // The position alone decides the type: 15 makes a TTaraSprintContest. A new contest must go in
  // at the index equal to its enum value, and needs a row at the same index in the table of names.
  return kMakers[index](environment);
}

}  // namespace zebu
