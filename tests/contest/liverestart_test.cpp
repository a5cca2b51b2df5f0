// Whatever is logged, edited and deleted, the live score is the score that a restart derives from the log.
#include <random>

#include <gtest/gtest.h>

#include "support/teststation.h"

namespace zebu {
namespace {

// Holds no state of its own: each contest is a parameter, and the test builds its own station for
// it.
class LiveEqualsRestart : public ::testing::TestWithParam<Contest> {};

// Calls of a few countries and states, so that dupes and shared multipliers come up often.
Exchange RandomExchange(std::mt19937& random) {
  // Several calls share a country, and the list includes a station at sea and a call from no known
  // country, so contacts without a country multiplier are mixed in.
  static const char* const kCalls[] = {"W1AW",  "K1ZZ",    "N2XX",  "W6YI",   "VE3AB",
                                       "VE7CC", "DL1ABC",  "DL2ZZ", "G3XYZ",  "JA1AA",
                                       "KH6AB", "K2AA/MM", "QQ1XX", "VK2ABC", "ZL1AA"};
  // The empty text and the spelling MAS lead through the paths for a missing and a corrected QTH.
  static const char* const kQths[] = {"CT", "MA", "NY", "CA", "ON", "BC", "", "MAS", "IL", "TX"};
  Exchange exchange;
  exchange.call = kCalls[random() % std::size(kCalls)];
  exchange.qth = kQths[random() % std::size(kQths)];
  // The remainder runs from 0 to 4, so this relies on the five contest bands being numbered from
  // 0.
  exchange.band = static_cast<Band>(random() % 5);
  exchange.serial = static_cast<uint16_t>(random() % 50);
  exchange.zone = static_cast<uint8_t>(1 + random() % 40);
  return exchange;
}

TEST_P(LiveEqualsRestart, AfterEveryChange) {
  // A fixed seed makes a failing step come back when the same build is run again.
  std::mt19937 random(2026);
  TestStation station(GetParam());
  station.Settings().SetStrings("PROFILE", {{"CQZone", "14"}});  // for the contests that score by zones
  for (int step = 0; step < 120; ++step) {
    // Read afresh at each step, since an edit or a deletion needs a contact as it is stored now.
    const std::vector<StoredQso> contacts = station.Rules().Contacts();
    // Six draws in ten log, two edit and two delete, so the log grows by about 0.4 contacts a
    // step. An empty log can only be added to.
    const unsigned action = random() % 10;
    if (contacts.empty() || action < 6) {
      station.Log(RandomExchange(random));
    } else if (action < 8) {
      station.Edit(contacts[random() % contacts.size()], RandomExchange(random));
    } else {
      station.Delete(contacts[random() % contacts.size()]);
    }
    // Compares after steps 9, 19 and so on to 119, twelve times for each contest.
    if (step % 10 != 9) continue;
    // The live score and contacts must be taken before Restart, which rebuilds them from the log.
    // Later steps then go on from the rebuilt state.
    const int64_t live = station.Score();
    const std::vector<StoredQso> before = station.Rules().Contacts();
    station.Restart();
    ASSERT_EQ(station.Score(), live) << "after step " << step;
    ASSERT_EQ(station.Rules().Contacts(), before) << "after step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryContest, LiveEqualsRestart,
                         ::testing::Values(Contest::ArrlRoundup, Contest::TaraSprint, Contest::Cqww,
                                           Contest::DxPedition, Contest::Ari, Contest::SpDx,
                                           Contest::RussianWw, Contest::EaWw, Contest::Scc, Contest::FieldDay,
                                           Contest::InternetSprint, Contest::Naqp, Contest::Anarts,
                                           Contest::Wpx, Contest::Volta, Contest::Jarts, Contest::Bartg,
                                           Contest::BartgSprint, Contest::Sartg, Contest::HighSpeedSprint,
                                           Contest::Wae));

}  // namespace
}  // namespace zebu
